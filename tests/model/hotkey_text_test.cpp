#include <gtest/gtest.h>

#include "model/gesture_options.h"
#include "model/hotkey_text.h"
#include "platform/text.h"

namespace quadrelle {
namespace {

struct ReadCase {
  const char16_t* text;
  HotkeyTextKind kind;
  Hotkey hotkey;
  const char16_t* written;  // the canonical form written back
};

TEST(HotkeyText, ReadsAndWritesTheReadableForm) {
  const ReadCase cases[] = {
      {u"Win+Ctrl+Alt+1", HotkeyTextKind::Hotkey, {kHotkeyWin | kHotkeyCtrl | kHotkeyAlt, '1'}, u"Win+Ctrl+Alt+1"},
      {u"alt+ctrl+WIN+left", HotkeyTextKind::Hotkey, {kHotkeyWin | kHotkeyCtrl | kHotkeyAlt, 0x25}, u"Win+Ctrl+Alt+Left"},
      {u"  Ctrl + Shift + F12 ", HotkeyTextKind::Hotkey, {kHotkeyCtrl | kHotkeyShift, 0x7B}, u"Ctrl+Shift+F12"},
      {u"Win+Num0", HotkeyTextKind::Hotkey, {kHotkeyWin, 0x60}, u"Win+Num0"},
      {u"Alt+pagedown", HotkeyTextKind::Hotkey, {kHotkeyAlt, 0x22}, u"Alt+PageDown"},
      {u"Ctrl+Alt+z", HotkeyTextKind::Hotkey, {kHotkeyCtrl | kHotkeyAlt, 'Z'}, u"Ctrl+Alt+Z"},
      {u"Win+F24", HotkeyTextKind::Hotkey, {kHotkeyWin, 0x87}, u"Win+F24"},
      {u"Win+Space", HotkeyTextKind::Hotkey, {kHotkeyWin, 0x20}, u"Win+Space"},
      {u"", HotkeyTextKind::Off, {}, u""},
      {u"   ", HotkeyTextKind::Off, {}, u""},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(Utf16ToUtf8(c.text));
    const ParsedHotkey parsed = ParseHotkeyText(c.text);
    EXPECT_EQ(parsed.kind, c.kind);
    if (c.kind != HotkeyTextKind::Hotkey) continue;
    EXPECT_EQ(parsed.hotkey, c.hotkey);
    EXPECT_EQ(HotkeyText(parsed.hotkey), c.written);
    EXPECT_EQ(ParseHotkeyText(HotkeyText(parsed.hotkey)).hotkey, parsed.hotkey);  // written form reads back
  }
}

// Hand-edited texts that must not register anything: a key alone or with [Shift] only would take
// typing away from every program.
TEST(HotkeyText, RefusesWhatIsNotAHotkey) {
  const char16_t* invalid[] = {u"1", u"Shift+1", u"Win+", u"+1", u"Win++1", u"Win+Ctrl", u"Win+Ctrl+Ctrl+1",
                               u"Win+Hyper+1", u"Win+F0", u"Win+F25", u"Win+F01", u"Win+Num10", u"Win+Num",
                               u"Win+12", u"Win+\u00e9", u"Win+1+2", u"Win + Ctrl + Alt + 1 junk"};
  for (const char16_t* text : invalid) {
    SCOPED_TRACE(Utf16ToUtf8(text));
    EXPECT_EQ(ParseHotkeyText(text).kind, HotkeyTextKind::Invalid);
  }
}

// An absurd hand-edited text is refused, not cut into something that registers.
TEST(HotkeyText, RefusesOverLongTexts) {
  std::u16string manyModifiers;
  for (int i = 0; i < 2000; ++i) manyModifiers += u"Ctrl+";
  EXPECT_EQ(ParseHotkeyText(manyModifiers + u"1").kind, HotkeyTextKind::Invalid);
  EXPECT_EQ(ParseHotkeyText(u"Win+" + std::u16string(10000, u'A')).kind, HotkeyTextKind::Invalid);
  EXPECT_EQ(ParseHotkeyText(std::u16string(300, u' ') + u"Win+1" + std::u16string(300, u'\t')).kind, HotkeyTextKind::Hotkey);
}

TEST(HotkeyText, KeysWithoutANameAreNotWritten) {
  EXPECT_EQ(HotkeyText(Hotkey{kHotkeyWin, 0x0D}), u"");  // VK_RETURN
  EXPECT_EQ(HotkeyText(Hotkey{kHotkeyWin, 0}), u"");
}

// Every default is readable, names its action's key, and no two actions share one.
TEST(GestureOptionsDefaults, AreDistinctReadableHotkeys) {
  for (std::size_t i = 0; i < kHotkeyActionCount; ++i) {
    const HotkeyAction action = HotkeyActionAt(i);
    SCOPED_TRACE(Utf16ToUtf8(HotkeyOptionKey(action)));
    const ParsedHotkey parsed = ParseHotkeyText(DefaultHotkeyText(action));
    EXPECT_NE(parsed.kind, HotkeyTextKind::Invalid);
    for (std::size_t j = 0; j < i; ++j) {
      const ParsedHotkey other = ParseHotkeyText(DefaultHotkeyText(HotkeyActionAt(j)));
      if (parsed.kind == HotkeyTextKind::Hotkey && other.kind == HotkeyTextKind::Hotkey) {
        EXPECT_NE(parsed.hotkey, other.hotkey);
      }
      EXPECT_NE(HotkeyOptionKey(action), HotkeyOptionKey(HotkeyActionAt(j)));
    }
  }
  EXPECT_EQ(HotkeyOptionKey(HotkeyAction::Area1), u"HotkeyArea1");
  EXPECT_EQ(DefaultHotkeyText(HotkeyAction::Area9), u"Win+Ctrl+Alt+9");
  EXPECT_EQ(HotkeyOptionKey(HotkeyAction::Down), u"HotkeyDown");
  EXPECT_EQ(DefaultHotkeyText(HotkeyAction::Left), u"Win+Ctrl+Alt+Left");
  EXPECT_EQ(HotkeyOptionKey(HotkeyAction::Front9), u"HotkeyFront9");
  EXPECT_EQ(AreaNumberOf(HotkeyAction::Front3), 3);
  EXPECT_EQ(AreaNumberOf(HotkeyAction::Up), std::nullopt);
}

// A fresh state holds the defaults, each in the field of its own action.
TEST(GestureOptionsOf, ReadsEachActionsFieldOfTheState) {
  RunningState state;
  EXPECT_EQ(GestureOptionsOf(state).hotkeyTexts, GestureOptions::DefaultHotkeyTexts());
  state.hotkeyFront2 = u"Win+Alt+2";
  state.overlayKey = u"Hyper";
  state.restoreSizeOnDragOut = false;
  const GestureOptions options = GestureOptionsOf(state);
  EXPECT_EQ(options.HotkeyTextOf(HotkeyAction::Front2), u"Win+Alt+2");
  EXPECT_EQ(options.HotkeyTextOf(HotkeyAction::Front1), u"");
  EXPECT_EQ(options.overlayKey, OverlayKey::Shift);
  EXPECT_FALSE(options.restoreSizeOnDragOut);
}

TEST(OverlayKeyText, ReadsTheThreeKeysOnly) {
  EXPECT_EQ(ParseOverlayKey(u"ctrl"), OverlayKey::Ctrl);
  EXPECT_EQ(ParseOverlayKey(u"ALT"), OverlayKey::Alt);
  EXPECT_EQ(ParseOverlayKey(u"Shift"), OverlayKey::Shift);
  EXPECT_EQ(ParseOverlayKey(u"Win"), std::nullopt);
  EXPECT_EQ(ParseOverlayKey(u""), std::nullopt);
  EXPECT_EQ(VirtualKeyOf(OverlayKey::Alt), 0x12u);
}

}  // namespace
}  // namespace quadrelle

#include "app/gesture_option_writing.h"

#include <gtest/gtest.h>

#include "model/gesture_options.h"
#include "settings/configuration_fixture.h"
#include "settings/configuration_loader.h"
#include "support/fake_legacy_registry.h"

namespace quadrelle {
namespace {

class GestureOptionWriting : public ::testing::Test, public testing::ConfigurationFixture {
 protected:
  std::u16string Stored(const char16_t* key) { return ini.ReadString(store.activeFile, u"Option", key, u"?", 64); }

  RunningState state;
};

// What the keyboard page changes reaches the file under the option's own key, as the state holds
// it, and the next start reads it back; a hand-edited text that is no hotkey is kept as written.
TEST_F(GestureOptionWriting, EachChangeIsWrittenUnderItsKeyAndReadBack) {
  state.hotkeyArea2.clear();
  state.hotkeyFront3 = u"Win+Alt+3";
  state.hotkeyLeft = u"Shift+Left";  // not a hotkey: registers nothing, but is not lost
  state.restoreSizeOnDragOut = false;
  state.overlayKey = u"Ctrl";
  for (const char16_t* key : {u"HotkeyArea2", u"HotkeyFront3", u"HotkeyLeft", u"RestoreSizeOnDragOut", u"OverlayKey"}) {
    EXPECT_TRUE(WriteGestureOption(store, state, key));
  }
  EXPECT_EQ(Stored(u"HotkeyArea2"), u"");
  EXPECT_EQ(Stored(u"HotkeyFront3"), u"Win+Alt+3");
  EXPECT_EQ(Stored(u"RestoreSizeOnDragOut"), u"0");
  EXPECT_EQ(Stored(u"HotkeyArea1"), u"?");  // only what changed is written

  RunningState next;
  testing::FakeLegacyRegistry registry;
  ConfigurationLoader(store, registry).LoadOptions(next);
  const GestureOptions options = GestureOptionsOf(next);
  EXPECT_EQ(options.HotkeyTextOf(HotkeyAction::Area1), u"Win+Ctrl+Alt+1");
  EXPECT_EQ(options.HotkeyTextOf(HotkeyAction::Area2), u"");  // off stays off, not the default
  EXPECT_EQ(options.HotkeyTextOf(HotkeyAction::Front3), u"Win+Alt+3");
  EXPECT_EQ(options.HotkeyTextOf(HotkeyAction::Left), u"Shift+Left");
  EXPECT_FALSE(options.restoreSizeOnDragOut);
  EXPECT_EQ(options.overlayKey, OverlayKey::Ctrl);
}

TEST_F(GestureOptionWriting, AnUnknownKeyOrAFailedWriteSaysSo) {
  EXPECT_FALSE(WriteGestureOption(store, state, u"HotkeyArea10"));
  EXPECT_FALSE(files.Exists(store.activeFile));
  store.activeFile = folder.File16("missing/Config.ini");
  EXPECT_FALSE(WriteGestureOption(store, state, u"OverlayKey"));
}

}  // namespace
}  // namespace quadrelle

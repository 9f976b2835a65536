#include <gtest/gtest.h>

#include "app/hotkey_bindings.h"

namespace quadrelle {
namespace {

constexpr std::uint32_t kWinCtrlAlt = kHotkeyWin | kHotkeyCtrl | kHotkeyAlt;

TEST(HotkeyBindings, DefaultsBindAreasNeighboursAndPutBack) {
  const std::vector<HotkeyBinding> bindings = HotkeyBindings(GestureOptions{});
  ASSERT_EQ(bindings.size(), 14u);  // nine areas, four neighbours, put back; bringing to the front is off
  EXPECT_EQ(bindings[1], (HotkeyBinding{HotkeyAction::Area2, {kWinCtrlAlt, '2'}}));
  EXPECT_EQ(bindings[9], (HotkeyBinding{HotkeyAction::Left, {kWinCtrlAlt, 0x25}}));
  EXPECT_EQ(bindings[13], (HotkeyBinding{HotkeyAction::PutBack, {kWinCtrlAlt, 0x24}}));
}

// Hand-edited texts: what cannot be read or is taken by an earlier action registers nothing, and
// the text itself stays as written.
TEST(HotkeyBindings, UnreadableAndRepeatedTextsRegisterNothing) {
  GestureOptions options;
  options.hotkeyTexts.fill(u"");
  options.hotkeyTexts[IndexOf(HotkeyAction::Area1)] = u"Win+Ctrl+Alt+1";
  options.hotkeyTexts[IndexOf(HotkeyAction::Area2)] = u"Shift+2";
  options.hotkeyTexts[IndexOf(HotkeyAction::Front1)] = u"win+ctrl+alt+1";
  options.hotkeyTexts[IndexOf(HotkeyAction::PutBack)] = u"Ctrl+Alt+F9";
  EXPECT_EQ(HotkeyBindings(options), (std::vector<HotkeyBinding>{{HotkeyAction::Area1, {kWinCtrlAlt, '1'}},
                                                                  {HotkeyAction::PutBack, {kHotkeyCtrl | kHotkeyAlt, 0x78}}}));
  EXPECT_EQ(StateOfHotkeyText(options, HotkeyAction::Area1), HotkeyTextState::Valid);
  EXPECT_EQ(StateOfHotkeyText(options, HotkeyAction::Area2), HotkeyTextState::Invalid);
  EXPECT_EQ(StateOfHotkeyText(options, HotkeyAction::Area3), HotkeyTextState::Off);
  EXPECT_EQ(StateOfHotkeyText(options, HotkeyAction::Front1), HotkeyTextState::SameAsEarlier);
  EXPECT_EQ(options.HotkeyTextOf(HotkeyAction::Area2), u"Shift+2");

  const HotkeyProblems problems = ProblemsOf(options, {HotkeyAction::PutBack});
  EXPECT_EQ(problems.unreadable, std::vector<std::u16string>{u"Shift+2"});
  EXPECT_EQ(problems.repeated, std::vector<std::u16string>{u"win+ctrl+alt+1"});
  EXPECT_EQ(problems.taken, std::vector<std::u16string>{u"Ctrl+Alt+F9"});
  EXPECT_TRUE(ProblemsOf(GestureOptions{}, {}).None());
}

TEST(RefusedHotkeyReport, TellsTheFirstRefusalOnly) {
  RefusedHotkeyReport report;
  EXPECT_EQ(report.Report({}), std::nullopt);  // nothing refused yet: a later refusal is still told
  EXPECT_EQ(report.Report({{kWinCtrlAlt, '1'}, {kWinCtrlAlt, 0x27}}), u"Win+Ctrl+Alt+1, Win+Ctrl+Alt+Right");
  EXPECT_EQ(report.Report({{kWinCtrlAlt, '1'}}), std::nullopt);
}

}  // namespace
}  // namespace quadrelle

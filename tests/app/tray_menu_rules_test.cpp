#include "app/tray_menu_rules.h"

#include <string>

#include <gtest/gtest.h>

namespace quadrelle {
namespace {

struct GrayingCase {
  const char* name;
  TrayContext context;
  TrayMenuGraying graying;
  bool opensOnDoubleClick;
};

class TrayMenuGrayingRules : public testing::TestWithParam<GrayingCase> {};

TEST_P(TrayMenuGrayingRules, GraysWhatIsAlreadyOnScreen) {
  const GrayingCase& c = GetParam();
  const TrayMenuGraying graying = DecideTrayMenuGraying(c.context);
  EXPECT_EQ(graying.patternSettings, c.graying.patternSettings);
  EXPECT_EQ(graying.softwareRegistration, c.graying.softwareRegistration);
  EXPECT_EQ(graying.about, c.graying.about);
  EXPECT_EQ(ShouldOpenPatternSettings(c.context), c.opensOnDoubleClick);
}

// Context fields: main dialog, grid window, registration dialog, About box visible.
INSTANTIATE_TEST_SUITE_P(
    Cases, TrayMenuGrayingRules,
    testing::Values(GrayingCase{"NothingShown", {false, false, false, false}, {false, false, false}, true},
                    GrayingCase{"PatternSettingsShown", {true, false, false, false}, {true, true, false}, false},
                    GrayingCase{"OverlayShown", {false, true, false, false}, {true, true, false}, false},
                    GrayingCase{"RegistrationDialogShown", {false, false, true, false}, {true, true, false}, false},
                    GrayingCase{"AboutBoxShown", {false, false, false, true}, {false, false, true}, true},
                    GrayingCase{"EverythingShown", {true, true, true, true}, {true, true, true}, false}),
    [](const testing::TestParamInfo<GrayingCase>& param) { return std::string(param.param.name); });

TEST(TrayMouse, DoubleClickOpensAndRightReleaseShowsTheMenuWhateverBalloonShowed) {
  for (TrayBalloon balloon : {TrayBalloon::None, TrayBalloon::FirstStart, TrayBalloon::HotkeysRefused}) {
    EXPECT_EQ(TrayMouseActionFor(0x203, balloon), TrayMouseAction::OpenPatternSettings);  // WM_LBUTTONDBLCLK
    EXPECT_EQ(TrayMouseActionFor(0x205, balloon), TrayMouseAction::ShowMenu);             // WM_RBUTTONUP
    // Moves, other buttons, and the balloon being shown, hidden or timed out.
    for (std::intptr_t other : {0x200, 0x201, 0x202, 0x204, 0x206, 0x207, 0x402, 0x403, 0x404}) {
      EXPECT_EQ(TrayMouseActionFor(other, balloon), TrayMouseAction::None) << other;
    }
  }
}

// NIN_BALLOONUSERCLICK: the page that lets the user act on what the balloon told.
TEST(TrayMouse, BalloonClickOpensWhatTheLastBalloonSpokeOf) {
  constexpr std::intptr_t kBalloonClick = 0x405;
  EXPECT_EQ(TrayMouseActionFor(kBalloonClick, TrayBalloon::FirstStart), TrayMouseAction::OpenPatternSettings);
  EXPECT_EQ(TrayMouseActionFor(kBalloonClick, TrayBalloon::HotkeysRefused), TrayMouseAction::OpenKeyboardAndGestures);
  // No balloon of this program was shown: nothing of it to open.
  EXPECT_EQ(TrayMouseActionFor(kBalloonClick, TrayBalloon::None), TrayMouseAction::None);
}

TEST(TrayCommands, MenuIdsOfTheTrayMenu) {
  EXPECT_EQ(TrayCommandFor(32777), TrayCommand::PatternSettings);
  EXPECT_EQ(TrayCommandFor(32800), TrayCommand::SoftwareRegistration);
  EXPECT_EQ(TrayCommandFor(32790), TrayCommand::About);
  EXPECT_EQ(TrayCommandFor(32774), TrayCommand::Exit);
  EXPECT_EQ(TrayCommandFor(32801), TrayCommand::StartWithWindows);
  EXPECT_EQ(TrayCommandFor(32810), TrayCommand::PutEveryWindowBack);
  EXPECT_EQ(TrayCommandFor(32811), TrayCommand::KeyboardAndGestures);
  EXPECT_EQ(TrayCommandFor(0), TrayCommand::None);       // menu dismissed
  EXPECT_EQ(TrayCommandFor(32792), TrayCommand::None);   // an editor menu command
}

}  // namespace
}  // namespace quadrelle

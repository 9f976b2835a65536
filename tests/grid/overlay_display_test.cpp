// What the grid windows show, decided in one place: the registered pattern with its guards, the
// monitor's pattern again after an edit or a deletion, hide-all and the blocking rule.

#include "grid/overlay_display.h"

#include <memory>

#include <gtest/gtest.h>

#include "fake_grid_overlay.h"

namespace quadrelle {
namespace {

using testing::Journal;

// Two monitors with a grid window each, eight patterns; monitor 1 shows pattern 7, monitor 2
// pattern 1.
struct Display {
  Journal journal;
  RunningState state;
  testing::FakeGridOverlayList grids;
  CGlobalVariable registrations;
  OverlayDisplay display{state, grids, registrations};

  Display() {
    grids.grids.push_back(std::make_unique<testing::FakeGridOverlay>(journal, 1, Rect{0, 0, 1920, 1080}));
    grids.grids.push_back(std::make_unique<testing::FakeGridOverlay>(journal, 2, Rect{1920, 0, 3200, 1024}));
    for (int n = 0; n < 8; ++n) state.patterns.push_back(Pattern{n, u"", u"Pattern" + std::u16string(1, char16_t(u'0' + n))});
    state.appliedPatterns.Show(1, 7);
    state.appliedPatterns.Show(2, 1);
  }
};

TEST(EnsureRegisteredPattern, AppliesOnlyAPatternThatExistsAndIsNotShownYet) {
  struct Case {
    int displayNumber;
    int position;
    bool changed;
  };
  const Case cases[] = {
      {2, 3, true},    // monitor 2 shows pattern 1
      {2, 1, false},   // already shown
      {3, 0, false},   // a monitor without entry counts as pattern 0
      {3, 2, false},   // no grid window for monitor 3
      {2, 8, false},   // a registration of a user pattern that no longer exists
      {2, 13, false},
      {2, -1, false},
  };
  for (const Case c : cases) {
    Display f;
    EXPECT_EQ(f.display.EnsureRegisteredPattern(c.displayNumber, c.position), c.changed)
        << c.displayNumber << "/" << c.position;
    EXPECT_EQ(f.journal.empty(), !c.changed) << c.displayNumber << "/" << c.position;
    EXPECT_EQ(f.state.appliedPatterns.ShownByMonitor().count(3), 0u);
  }
  Display f;
  f.display.EnsureRegisteredPattern(2, 3);
  EXPECT_EQ(f.journal, Journal{"apply pattern 3 on grid 2 repainting"});
  EXPECT_EQ(f.state.appliedPatterns.ShownPosition(2), 3);
  EXPECT_EQ(f.state.appliedPatterns.Applied(2), nullptr) << "shown, not applied to the monitor";
}

// The edited window holds unsaved dividers ("Save" writes over the pattern it holds), and in
// registration mode the user picks areas in the pattern shown: neither may be switched, by the
// snapping or by the placement scan.
TEST(EnsureRegisteredPattern, LeavesTheGridWindowsAloneDuringADividerEditAndInRegistrationMode) {
  struct Case {
    const char* what;
    bool editing;
    RegistrationDisplayState registration;
  };
  for (const Case& c : {Case{"divider edit", true, RegistrationDisplayState::Off},
                        Case{"registration mode, picking", false, RegistrationDisplayState::Picking},
                        Case{"registration mode, suspended", false, RegistrationDisplayState::Suspended}}) {
    Display f;
    f.state.isEditing = c.editing;
    f.registrations.RegistrationDisplayState = c.registration;
    EXPECT_TRUE(f.display.IsBlocked()) << c.what;
    EXPECT_FALSE(f.display.EnsureRegisteredPattern(2, 3)) << c.what;
    EXPECT_TRUE(f.journal.empty()) << c.what;
    EXPECT_EQ(f.state.appliedPatterns.ShownPosition(2), 1) << c.what;
  }
  Display f;
  EXPECT_FALSE(f.display.IsBlocked());
}

TEST(ShowMonitorPatternsAgain, EveryGridWindowHoldsWhatItsMonitorShows) {
  Display f;
  f.grids.Grid(0).pattern = f.state.patterns[2];  // an edited pattern, say
  f.display.ShowMonitorPatternsAgain();
  EXPECT_EQ(f.journal, (Journal{"apply pattern 7 on grid 1 repainting", "apply pattern 1 on grid 2 repainting"}));
  EXPECT_EQ(f.grids.Grid(0).pattern.number, 7);

  // After a deletion, only the monitor named; a shown position no longer in the list is left.
  f.journal.clear();
  f.state.appliedPatterns.Show(2, 5);
  f.display.ShowMonitorPatternAgain(2);
  f.state.appliedPatterns.Show(1, 9);
  f.display.ShowMonitorPatternAgain(1);
  f.display.ShowMonitorPatternAgain(3);  // no grid window
  EXPECT_EQ(f.journal, Journal{"apply pattern 5 on grid 2 repainting"});
}

TEST(HideAll, EndsRegistrationModeOnlyWhenItHidesAWindow) {
  {
    Display f;
    f.registrations.RegistrationDisplayState = RegistrationDisplayState::Picking;
    f.display.HideAll();
    EXPECT_EQ(f.registrations.RegistrationDisplayState, RegistrationDisplayState::Picking);
    EXPECT_TRUE(f.journal.empty());
  }
  {
    Display f;
    f.registrations.RegistrationDisplayState = RegistrationDisplayState::Picking;
    f.grids.Grid(1).visible = true;
    EXPECT_TRUE(f.display.IsAnyVisible());
    f.display.HideAll();
    EXPECT_EQ(f.registrations.RegistrationDisplayState, RegistrationDisplayState::Off);
    EXPECT_EQ(f.journal, Journal{"hide grid 2"});
    EXPECT_FALSE(f.display.IsAnyVisible());
  }
}

}  // namespace
}  // namespace quadrelle

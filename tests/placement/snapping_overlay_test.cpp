#include <gtest/gtest.h>

#include "fake_snapping.h"
#include "hook/hook_messages.h"
#include "placement/shift_drag_snapping.h"

namespace quadrelle {
namespace {

using testing::Journal;
using testing::SnapFixture;
constexpr WindowId kDragged = SnapFixture::kDragged;

TEST(ShowGridWindowAtPoint, ShowsOnlyTheOverlayOfTheMonitorUnderThePoint) {
  SnapFixture f;
  f.grids.Grid(0).visible = true;
  ShiftDragSnapping snapping(f.state, f.windows, f.grids, f.display, f.host);

  snapping.ShowGridWindowAtPoint(Point{1920, 500});
  // The new monitor's overlay comes first, so that no moment passes without one.
  EXPECT_EQ(f.journal, (Journal{"show grid 2", "hide grid 1"}));

  f.journal.clear();
  snapping.ShowGridWindowAtPoint(Point{3000, 20});  // already shown: left as it is
  EXPECT_TRUE(f.journal.empty());

  snapping.ShowGridWindowAtPoint(Point{2500, 1050});  // under the lower monitor: nothing shown
  EXPECT_EQ(f.journal, (Journal{"hide grid 2"}));
}

// ---- The mark of the area under the cursor ----

struct MarkedDrag : SnapFixture {
  ShiftDragSnapping snapping{state, windows, grids, display, host};
  MarkedDrag() {
    snapping.OnHookKey(testing::ShiftKey(true));
    grids.Grid(0).journalMarks = true;
    grids.Grid(1).journalMarks = true;
  }
};

TEST(TargetArea, IsMarkedBeforeTheOverlayIsShownAndFollowsTheCursor) {
  MarkedDrag f;
  ShiftDragSnapping& snapping = f.snapping;
  snapping.OnHookMouse(testing::TitlePress(Point{400, 10}));
  EXPECT_EQ(f.journal, (Journal{"mark grid 1 [0,0,960,540]", "show grid 1", "foreground 4242"}));
  EXPECT_EQ(f.grids.Grid(0).askedAt, (Point{400, 10}));

  // Over another area of the same monitor. The window was decided on when the overlay first
  // showed: the moves ask nothing about it and do not bring it to the foreground again.
  f.journal.clear();
  f.grids.Grid(0).area = Rect{960, 0, 1920, 540};
  const int queries = f.windows.queries;
  snapping.OnHookMouse(testing::DragMove(Point{1500, 10}));
  EXPECT_EQ(f.journal, (Journal{"mark grid 1 [960,0,1920,540]"}));

  // Across onto monitor 2: its overlay comes with its mark, then monitor 1's goes with its own.
  f.journal.clear();
  snapping.OnHookMouse(testing::DragMove(Point{2500, 10}));
  EXPECT_EQ(f.journal, (Journal{"mark grid 2 [1920,0,2342,1024]", "show grid 2", "hide grid 1"}));
  EXPECT_EQ(f.windows.queries, queries);
  EXPECT_EQ(f.grids.Grid(0).target, std::nullopt);
  EXPECT_EQ(f.grids.Grid(1).target, (Rect{1920, 0, 2342, 1024}));
}

TEST(TargetArea, AnAreaLeftEmptyByTheWorkAreaIsNotMarked) {
  MarkedDrag f;
  f.grids.Grid(0).area = Rect{0, 1040, 960, 1040};
  ShiftDragSnapping& snapping = f.snapping;
  snapping.OnHookMouse(testing::TitlePress(Point{400, 1040}));
  EXPECT_EQ(f.journal.front(), "mark grid 1 none");
  EXPECT_TRUE(f.grids.Grid(0).visible);
}

TEST(TargetArea, TheMarkGoesWithTheOverlay) {
  MarkedDrag f;
  ShiftDragSnapping& snapping = f.snapping;
  snapping.OnHookMouse(testing::TitlePress(Point{400, 10}));
  snapping.OnHookMouse(testing::ButtonUp(Point{400, 10}));  // fitted: the overlay is hidden
  EXPECT_FALSE(f.grids.Grid(0).visible);
  EXPECT_EQ(f.grids.Grid(0).target, std::nullopt);
}

// The foreground window's application is registered to monitor 2 with pattern 3 while monitor 2
// shows pattern 1.
struct RegisteredApplication : SnapFixture {
  RegisteredApplication() {
    state.appliedPatterns.Show(1, 7);
    state.appliedPatterns.Show(2, 1);
    host.lastScan = {kDragged};
    host.appNames[kDragged] = u"NOTEPAD";
    host.registeredApps = {{u"CALC", RegisteredPlace{1, 5}}, {u"NOTEPAD", RegisteredPlace{2, 3}},
                           {u"NOTEPAD", RegisteredPlace{1, 4}}};
  }
};

TEST(ShowGridWindowAtPoint, SwitchesARegisteredApplicationsMonitorToItsPatternBeforeShowing) {
  RegisteredApplication f;
  f.state.appliedPatterns.Apply(2, f.state.patterns, 1);
  const Pattern appliedOn2 = f.state.patterns[1];
  ShiftDragSnapping snapping(f.state, f.windows, f.grids, f.display, f.host);

  f.grids.Grid(1).journalMarks = true;
  snapping.ShowGridWindowAtPoint(Point{2000, 10});
  // The area is marked in the registered pattern.
  EXPECT_EQ(f.journal, (Journal{"app name of 4242", "apply pattern 3 on grid 2 repainting", "mark grid 2 [1920,0,2342,1024]",
                                "show grid 2"}));
  EXPECT_EQ(f.grids.Grid(1).pattern.number, 3);
  EXPECT_EQ(f.state.appliedPatterns.ShownPosition(2), 3);
  EXPECT_EQ(f.state.appliedPatterns.AppliedByMonitor().at(2), appliedOn2);  // what the settings dialog shows as applied
}

TEST(ShowGridWindowAtPoint, IgnoresRegistrationsOfWindowsTheLastScanDidNotRecord) {
  RegisteredApplication f;
  f.host.lastScan.clear();
  ShiftDragSnapping snapping(f.state, f.windows, f.grids, f.display, f.host);
  snapping.ShowGridWindowAtPoint(Point{2000, 10});
  EXPECT_EQ(f.journal, (Journal{"show grid 2"}));
}

}  // namespace
}  // namespace quadrelle

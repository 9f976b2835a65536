#include <gtest/gtest.h>

#include "fake_snapping.h"
#include "placement/shift_drag_snapping.h"

namespace quadrelle {
namespace {

using testing::Journal;
using testing::SnapFixture;
constexpr WindowId kDragged = SnapFixture::kDragged;

TEST(FitWindowAtPoint, MovesTheWindowOntoTheAreaOfTheMonitorUnderThePoint) {
  struct Case {
    Point point;
    const char* move;
  };
  // The left and top edges of a monitor belong to it, the right and bottom edges to the next.
  for (const Case c : {Case{{0, 0}, "move 4242 [0,0,960,540]"}, Case{{1919, 1079}, "move 4242 [0,0,960,540]"},
                       Case{{1920, 0}, "move 4242 [1920,0,2342,1024]"},
                       Case{{3199, 1023}, "move 4242 [1920,0,2342,1024]"}}) {
    SnapFixture f;
    ShiftDragSnapping snapping(f.state, f.windows, f.grids, f.display, f.host);
    EXPECT_EQ(snapping.FitWindowAtPoint(kDragged, c.point), FitOutcome::Fitted);
    EXPECT_EQ(f.journal, Journal{c.move}) << testing::Text(c.point);
  }
}

TEST(FitWindowAtPoint, AsksTheGridWindowForTheAreaAtThePoint) {
  SnapFixture f;
  ShiftDragSnapping snapping(f.state, f.windows, f.grids, f.display, f.host);
  snapping.FitWindowAtPoint(kDragged, Point{2500, 700});
  EXPECT_FALSE(f.grids.Grid(0).askedAt.has_value());
  EXPECT_EQ(f.grids.Grid(1).askedAt, (Point{2500, 700}));
}

TEST(FitWindowAtPoint, FillsTheAreaWithTheVisibleFrameAndKeepsAMinimumSizeInsideTheWorkArea) {
  SnapFixture f;
  // Invisible borders of 7 pixels at the left, right and bottom; a window at least 1214 wide.
  f.windows.Window(kDragged).frame = WindowFrame{{93, 100, 747, 587}, Rect{100, 100, 740, 580}, Size{1214, 0}};
  f.grids.Grid(0).area = Rect{960, 0, 1920, 1040};
  f.grids.Grid(0).work = Rect{0, 0, 1920, 1040};
  ShiftDragSnapping snapping(f.state, f.windows, f.grids, f.display, f.host);
  EXPECT_EQ(snapping.FitWindowAtPoint(kDragged, Point{1500, 100}), FitOutcome::Fitted);
  // The visible frame is 1200 wide, ends at the work area's right edge and fills the height.
  EXPECT_EQ(f.journal, Journal{"move 4242 [713,0,1927,1047]"});
}

TEST(FitWindowAtPoint, RefusesWithAReason) {
  struct Case {
    const char* what;
    void (*arrange)(SnapFixture&);
    WindowId window;
    Point point;
    FitOutcome outcome;
  };
  const Case cases[] = {
      {"no monitor selected in the combo box", [](SnapFixture& f) { f.host.monitorSelected = false; }, kDragged,
       Point{100, 100}, FitOutcome::NoMonitorSelection},
      {"below the second monitor, which is lower", [](SnapFixture&) {}, kDragged, Point{2000, 1050},
       FitOutcome::OffAnyMonitor},
      {"left of every monitor", [](SnapFixture&) {}, kDragged, Point{-1, 10}, FitOutcome::OffAnyMonitor},
      {"a monitor without grid window", [](SnapFixture& f) { f.grids.grids.pop_back(); }, kDragged,
       Point{2000, 10}, FitOutcome::NoGridWindow},
      {"no window", [](SnapFixture&) {}, kNoWindow, Point{100, 100}, FitOutcome::NoWindow},
      {"the main dialog", [](SnapFixture&) {}, WindowId{9000}, Point{100, 100}, FitOutcome::MainDialog},
      {"an area cut away by the work area", [](SnapFixture& f) { f.grids.Grid(0).area = Rect{0, 1069, 960, 1040}; },
       kDragged, Point{100, 1075}, FitOutcome::EmptyArea},
      {"an area without width", [](SnapFixture& f) { f.grids.Grid(0).area = Rect{960, 0, 960, 540}; }, kDragged,
       Point{960, 100}, FitOutcome::EmptyArea},
  };
  for (const Case& c : cases) {
    SnapFixture f;
    c.arrange(f);
    ShiftDragSnapping snapping(f.state, f.windows, f.grids, f.display, f.host);
    EXPECT_EQ(snapping.FitWindowAtPoint(c.window, c.point), c.outcome) << c.what;
    EXPECT_TRUE(f.journal.empty()) << c.what;
  }
}

}  // namespace
}  // namespace quadrelle

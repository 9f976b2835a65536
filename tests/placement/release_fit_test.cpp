// The fit when the button goes up with [Shift] held: at once when the window's move loop is
// over, else when it ends (its end event, or the release watch finding it over), always into the
// area where the button went up, and never twice into different areas.

#include <gtest/gtest.h>

#include "fake_snapping.h"
#include "hook/hook_messages.h"
#include "placement/shift_drag_snapping.h"

namespace quadrelle {
namespace {

using testing::Journal;
using testing::SnapFixture;
constexpr WindowId kDragged = SnapFixture::kDragged;
constexpr WindowId kOtherWindow = 5151;
using testing::ButtonUp;
using testing::DragMove;
using testing::ShiftKey;
using testing::TitlePress;
// Where the drag is when the button goes up, over monitor 1.
constexpr Point kDropPoint{500, 300};
const Journal kFitOnMonitor1{"move 4242 [0,0,960,540]", "hide grid 1", "start snap timer"};

// [Shift] held, the window dragged by its title bar over monitor 1, its overlay shown.
struct ShiftDrag : SnapFixture {
  ShiftDragSnapping snapping{state, windows, grids, display, host};
  ShiftDrag() {
    snapping.OnHookKey(ShiftKey(true));
    snapping.OnHookMouse(TitlePress(Point{400, 10}));
    snapping.OnHookMouse(DragMove(kDropPoint));
    journal.clear();
  }
  // The button goes up while the window's move loop still runs.
  void ReleaseDuringMoveLoop() {
    windows.Window(kDragged).beingMoved = true;
    EXPECT_EQ(snapping.OnHookMouse(ButtonUp(kDropPoint)), SnapMouseOutcome::FitAwaitsMoveEnd);
    EXPECT_EQ(journal, Journal{"start release watch"});
    EXPECT_TRUE(grids.Grid(0).visible);
    journal.clear();
  }
  void EndMoveLoop() { windows.Window(kDragged).beingMoved = false; }
};

TEST(ReleaseFit, FitsAtOnceWhenTheMoveLoopIsAlreadyOver) {
  ShiftDrag f;
  EXPECT_EQ(f.snapping.OnHookMouse(ButtonUp(kDropPoint)), SnapMouseOutcome::FittedOnRelease);
  EXPECT_EQ(f.journal, kFitOnMonitor1);
  EXPECT_EQ(f.snapping.SnapPoint(), (Point{500, 300}));
  EXPECT_FALSE(f.snapping.IsTitleDragging());
}

// Each event carries the point where it happened: handled late (under load, or after a window
// that held the capture was suspended), the button-up still fits into the area where the
// button went up, not where the drag was last seen or where the cursor is by then.
TEST(ReleaseFit, TheButtonUpsOwnPointDecidesTheArea) {
  ShiftDrag f;
  EXPECT_EQ(f.snapping.OnHookMouse(ButtonUp(Point{2500, 700})), SnapMouseOutcome::FittedOnRelease);
  EXPECT_EQ(f.grids.Grid(1).askedAt, (Point{2500, 700}));
  EXPECT_EQ(f.journal.front(), "move 4242 [1920,0,2342,1024]");
  EXPECT_EQ(f.snapping.SnapPoint(), (Point{2500, 700}));
}

TEST(ReleaseFit, FitsWhereTheButtonWentUpWhenTheMoveLoopEnds) {
  ShiftDrag f;
  f.ReleaseDuringMoveLoop();
  f.EndMoveLoop();
  EXPECT_EQ(f.snapping.OnWindowMoveEnded(kOtherWindow), ReleaseFitOutcome::NothingPending);
  EXPECT_TRUE(f.journal.empty());
  EXPECT_EQ(f.snapping.OnWindowMoveEnded(kDragged), ReleaseFitOutcome::Fitted);
  Journal expected{"stop release watch"};
  expected.insert(expected.end(), kFitOnMonitor1.begin(), kFitOnMonitor1.end());
  EXPECT_EQ(f.journal, expected);
  EXPECT_FALSE(f.snapping.IsReleaseFitPending());
}

TEST(ReleaseFit, TheWatchFitsOnceTheMoveLoopIsOverUnannounced) {
  ShiftDrag f;
  f.ReleaseDuringMoveLoop();
  EXPECT_EQ(f.snapping.OnReleaseWatchTick(), ReleaseFitOutcome::StillMoving);
  EXPECT_EQ(f.snapping.OnReleaseWatchTick(), ReleaseFitOutcome::StillMoving);
  EXPECT_TRUE(f.journal.empty());
  f.EndMoveLoop();
  EXPECT_EQ(f.snapping.OnReleaseWatchTick(), ReleaseFitOutcome::Fitted);
  EXPECT_EQ(f.journal.front(), "stop release watch");
  EXPECT_EQ(f.journal.at(1), "move 4242 [0,0,960,540]");
  // A tick already queued when the watch stopped does nothing.
  f.journal.clear();
  EXPECT_EQ(f.snapping.OnReleaseWatchTick(), ReleaseFitOutcome::NothingPending);
  EXPECT_TRUE(f.journal.empty());
}

TEST(ReleaseFit, AMoveLoopThatNeverEndsIsWaitedForOnlySoLong) {
  ShiftDrag f;
  f.ReleaseDuringMoveLoop();
  for (int tick = 1; tick < ShiftDragSnapping::kReleaseWatchTicks; ++tick) {
    ASSERT_EQ(f.snapping.OnReleaseWatchTick(), ReleaseFitOutcome::StillMoving) << tick;
  }
  EXPECT_EQ(f.snapping.OnReleaseWatchTick(), ReleaseFitOutcome::Fitted);
  EXPECT_FALSE(f.grids.Grid(0).visible);
}

TEST(ReleaseFit, NeverFitsTwiceIntoDifferentAreas) {
  ShiftDrag f;
  f.ReleaseDuringMoveLoop();
  // An auto-repeat of [Shift] comes first: it fits at once, where the button went up.
  EXPECT_EQ(f.snapping.OnHookKey(ShiftKey(true)), SnapKeyOutcome::Snapped);
  Journal expected{"stop release watch"};
  expected.insert(expected.end(), kFitOnMonitor1.begin(), kFitOnMonitor1.end());
  EXPECT_EQ(f.journal, expected);
  // The loop's end, a watch tick and more repeats find nothing left to fit.
  f.journal.clear();
  f.EndMoveLoop();
  EXPECT_EQ(f.snapping.OnWindowMoveEnded(kDragged), ReleaseFitOutcome::NothingPending);
  EXPECT_EQ(f.snapping.OnReleaseWatchTick(), ReleaseFitOutcome::NothingPending);
  EXPECT_EQ(f.snapping.OnHookKey(ShiftKey(true)), SnapKeyOutcome::NoOverlayShown);
  EXPECT_TRUE(f.journal.empty());
  // The second fit goes into the same area.
  EXPECT_EQ(f.snapping.OnSnapTimer(), FitOutcome::Fitted);
  EXPECT_EQ(f.journal, Journal{"move 4242 [0,0,960,540]"});
}

TEST(ReleaseFit, AfterAFitOnReleaseTheKeyMessagesFitNothingMore) {
  ShiftDrag f;
  f.snapping.OnHookMouse(ButtonUp(kDropPoint));
  f.journal.clear();
  EXPECT_EQ(f.snapping.OnHookKey(ShiftKey(true)), SnapKeyOutcome::NoOverlayShown);
  EXPECT_EQ(f.snapping.OnHookKey(ShiftKey(false)), SnapKeyOutcome::NoOverlayShown);
  EXPECT_EQ(f.snapping.OnWindowMoveEnded(kDragged), ReleaseFitOutcome::NothingPending);
  EXPECT_TRUE(f.journal.empty());
}

TEST(ReleaseFit, ReleasingShiftBeforeTheButtonStillCancels) {
  ShiftDrag f;
  EXPECT_EQ(f.snapping.OnHookKey(ShiftKey(false)), SnapKeyOutcome::Cancelled);
  EXPECT_EQ(f.snapping.OnHookMouse(ButtonUp(kDropPoint)), SnapMouseOutcome::NotShiftDragging);
  EXPECT_EQ(f.snapping.OnWindowMoveEnded(kDragged), ReleaseFitOutcome::NothingPending);
  EXPECT_EQ(f.journal, Journal{"hide grid 1"});
}

TEST(ReleaseFit, ReleasingShiftAfterTheButtonKeepsTheSnap) {
  ShiftDrag f;
  f.ReleaseDuringMoveLoop();
  EXPECT_EQ(f.snapping.OnHookKey(ShiftKey(false)), SnapKeyOutcome::FitAwaitsMoveEnd);
  EXPECT_TRUE(f.grids.Grid(0).visible);
  f.EndMoveLoop();
  EXPECT_EQ(f.snapping.OnWindowMoveEnded(kDragged), ReleaseFitOutcome::Fitted);
  EXPECT_EQ(f.journal.at(1), "move 4242 [0,0,960,540]");
}

TEST(ReleaseFit, NothingIsFittedOnceAnEditOrRegistrationModeBegan) {
  for (const bool editing : {true, false}) {
    ShiftDrag f;
    f.ReleaseDuringMoveLoop();
    if (editing) f.state.isEditing = true;
    else f.registrations.RegistrationDisplayState = RegistrationDisplayState::Picking;
    f.EndMoveLoop();
    EXPECT_EQ(f.snapping.OnWindowMoveEnded(kDragged), ReleaseFitOutcome::Dropped) << editing;
    EXPECT_EQ(f.journal, Journal{"stop release watch"}) << editing;
  }
}

TEST(ReleaseFit, ANewPressDropsTheWaitingFitAndTheSecondFit) {
  {
    ShiftDrag f;
    f.ReleaseDuringMoveLoop();
    f.snapping.OnHookMouse(TitlePress(kDropPoint));
    EXPECT_EQ(f.journal.front(), "stop release watch");
    f.journal.clear();
    EXPECT_EQ(f.snapping.OnWindowMoveEnded(kDragged), ReleaseFitOutcome::NothingPending);
    EXPECT_TRUE(f.journal.empty());
  }
  {
    // Taken up again before the second fit: it is not pulled back into the last area.
    ShiftDrag f;
    f.snapping.OnHookMouse(ButtonUp(kDropPoint));
    f.snapping.OnHookKey(ShiftKey(false));
    f.journal.clear();
    f.snapping.OnHookMouse(TitlePress(kDropPoint));
    EXPECT_EQ(f.journal, Journal{"stop snap timer"});
    // Once the timer is stopped a later press has nothing to stop.
    f.journal.clear();
    f.snapping.OnHookMouse(ButtonUp(kDropPoint));
    f.snapping.OnHookMouse(TitlePress(kDropPoint));
    EXPECT_TRUE(f.journal.empty());
  }
}

}  // namespace
}  // namespace quadrelle

// What the wheel, the keys and the drag itself do during a title-bar drag beyond the snap: the
// wheel and [Page Up]/[Page Down] turn the patterns of the monitor under the cursor without
// storing them, [Enter] applies the one shown, a digit picks the area for the release, the
// overlay key may come after the press, and a window the program fitted, dragged out of its
// area without that key, gets back its earlier size.

#include <gtest/gtest.h>

#include "fake_snapping.h"
#include "hook/hook_messages.h"
#include "placement/shift_drag_snapping.h"

namespace quadrelle {
namespace {

using testing::ButtonUp;
using testing::DragMove;
using testing::Journal;
using testing::TitlePress;
constexpr WindowId kDragged = testing::SnapFixture::kDragged;

HookMouseEvent Wheel(Point screen, int delta) { return HookMouseEvent{HookMouseKind::Wheel, screen, delta}; }
HookKeyEvent KeyDown(std::uint32_t virtualKey) { return HookKeyEvent{virtualKey, true}; }
constexpr std::uint32_t kPageUp = 0x21, kPageDown = 0x22, kEnter = 0x0D, kCtrl = 0x11, kShift = 0x10;

// Monitor 1 in quadrants (its grid window answers the upper left one), monitor 2 in two rows.
struct GestureFixture : testing::SnapFixture {
  AreaTable table;
  FittedWindows fitted;
  ShiftDragSnapping snapping{state, windows, grids, display, host, table, fitted};

  GestureFixture() {
    table.Replace(MonitorAreas{1, 0, 0, {{0, 0, 960, 540}, {960, 0, 1920, 540}, {960, 540, 1920, 1080}, {0, 540, 960, 1080}}, kMonitor1});
    table.Replace(MonitorAreas{2, 1920, 0, {{0, 0, 1280, 512}, {0, 512, 1280, 1024}}, kMonitor2});
  }
  // [Shift] held, the window taken by its title bar on monitor 1: its overlay shows.
  void StartShiftDrag() {
    snapping.OnHookKey(testing::ShiftKey(true));
    EXPECT_EQ(snapping.OnHookMouse(TitlePress(Point{400, 10})), SnapMouseOutcome::OverlayShown);
    journal.clear();
  }
};

TEST(DragGestures, TheWheelTurnsThePatternsWithoutStoringThemAndTheSnapUsesTheOneShown) {
  GestureFixture f;
  f.state.appliedPatterns.Apply(1, f.state.patterns, 3);
  f.StartShiftDrag();
  EXPECT_EQ(f.snapping.OnHookMouse(Wheel({500, 300}, -120)), SnapMouseOutcome::PatternTurned);  // towards the user
  EXPECT_EQ(f.snapping.OnHookMouse(Wheel({500, 300}, -60)), SnapMouseOutcome::NothingToFollow);  // half a notch
  EXPECT_EQ(f.snapping.OnHookMouse(Wheel({500, 300}, -60)), SnapMouseOutcome::PatternTurned);
  EXPECT_EQ(f.journal, (Journal{"apply pattern 4 on grid 1 repainting", "apply pattern 5 on grid 1 repainting"}));
  EXPECT_EQ(f.state.appliedPatterns.ShownPosition(1), 5);
  EXPECT_EQ(f.grids.Grid(0).shownName, u"Pattern5");  // its name shows for a moment
  EXPECT_EQ(f.state.appliedPatterns.AppliedNumber(1), 3);

  f.journal.clear();
  EXPECT_EQ(f.snapping.OnHookMouse(ButtonUp({500, 300})), SnapMouseOutcome::FittedOnRelease);
  EXPECT_EQ(f.snapping.OnSnapTimer(), FitOutcome::Fitted);
  // Both fits while pattern 5 shows, then the monitor shows its applied pattern again.
  EXPECT_EQ(f.journal, (Journal{"move 4242 [0,0,960,540]", "hide grid 1", "start snap timer", "move 4242 [0,0,960,540]",
                                "apply pattern 3 on grid 1"}));
  EXPECT_EQ(f.state.appliedPatterns.ShownPosition(1), 3);
  EXPECT_EQ(f.state.appliedPatterns.AppliedNumber(1), 3);
}

TEST(DragGestures, PageKeysTurnAsTheWheelAndWrapAround) {
  GestureFixture f;
  f.StartShiftDrag();
  EXPECT_EQ(f.snapping.OnHookKey(KeyDown(kPageUp)), SnapKeyOutcome::PatternTurned);  // before "None": the last
  EXPECT_EQ(f.snapping.OnHookKey(KeyDown(kPageDown)), SnapKeyOutcome::PatternTurned);
  EXPECT_EQ(f.journal, (Journal{"apply pattern 7 on grid 1 repainting", "apply pattern 0 on grid 1 repainting"}));
  // Cancelled by letting [Shift] go: the monitor's own pattern again.
  f.journal.clear();
  f.snapping.OnHookKey(KeyDown(kPageDown));
  EXPECT_EQ(f.snapping.OnHookKey(HookKeyEvent{kShift, false}), SnapKeyOutcome::Cancelled);
  EXPECT_EQ(f.state.appliedPatterns.ShownPosition(1), 0);
  EXPECT_EQ(f.journal, (Journal{"apply pattern 1 on grid 1 repainting", "hide grid 1", "apply pattern 0 on grid 1"}));
}

TEST(DragGestures, TheWheelDoesNothingWithoutAShownOverlay) {
  GestureFixture f;
  EXPECT_EQ(f.snapping.OnHookMouse(Wheel({500, 300}, -120)), SnapMouseOutcome::NothingToFollow);
  f.snapping.OnHookMouse(TitlePress({500, 300}));  // a drag without [Shift]
  EXPECT_EQ(f.snapping.OnHookMouse(Wheel({500, 300}, -120)), SnapMouseOutcome::NothingToFollow);
  EXPECT_TRUE(f.journal.empty());
}

TEST(DragGestures, EnterAppliesTheShownPatternAndItStays) {
  GestureFixture f;
  f.StartShiftDrag();
  f.snapping.OnHookMouse(Wheel({500, 300}, -240));
  EXPECT_EQ(f.snapping.OnHookKey(KeyDown(kEnter)), SnapKeyOutcome::PatternApplied);
  EXPECT_EQ(f.journal, (Journal{"apply pattern 2 on grid 1 repainting", "store pattern 2 of monitor 1"}));
  EXPECT_EQ(f.state.appliedPatterns.AppliedNumber(1), 2);
  f.journal.clear();
  f.snapping.OnHookMouse(ButtonUp({500, 300}));
  f.snapping.OnSnapTimer();
  EXPECT_EQ(f.journal, (Journal{"move 4242 [0,0,960,540]", "hide grid 1", "start snap timer", "move 4242 [0,0,960,540]"}));
  EXPECT_EQ(f.state.appliedPatterns.ShownPosition(1), 2);
}

TEST(DragGestures, ADigitPicksTheAreaForTheReleaseWhereverTheCursorGoes) {
  GestureFixture f;
  f.grids.Grid(1).area = Rect{1920, 0, 3200, 512};
  f.StartShiftDrag();
  EXPECT_EQ(f.snapping.OnHookKey(KeyDown('3')), SnapKeyOutcome::AreaPicked);
  EXPECT_EQ(f.grids.Grid(0).target, (Rect{960, 540, 1920, 1080}));
  EXPECT_EQ(f.snapping.OnHookKey(KeyDown('5')), SnapKeyOutcome::StillDragging);  // four areas only
  EXPECT_EQ(f.grids.Grid(0).target, (Rect{960, 540, 1920, 1080}));
  f.snapping.OnHookMouse(DragMove({2500, 300}));
  EXPECT_EQ(f.grids.Grid(1).target, std::nullopt);  // the other monitor's areas are not picked
  f.journal.clear();
  f.snapping.OnHookMouse(ButtonUp({2500, 300}));
  EXPECT_EQ(f.snapping.OnSnapTimer(), FitOutcome::Fitted);
  EXPECT_EQ(f.journal, (Journal{"move 4242 [960,540,1920,1080]", "hide grid 2", "start snap timer",
                                "move 4242 [960,540,1920,1080]"}));
  ASSERT_NE(f.fitted.Find(kDragged), nullptr);
  EXPECT_EQ(f.fitted.Find(kDragged)->area, (AreaRef{1, 2}));
  // The next drag snaps by the point again.
  f.journal.clear();
  f.snapping.OnHookMouse(TitlePress({400, 10}));
  f.snapping.OnHookMouse(ButtonUp({400, 10}));
  EXPECT_EQ(f.journal, (Journal{"show grid 1", "foreground 4242", "move 4242 [0,0,960,540]", "hide grid 1",
                                "start snap timer"}));
}

TEST(DragGestures, TheOverlayKeyMayComeAfterThePressAndMayBeCtrl) {
  {
    GestureFixture f;
    EXPECT_EQ(f.snapping.OnHookMouse(TitlePress({400, 10})), SnapMouseOutcome::NotShiftDragging);
    EXPECT_EQ(f.snapping.OnHookMouse(DragMove({450, 20})), SnapMouseOutcome::NotShiftDragging);
    EXPECT_EQ(f.snapping.OnHookKey(KeyDown(kShift)), SnapKeyOutcome::OverlayShown);
    EXPECT_EQ(f.journal, (Journal{"show grid 1", "foreground 4242"}));
    EXPECT_EQ(f.snapping.OnHookKey(KeyDown(kShift)), SnapKeyOutcome::StillDragging);  // its repeat
  }
  {
    GestureFixture f;
    f.state.overlayKey = u"Ctrl";
    f.snapping.OnHookMouse(TitlePress({400, 10}));
    EXPECT_EQ(f.snapping.OnHookKey(KeyDown(kShift)), SnapKeyOutcome::NoOverlayShown);
    EXPECT_FALSE(f.snapping.IsShiftDown());
    EXPECT_EQ(f.snapping.OnHookKey(KeyDown(kCtrl)), SnapKeyOutcome::OverlayShown);
    EXPECT_EQ(f.snapping.OnHookKey(HookKeyEvent{kCtrl, false}), SnapKeyOutcome::Cancelled);
  }
  {
    // After the button is up a key shows nothing.
    GestureFixture f;
    f.snapping.OnHookMouse(TitlePress({400, 10}));
    f.snapping.OnHookMouse(ButtonUp({400, 10}));
    EXPECT_EQ(f.snapping.OnHookKey(KeyDown(kShift)), SnapKeyOutcome::NoOverlayShown);
    EXPECT_TRUE(f.journal.empty());
  }
}

struct DragOutFixture : GestureFixture {
  DragOutFixture() {
    fitted.Note(kDragged, {1, 0}, {100, 100, 900, 700}, {0, 0, 960, 540});
    windows.Window(kDragged).frame.windowRect = Rect{0, 0, 960, 540};
  }
};

TEST(DragGestures, AFittedWindowDraggedOutGetsItsSizeBackAtTheCursor) {
  DragOutFixture f;
  f.snapping.OnHookMouse(TitlePress({480, 10}));
  EXPECT_EQ(f.snapping.OnHookMouse(DragMove({480, 10})), SnapMouseOutcome::NotShiftDragging);  // not moved yet
  f.windows.Window(kDragged).frame.windowRect = Rect{20, 30, 980, 570};
  EXPECT_EQ(f.snapping.OnHookMouse(DragMove({500, 40})), SnapMouseOutcome::SizeRestored);
  EXPECT_EQ(f.journal, (Journal{"move 4242 [100,30,900,630]"}));
  EXPECT_EQ(f.fitted.Find(kDragged), nullptr);
  f.windows.Window(kDragged).frame.windowRect = Rect{200, 30, 1000, 630};
  EXPECT_EQ(f.snapping.OnHookMouse(DragMove({600, 40})), SnapMouseOutcome::NotShiftDragging);  // once
}

TEST(DragGestures, TheSizeStaysWithTheOptionOffOrWithTheOverlayKey) {
  {
    DragOutFixture f;
    f.state.restoreSizeOnDragOut = false;
    f.snapping.OnHookMouse(TitlePress({480, 10}));
    f.windows.Window(kDragged).frame.windowRect = Rect{20, 30, 980, 570};
    EXPECT_EQ(f.snapping.OnHookMouse(DragMove({500, 40})), SnapMouseOutcome::NotShiftDragging);
    EXPECT_TRUE(f.journal.empty());
  }
  {
    DragOutFixture f;
    f.snapping.OnHookKey(testing::ShiftKey(true));
    f.snapping.OnHookMouse(TitlePress({480, 10}));
    f.windows.Window(kDragged).frame.windowRect = Rect{20, 30, 980, 570};
    EXPECT_EQ(f.snapping.OnHookMouse(DragMove({500, 40})), SnapMouseOutcome::OverlayShown);
    EXPECT_NE(f.fitted.Find(kDragged), nullptr);
  }
  {
    // A window the program never fitted.
    GestureFixture f;
    f.windows.Window(kDragged).frame.windowRect = Rect{0, 0, 960, 540};
    f.snapping.OnHookMouse(TitlePress({480, 10}));
    f.windows.Window(kDragged).frame.windowRect = Rect{20, 30, 980, 570};
    EXPECT_EQ(f.snapping.OnHookMouse(DragMove({500, 40})), SnapMouseOutcome::NotShiftDragging);
    EXPECT_TRUE(f.journal.empty());
  }
}

}  // namespace
}  // namespace quadrelle

#include <gtest/gtest.h>

#include "fake_snapping.h"
#include "hook/hook_messages.h"
#include "placement/shift_drag_snapping.h"

namespace quadrelle {
namespace {

using testing::Journal;
using testing::SnapFixture;
constexpr WindowId kDragged = SnapFixture::kDragged;

struct ShiftPress : SnapFixture {
  ShiftDragSnapping snapping{state, windows, grids, display, host};
  ShiftPress() { snapping.OnHookKey(testing::ShiftKey(true)); }
  SnapMouseOutcome Press(Point at = Point{400, 10}) { return snapping.OnHookMouse(testing::TitlePress(at)); }
};

// The window moves by its own press: nothing is posted to it, it is only brought to the front
// after the overlay of the cursor's monitor is shown.
TEST(HookMouse, StartShowsOverlayThenBringsTheWindowToTheFront) {
  ShiftPress f;
  EXPECT_EQ(f.Press(Point{2400, 10}), SnapMouseOutcome::OverlayShown);
  EXPECT_EQ(f.journal, (Journal{"show grid 2", "foreground 4242"}));
}

TEST(HookMouse, WaitsAtMostThreeTimesForAForegroundWindow) {
  {
    ShiftPress f;
    f.windows.foregroundAnswers = {kNoWindow, kNoWindow, kDragged};
    EXPECT_EQ(f.Press(), SnapMouseOutcome::OverlayShown);
    EXPECT_EQ(f.journal, (Journal{"sleep 200", "sleep 200", "show grid 1", "foreground 4242"}));
  }
  {
    ShiftPress f;
    f.windows.foreground = kNoWindow;
    EXPECT_EQ(f.Press(), SnapMouseOutcome::NoForegroundWindow);
    EXPECT_EQ(f.journal, (Journal{"sleep 200", "sleep 200", "sleep 200"}));
    EXPECT_TRUE(f.snapping.IsTitleDragging());
  }
}

TEST(HookMouse, LeavesWindowsThatCannotBeSnappedAlone) {
  struct Case {
    const char* what;
    testing::FakeWindow window;
    SnapMouseOutcome outcome;
  };
  testing::FakeWindow mediaCenter;
  mediaCenter.className = u"eHome Render Window";
  testing::FakeWindow mediaCenterLookAlike;
  mediaCenterLookAlike.className = u"eHome Render Window2";
  testing::FakeWindow dialog;
  dialog.style = kStyleSystemMenu;
  testing::FakeWindow fullScreen;  // a game's popup window over the whole first monitor
  fullScreen.style = kStyleSizingFrame;
  fullScreen.frame.windowRect = SnapFixture::kMonitor1;
  const Case cases[] = {
      {"Media Center", mediaCenter, SnapMouseOutcome::MediaCenterWindow},
      {"no sizing frame", dialog, SnapMouseOutcome::NoSizingFrame},
      {"full-screen", fullScreen, SnapMouseOutcome::FullScreenForeground},
      {"a class only starting like Media Center's", mediaCenterLookAlike, SnapMouseOutcome::OverlayShown},
  };
  for (const Case& c : cases) {
    ShiftPress f;
    testing::FakeWindow dragged = c.window;
    dragged.id = kDragged;
    f.windows.Window(kDragged) = dragged;
    EXPECT_EQ(f.Press(), c.outcome) << c.what;
    if (c.outcome != SnapMouseOutcome::OverlayShown) {
      EXPECT_TRUE(f.journal.empty()) << c.what;
      EXPECT_FALSE(f.grids.Grid(0).visible) << c.what;
    }
  }
}

// A maximised window does not follow the drag: it is restored, and the overlay shows for it as
// for any other. A maximised window covers its monitor where no task bar is, yet has a caption:
// it is not full-screen.
TEST(HookMouse, AMaximisedWindowIsRestoredAndShowsTheOverlay) {
  ShiftPress f;
  f.windows.Window(kDragged).maximized = true;
  f.windows.Window(kDragged).style |= kStyleCaption;
  f.windows.Window(kDragged).frame.windowRect = Rect{-8, -8, 1928, 1088};
  EXPECT_EQ(f.Press(), SnapMouseOutcome::OverlayShown);
  EXPECT_EQ(f.journal, (Journal{"restore 4242", "show grid 1", "foreground 4242"}));
}

// A key has no point: it snaps where the last mouse event happened, here a button-up that came
// before [Shift] was seen held.
TEST(HookKey, SnapFitsTheForegroundWindowAtTheLastMouseEventAndAgainWhenTheTimerExpires) {
  SnapFixture f;
  ShiftDragSnapping snapping(f.state, f.windows, f.grids, f.display, f.host);
  EXPECT_EQ(snapping.OnHookMouse(testing::TitlePress(Point{2000, 10})), SnapMouseOutcome::NotShiftDragging);
  f.grids.Grid(1).visible = true;
  EXPECT_EQ(snapping.OnHookMouse(testing::ButtonUp(Point{2000, 300})), SnapMouseOutcome::NotShiftDragging);
  EXPECT_TRUE(f.journal.empty());

  EXPECT_EQ(snapping.OnHookKey(testing::ShiftKey(true)), SnapKeyOutcome::Snapped);
  EXPECT_EQ(f.journal, (Journal{"move 4242 [1920,0,2342,1024]", "hide grid 2", "start snap timer"}));
  EXPECT_EQ(snapping.SnapWindow(), kDragged);
  EXPECT_EQ(snapping.SnapPoint(), (Point{2000, 300}));

  // The second fit uses the remembered window and point, whatever came since.
  f.journal.clear();
  f.windows.foreground = kNoWindow;
  EXPECT_EQ(snapping.OnSnapTimer(), FitOutcome::Fitted);
  EXPECT_EQ(f.journal, (Journal{"move 4242 [1920,0,2342,1024]"}));
  EXPECT_EQ(f.grids.Grid(1).askedAt, (Point{2000, 300}));
}

}  // namespace
}  // namespace quadrelle

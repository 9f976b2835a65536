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
  ShiftPress() { state.isShiftDown = true; }
  SnapMouseOutcome Press() {
    ShiftDragSnapping snapping(state, windows, grids, host);
    return snapping.OnHookMouse(kMouseNonClientLeftDown);
  }
};

// The window moves by its own press: nothing is posted to it, it is only brought to the front
// after the overlay of the cursor's monitor is shown.
TEST(HookMouse, StartShowsOverlayThenBringsTheWindowToTheFront) {
  ShiftPress f;
  f.windows.cursor = Point{2400, 10};
  EXPECT_EQ(f.Press(), SnapMouseOutcome::OverlayShown);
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
    EXPECT_TRUE(f.state.isTitleDragging);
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
  testing::FakeWindow maximized;
  maximized.maximized = true;
  const Case cases[] = {
      {"Media Center", mediaCenter, SnapMouseOutcome::MediaCenterWindow},
      {"no sizing frame", dialog, SnapMouseOutcome::NoSizingFrame},
      {"maximised", maximized, SnapMouseOutcome::Maximized},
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

TEST(HookKey, ReadsBit31OfTheKeyLParamWhateverItsWidth) {
  EXPECT_TRUE(IsKeyPress(0x002A0001));
  EXPECT_TRUE(IsKeyPress(0x402A0001));  // auto-repeat: the previous state bit is set
  EXPECT_FALSE(IsKeyPress(static_cast<std::intptr_t>(0xC02A0001u)));  // positive as a 64-bit value
  EXPECT_FALSE(IsKeyPress(static_cast<std::intptr_t>(std::int32_t{-1073479679})));  // sign-extended
}

TEST(HookKey, SnapFitsTheForegroundWindowAtTheCursorAndAgainWhenTheTimerExpires) {
  SnapFixture f;
  f.state.isShiftDown = true;
  f.grids.Grid(1).visible = true;
  f.windows.cursor = Point{2000, 300};
  ShiftDragSnapping snapping(f.state, f.windows, f.grids, f.host);

  EXPECT_EQ(snapping.OnHookKey(kVirtualKeyShift, 0x402A0001), SnapKeyOutcome::Snapped);
  EXPECT_EQ(f.journal, (Journal{"move 4242 [1920,0,2342,1024]", "hide grid 2", "start snap timer"}));
  EXPECT_EQ(snapping.SnapWindow(), kDragged);
  EXPECT_EQ(snapping.SnapPoint(), (Point{2000, 300}));

  // The second fit uses the remembered window and point, wherever the cursor is now.
  f.journal.clear();
  f.windows.cursor = Point{10, 10};
  f.windows.foreground = kNoWindow;
  EXPECT_EQ(snapping.OnSnapTimer(), FitOutcome::Fitted);
  EXPECT_EQ(f.journal, (Journal{"move 4242 [1920,0,2342,1024]"}));
  EXPECT_EQ(f.grids.Grid(1).askedAt, (Point{2000, 300}));
}

}  // namespace
}  // namespace quadrelle

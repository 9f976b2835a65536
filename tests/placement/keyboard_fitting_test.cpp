#include <gtest/gtest.h>

#include "fake_snapping.h"
#include "fake_window_system.h"
#include "placement/keyboard_fitting.h"

namespace quadrelle {
namespace {

using testing::Journal;
constexpr WindowId kWindow = testing::SnapFixture::kDragged;
constexpr WindowId kOther = 5151;

// The snapping's two monitors, the left one in two columns, the right one in two rows.
struct HotkeyFixture : testing::SnapFixture {
  AreaTable table;
  FittedWindows fitted;
  KeyboardFitting keyboard{display, table, windows, host, fitted};

  HotkeyFixture() {
    table.Replace(MonitorAreas{1, 0, 0, {{0, 0, 960, 1080}, {960, 0, 1920, 1080}}, kMonitor1});
    table.Replace(MonitorAreas{2, 1920, 0, {{0, 0, 1280, 512}, {0, 512, 1280, 1024}}, kMonitor2});
    windows.Add(kOther);
    Place(kWindow, {100, 100, 900, 700});
  }
  void Place(WindowId window, Rect rect) { windows.Window(window).frame.windowRect = rect; }
};

struct AreaHotkeyCase {
  const char* name;
  Rect window;
  HotkeyAction action;
  HotkeyOutcome outcome;
  Journal journal;
};

TEST(KeyboardFitting, AreaAndNeighbourHotkeysMoveTheForegroundWindow) {
  const AreaHotkeyCase cases[] = {
      {"area 2 of the window's monitor", {100, 100, 900, 700}, HotkeyAction::Area2, HotkeyOutcome::Fitted,
       {"move 4242 [960,0,1920,1080]"}},
      {"area 1 of the right monitor", {2000, 600, 2600, 900}, HotkeyAction::Area1, HotkeyOutcome::Fitted,
       {"move 4242 [1920,0,3200,512]"}},
      {"a window across both monitors belongs to the one holding its middle", {1700, 100, 2300, 500},
       HotkeyAction::Area2, HotkeyOutcome::Fitted, {"move 4242 [1920,512,3200,1024]"}},
      {"area 3 of a pattern with two", {100, 100, 900, 700}, HotkeyAction::Area3, HotkeyOutcome::NoSuchArea, {}},
      {"right within the monitor", {0, 0, 960, 1080}, HotkeyAction::Right, HotkeyOutcome::Fitted,
       {"move 4242 [960,0,1920,1080]"}},
      {"right across to the other monitor", {960, 0, 1920, 1080}, HotkeyAction::Right, HotkeyOutcome::Fitted,
       {"move 4242 [1920,512,3200,1024]"}},
      {"a window anywhere in an area goes to its neighbour", {1000, 300, 1500, 800}, HotkeyAction::Left,
       HotkeyOutcome::Fitted, {"move 4242 [0,0,960,1080]"}},
      {"up at the top edge", {0, 0, 960, 1080}, HotkeyAction::Up, HotkeyOutcome::NoNeighbour, {}},
      {"a window off every monitor has no neighbour", {5000, 5000, 5100, 5100}, HotkeyAction::Left,
       HotkeyOutcome::NoNeighbour, {}},
  };
  for (const AreaHotkeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    HotkeyFixture f;
    f.Place(kWindow, c.window);
    EXPECT_EQ(f.keyboard.OnHotkey(c.action), c.outcome);
    EXPECT_EQ(f.journal, c.journal);
  }
}

TEST(KeyboardFitting, RefusesWhatTheSnapRefuses) {
  {
    HotkeyFixture f;
    f.state.isEditing = true;
    EXPECT_EQ(f.keyboard.OnHotkey(HotkeyAction::Area1), HotkeyOutcome::Blocked);
    EXPECT_TRUE(f.journal.empty());
  }
  {
    HotkeyFixture f;
    f.registrations.RegistrationDisplayState = RegistrationDisplayState::Picking;
    EXPECT_EQ(f.keyboard.OnHotkey(HotkeyAction::PutBack), HotkeyOutcome::Blocked);
    EXPECT_TRUE(f.journal.empty());
  }
  {
    HotkeyFixture f;
    f.windows.foreground = f.host.mainDialog;
    EXPECT_EQ(f.keyboard.OnHotkey(HotkeyAction::Area1), HotkeyOutcome::NotFittable);
    EXPECT_TRUE(f.journal.empty());
  }
  {
    HotkeyFixture f;
    f.windows.Window(kWindow).style = kStyleSystemMenu;  // a dialog
    EXPECT_EQ(f.keyboard.OnHotkey(HotkeyAction::Right), HotkeyOutcome::NotFittable);
    EXPECT_TRUE(f.journal.empty());
  }
  {
    HotkeyFixture f;
    f.windows.foreground = kNoWindow;
    EXPECT_EQ(f.keyboard.OnHotkey(HotkeyAction::Area1), HotkeyOutcome::NoForegroundWindow);
    EXPECT_TRUE(f.journal.empty());
  }
  {
    // No area of the pattern reaches the right monitor's area table: nothing to fit into.
    HotkeyFixture f;
    f.table.Replace(MonitorAreas{2, 1920, 0, {{0, 0, 0, 0}}, f.kMonitor2});
    f.Place(kWindow, {2000, 100, 2600, 700});
    EXPECT_EQ(f.keyboard.OnHotkey(HotkeyAction::Area1), HotkeyOutcome::NoSuchArea);
    EXPECT_TRUE(f.journal.empty());
  }
}

TEST(KeyboardFitting, AMaximisedWindowIsRestoredBeforeItMoves) {
  HotkeyFixture f;
  f.windows.Window(kWindow).maximized = true;
  EXPECT_EQ(f.keyboard.OnHotkey(HotkeyAction::Area1), HotkeyOutcome::Fitted);
  EXPECT_EQ(f.journal, (Journal{"restore 4242", "move 4242 [0,0,960,1080]"}));
}

TEST(KeyboardFitting, BringsTheLastWindowOfAnAreaToTheFront) {
  HotkeyFixture f;
  EXPECT_EQ(f.keyboard.OnHotkey(HotkeyAction::Area1), HotkeyOutcome::Fitted);
  f.Place(kWindow, {0, 0, 960, 1080});
  f.windows.foreground = kOther;
  f.Place(kOther, {1000, 100, 1500, 500});
  EXPECT_EQ(f.keyboard.OnHotkey(HotkeyAction::Area2), HotkeyOutcome::Fitted);
  f.journal.clear();

  EXPECT_EQ(f.keyboard.OnHotkey(HotkeyAction::Front1), HotkeyOutcome::BroughtToFront);
  EXPECT_EQ(f.keyboard.OnHotkey(HotkeyAction::Front2), HotkeyOutcome::BroughtToFront);
  EXPECT_EQ(f.journal, (Journal{"foreground 4242", "foreground 5151"}));

  f.journal.clear();
  f.windows.Window(kWindow).minimized = true;
  EXPECT_EQ(f.keyboard.OnHotkey(HotkeyAction::Front1), HotkeyOutcome::BroughtToFront);
  EXPECT_EQ(f.journal, (Journal{"restore 4242", "foreground 4242"}));

  f.windows.Close(kWindow);
  EXPECT_EQ(f.keyboard.OnHotkey(HotkeyAction::Front1), HotkeyOutcome::NothingFittedThere);
  EXPECT_EQ(f.fitted.Find(kWindow), nullptr);
  EXPECT_EQ(f.keyboard.OnHotkey(HotkeyAction::Front3), HotkeyOutcome::NothingFittedThere);
}

TEST(KeyboardFitting, PutsEveryRememberedWindowBack) {
  HotkeyFixture f;
  EXPECT_EQ(f.keyboard.OnHotkey(HotkeyAction::Area2), HotkeyOutcome::Fitted);
  f.windows.foreground = kOther;
  f.Place(kOther, {2000, 600, 2600, 900});
  EXPECT_EQ(f.keyboard.OnHotkey(HotkeyAction::Area2), HotkeyOutcome::Fitted);
  constexpr WindowId kClosed = 6000;
  f.windows.Add(kClosed);
  f.fitted.Note(kClosed, {1, 0}, {}, {0, 0, 960, 1080});
  f.windows.Close(kClosed);
  // After a display change the right monitor has one area only and the windows were moved about.
  f.table.Replace(MonitorAreas{2, 1920, 0, {{0, 0, 1280, 1024}}, f.kMonitor2});
  f.journal.clear();

  EXPECT_EQ(f.keyboard.OnHotkey(HotkeyAction::PutBack), HotkeyOutcome::PutBack);
  EXPECT_EQ(f.journal, (Journal{"move 4242 [960,0,1920,1080]"}));
  EXPECT_EQ(f.fitted.Find(kClosed), nullptr);
  EXPECT_NE(f.fitted.Find(kOther), nullptr);  // waits for its area to come back
}

}  // namespace
}  // namespace quadrelle

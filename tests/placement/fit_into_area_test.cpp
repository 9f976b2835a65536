// The one fit behind the snap, the placement scan and the keys: every way of naming an area
// gives a window the same rectangle.

#include "placement/fit_into_area.h"

#include <gtest/gtest.h>

#include "fake_snapping.h"

namespace quadrelle {
namespace {

using testing::FakeWindowSystem;
using testing::Journal;
using testing::Text;

constexpr WindowId kWindow = 11;
// A 1920 x 1080 monitor with a task bar below 1040, split into two columns.
const Rect kWork{0, 0, 1920, 1040};
const Rect kRightColumn{960, 0, 1920, 1040};
// Invisible borders of 7 pixels at the left, right and bottom, as Windows 10 and 11 draw them.
const WindowFrame kBordered{{93, 100, 747, 587}, Rect{100, 100, 740, 580}, Size{}};

struct FitCase {
  const char* what;
  bool maximized;
  WindowFrame frame;
  ScreenArea area;
  Journal expected;
};

class FitIntoAreaTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitIntoAreaTest, FillsTheAreaWithTheVisibleFrameInsideTheWorkArea) {
  const FitCase& c = GetParam();
  Journal journal;
  FakeWindowSystem windows{journal};
  windows.Add(kWindow).frame = c.frame;
  windows.Window(kWindow).maximized = c.maximized;
  WindowMove move;
  const FitOutcome outcome = FitIntoArea(windows, kWindow, c.area, move);
  EXPECT_EQ(outcome, c.expected.empty() ? FitOutcome::EmptyArea : FitOutcome::Fitted) << c.what;
  EXPECT_EQ(journal, c.expected) << c.what;
  if (outcome != FitOutcome::Fitted) return;
  // Where it came from is the frame the fit read (before any restore), not another question.
  EXPECT_EQ(move.from, c.frame.windowRect) << c.what;
  EXPECT_EQ("move 11 " + Text(move.to), c.expected.back()) << c.what;
  EXPECT_EQ(windows.frameReads, c.maximized ? 2 : 1) << c.what;
}

WindowFrame WithMinimum(WindowFrame frame, Size minimum) {
  frame.minimumSize = minimum;
  return frame;
}

INSTANTIATE_TEST_SUITE_P(
    Fits, FitIntoAreaTest,
    ::testing::Values(
        FitCase{"a window without borders gets the area", false, WindowFrame{}, {kRightColumn, kWork},
                {"move 11 [960,0,1920,1040]"}},
        FitCase{"invisible borders reach past the area", false, kBordered, {kRightColumn, kWork},
                {"move 11 [953,0,1927,1047]"}},
        FitCase{"a minimum size wider than the area stays inside the work area", false,
                WithMinimum(kBordered, Size{1214, 0}), {kRightColumn, kWork}, {"move 11 [713,0,1927,1047]"}},
        FitCase{"a minimum size taller than the area ends at the work area's bottom", false,
                WithMinimum(WindowFrame{}, Size{0, 1200}), {Rect{960, 520, 1920, 1040}, kWork},
                {"move 11 [960,0,1920,1200]"}},
        // The frame read before the restore is the maximised one: only the minimum size counts.
        FitCase{"a maximised window is restored first", true, WithMinimum(kBordered, Size{1200, 0}),
                {kRightColumn, kWork}, {"restore 11", "move 11 [720,0,1920,1040]"}},
        FitCase{"an area without width fits nothing", false, kBordered, {Rect{960, 0, 960, 1040}, kWork}, {}},
        FitCase{"an area without height fits nothing", true, kBordered, {Rect{0, 1040, 960, 1040}, kWork}, {}}));

TEST(FitIntoArea, ByNumberTakesTheAreaAndTheWorkAreaFromTheTable) {
  AreaTable table;
  table.Replace(MonitorAreas{1, 0, 0, {{0, 0, 960, 1040}, {960, 0, 1920, 1040}}, kWork});
  Journal journal;
  FakeWindowSystem windows{journal};
  windows.Add(kWindow).frame = WithMinimum(kBordered, Size{1214, 0});

  EXPECT_EQ(FitIntoArea(windows, kWindow, table, 1, 1), FitOutcome::Fitted);
  EXPECT_EQ(journal, Journal{"move 11 [713,0,1927,1047]"});
  journal.clear();
  for (const auto& [display, area] : {std::pair{1, 2}, std::pair{1, -1}, std::pair{2, 0}}) {
    EXPECT_EQ(FitIntoArea(windows, kWindow, table, display, area), FitOutcome::NoSuchArea) << display << " " << area;
  }
  EXPECT_TRUE(journal.empty());
}

TEST(FitIntoArea, ByPointAsksTheGridWindowForTheAreaAndItsWorkArea) {
  Journal journal;
  testing::FakeGridOverlay grid(journal, 1, Rect{0, 0, 1920, 1080});
  grid.area = kRightColumn;
  grid.work = kWork;
  FakeWindowSystem windows{journal};
  windows.Add(kWindow).frame = WithMinimum(kBordered, Size{1214, 0});

  EXPECT_EQ(FitIntoArea(windows, kWindow, grid, Point{1500, 100}), FitOutcome::Fitted);
  EXPECT_EQ(grid.askedAt, (Point{1500, 100}));
  EXPECT_EQ(journal, Journal{"move 11 [713,0,1927,1047]"});
}

}  // namespace
}  // namespace quadrelle

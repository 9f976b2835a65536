#include <gtest/gtest.h>

#include <vector>

#include "placement/area_neighbours.h"

namespace quadrelle {
namespace {

// A monitor at (left, top) and its areas relative to it, in the area search's order. The rule
// takes a monitor's extent from its areas alone, so no work area is given.
MonitorAreas Monitor(int display, int left, int top, std::vector<LayoutArea> areas) {
  return MonitorAreas{display, left, top, std::move(areas), Rect{}};
}

AreaTable TableOf(std::vector<MonitorAreas> monitors) {
  AreaTable table;
  for (MonitorAreas& m : monitors) table.Replace(std::move(m));
  return table;
}

const std::vector<LayoutArea> kTwoColumns1920{{0, 0, 960, 1080}, {960, 0, 1920, 1080}};
const std::vector<LayoutArea> kTwoRows1280{{0, 0, 1280, 512}, {0, 512, 1280, 1024}};
// Upper left, right half, lower left: the left column's areas do not line up with the right one.
const std::vector<LayoutArea> kUpperLeftRightHalfLowerLeft{{0, 0, 960, 540}, {960, 0, 1920, 1080}, {0, 540, 960, 1080}};

struct NeighbourCase {
  const char* name;
  AreaRef from;
  Direction direction;
  std::optional<AreaRef> expected;
};

void Check(const AreaTable& table, const std::vector<NeighbourCase>& cases) {
  for (const NeighbourCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(NeighbourArea(table, c.from, c.direction), c.expected);
  }
}

// The two monitors of the end-to-end set-up: 1920 x 1080 at the left, 1280 x 1024 beside it.
TEST(NeighbourArea, SideBySideMonitorsOfDifferentSizes) {
  const AreaTable table = TableOf({Monitor(1, 0, 0, kTwoColumns1920), Monitor(2, 1920, 0, kTwoRows1280)});
  Check(table, {
                   {"right on the same monitor", {1, 0}, Direction::Right, AreaRef{1, 1}},
                   {"left on the same monitor", {1, 1}, Direction::Left, AreaRef{1, 0}},
                   {"right edge crosses to the row level with the middle", {1, 1}, Direction::Right, AreaRef{2, 1}},
                   {"left edge of the right monitor crosses to the nearer column", {2, 0}, Direction::Left, AreaRef{1, 1}},
                   {"down within the right monitor", {2, 0}, Direction::Down, AreaRef{2, 1}},
                   {"up within the right monitor", {2, 1}, Direction::Up, AreaRef{2, 0}},
                   {"outer left edge", {1, 0}, Direction::Left, std::nullopt},
                   {"outer right edge", {2, 1}, Direction::Right, std::nullopt},
                   {"nothing above", {1, 0}, Direction::Up, std::nullopt},
                   {"nothing below", {2, 1}, Direction::Down, std::nullopt},
                   {"no such area", {1, 5}, Direction::Right, std::nullopt},
                   {"no such monitor", {7, 0}, Direction::Right, std::nullopt},
               });
}

TEST(NeighbourArea, AreasThatDoNotLineUp) {
  const AreaTable table = TableOf({Monitor(1, 0, 0, kUpperLeftRightHalfLowerLeft)});
  Check(table, {
                   {"upper left to the right half", {1, 0}, Direction::Right, AreaRef{1, 1}},
                   {"lower left to the right half", {1, 2}, Direction::Right, AreaRef{1, 1}},
                   // Both left areas share half the edge and meet at its middle: the lower number.
                   {"right half to the upper left", {1, 1}, Direction::Left, AreaRef{1, 0}},
                   {"upper left down", {1, 0}, Direction::Down, AreaRef{1, 2}},
                   {"lower left up", {1, 2}, Direction::Up, AreaRef{1, 0}},
                   {"the right half has nothing below", {1, 1}, Direction::Down, std::nullopt},
               });
}

// Monitors placed lower, left of the primary (negative coordinates) and above it.
TEST(NeighbourArea, MonitorsWithOffsets) {
  const AreaTable table = TableOf({Monitor(1, 0, 0, {{0, 0, 1920, 540}, {0, 540, 1920, 1080}}),
                                   Monitor(2, 1920, 600, kTwoRows1280),
                                   Monitor(3, -1280, 0, {{0, 0, 640, 1024}, {640, 0, 1280, 1024}}),
                                   Monitor(4, 0, -1080, kTwoColumns1920)});
  Check(table, {
                   // The upper row ends where the right monitor begins: nothing is level with it,
                   // so the area nearest to level is taken.
                   {"upper row to a monitor placed lower", {1, 0}, Direction::Right, AreaRef{2, 0}},
                   {"lower row overlaps the upper row of the right monitor", {1, 1}, Direction::Right, AreaRef{2, 0}},
                   {"back from the right monitor's lower row", {2, 1}, Direction::Left, AreaRef{1, 1}},
                   {"to the monitor at negative coordinates", {1, 0}, Direction::Left, AreaRef{3, 1}},
                   {"and back", {3, 1}, Direction::Right, AreaRef{1, 0}},
                   {"up to the monitor above, whose columns meet above the middle", {1, 0}, Direction::Up, AreaRef{4, 0}},
                   {"down from the monitor above", {4, 1}, Direction::Down, AreaRef{1, 0}},
               });
}

TEST(NeighbourArea, NearestMonitorBeyondTheEdgeWins) {
  const AreaTable table = TableOf({Monitor(1, 0, 0, kTwoColumns1920), Monitor(3, 3200, 0, kTwoColumns1920),
                                   Monitor(2, 1920, 0, kTwoRows1280)});
  EXPECT_EQ(NeighbourArea(table, {1, 1}, Direction::Right), (AreaRef{2, 1}));
  EXPECT_EQ(NeighbourArea(table, {2, 0}, Direction::Right), (AreaRef{3, 0}));
}

TEST(AreaByNumber, IsTheAreaSearchsOrderFromZero) {
  const AreaTable table = TableOf({Monitor(2, 1920, 0, kTwoRows1280)});
  EXPECT_EQ(AreaByNumber(table, 2, 1), (AreaRef{2, 1}));
  EXPECT_EQ(ScreenRectOf(table, {2, 1}), (Rect{1920, 512, 3200, 1024}));
  EXPECT_EQ(AreaByNumber(table, 2, 2), std::nullopt);
  EXPECT_EQ(AreaByNumber(table, 2, -1), std::nullopt);
  EXPECT_EQ(AreaByNumber(table, 1, 0), std::nullopt);
}

TEST(AreaOfWindow, CentreFirstThenLargestOverlap) {
  const AreaTable table = TableOf({Monitor(1, 0, 0, kTwoColumns1920), Monitor(2, 1920, 0, kTwoRows1280)});
  EXPECT_EQ(AreaOfWindow(table, {100, 100, 900, 700}), (AreaRef{1, 0}));
  EXPECT_EQ(AreaOfWindow(table, {1800, 600, 2400, 900}), (AreaRef{2, 1}));  // across the monitors' edge
  // Centre below the right monitor's bottom: the area it overlaps most.
  EXPECT_EQ(AreaOfWindow(table, {2000, 900, 2200, 1300}), (AreaRef{2, 1}));
  EXPECT_EQ(AreaOfWindow(table, {5000, 5000, 5100, 5100}), std::nullopt);
}

}  // namespace
}  // namespace quadrelle

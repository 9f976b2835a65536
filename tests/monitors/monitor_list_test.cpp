#include <climits>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "monitors/monitor_list.h"

namespace quadrelle {
namespace {

MonitorEntry Monitor(int left, int top, int width, int height, const std::string& deviceName = R"(\\.\DISPLAY1)") {
  MonitorEntry entry;
  entry.left = left;
  entry.top = top;
  entry.width = width;
  entry.height = height;
  entry.deviceName = deviceName;
  return entry;
}

MonitorList ListOf(const std::vector<MonitorEntry>& entries) {
  MonitorList list;
  for (const MonitorEntry& entry : entries) list.Append(entry);
  return list;
}

struct DuplicateCase {
  const char* name;
  std::vector<MonitorEntry> monitors;
  bool expected;
};

void PrintTo(const DuplicateCase& c, std::ostream* out) { *out << c.name; }

class HasDuplicatePositionsTest : public ::testing::TestWithParam<DuplicateCase> {};

TEST_P(HasDuplicatePositionsTest, NeedsARepeatedLeftAndARepeatedTop) {
  EXPECT_EQ(ListOf(GetParam().monitors).HasDuplicatePositions(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Arrangements, HasDuplicatePositionsTest,
    ::testing::Values(
        DuplicateCase{"Empty", {}, false},
        DuplicateCase{"One", {Monitor(0, 0, 1920, 1080)}, false},
        DuplicateCase{"SideBySide", {Monitor(0, 0, 1920, 1080), Monitor(1920, 0, 1920, 1080)}, false},
        DuplicateCase{"Stacked", {Monitor(0, 0, 1920, 1080), Monitor(0, 1080, 1920, 1080)}, false},
        DuplicateCase{"SamePosition", {Monitor(0, 0, 1920, 1080), Monitor(0, 0, 1280, 1024)}, true},
        DuplicateCase{"TwoByTwo",
                      {Monitor(0, 0, 1920, 1080), Monitor(1920, 0, 1920, 1080), Monitor(0, 1080, 1920, 1080),
                       Monitor(1920, 1080, 1920, 1080)},
                      true},
        // The repeated left and the repeated top belong to different pairs of monitors.
        DuplicateCase{"RepeatsOnDifferentPairs",
                      {Monitor(0, 0, 100, 100), Monitor(0, 500, 100, 100), Monitor(300, 900, 100, 100),
                       Monitor(700, 900, 100, 100)},
                      true},
        DuplicateCase{"ThreeInARow",
                      {Monitor(-1920, 0, 1920, 1080), Monitor(0, 0, 1920, 1080), Monitor(1920, 0, 1920, 1080)}, false}),
    [](const ::testing::TestParamInfo<DuplicateCase>& param) { return std::string(param.param.name); });

struct FindCase {
  const char* name;
  Point point;
  const char* expectedDevice;  // nullptr: no monitor holds the point
};

void PrintTo(const FindCase& c, std::ostream* out) { *out << c.name; }

class FindMonitorAtTest : public ::testing::TestWithParam<FindCase> {};

// Two 1920 x 1080 monitors side by side, a third one below the first, starting left of it.
MonitorList ThreeMonitors() {
  return ListOf({Monitor(0, 0, 1920, 1080, "first"), Monitor(1920, 0, 1920, 1080, "second"),
                 Monitor(-100, 1080, 1280, 1024, "third")});
}

TEST_P(FindMonitorAtTest, LeftAndTopInclusiveRightAndBottomExclusive) {
  MonitorEntry found = Monitor(7, 7, 7, 7, "untouched");
  const bool isFound = ThreeMonitors().FindMonitorAt(GetParam().point, found);
  if (GetParam().expectedDevice == nullptr) {
    EXPECT_FALSE(isFound);
    EXPECT_EQ(found.deviceName, "untouched");
    EXPECT_EQ(found.left, 7);
  } else {
    ASSERT_TRUE(isFound);
    EXPECT_EQ(found.deviceName, GetParam().expectedDevice);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Points, FindMonitorAtTest,
    ::testing::Values(FindCase{"TopLeftCorner", {0, 0}, "first"}, FindCase{"LastPixel", {1919, 1079}, "first"},
                      FindCase{"RightEdgeBelongsToTheNext", {1920, 0}, "second"},
                      FindCase{"RightEdgeOfTheLast", {3840, 500}, nullptr},
                      FindCase{"BottomEdgeBelongsToTheOneBelow", {0, 1080}, "third"},
                      FindCase{"NegativeCoordinates", {-100, 2103}, "third"},
                      FindCase{"BottomEdgeOfTheLowest", {-100, 2104}, nullptr},
                      FindCase{"LeftOfEverything", {-101, 1500}, nullptr},
                      FindCase{"GapBelowTheSecond", {2000, 1080}, nullptr}),
    [](const ::testing::TestParamInfo<FindCase>& param) { return std::string(param.param.name); });

TEST(FindMonitorAtTest, TheFirstOfOverlappingMonitorsWins) {
  const MonitorList list = ListOf({Monitor(0, 0, 1920, 1080, "first"), Monitor(0, 0, 1920, 1080, "mirror")});
  MonitorEntry found;
  ASSERT_TRUE(list.FindMonitorAt({5, 5}, found));
  EXPECT_EQ(found.deviceName, "first");
}

TEST(FindMonitorAtTest, RectanglesAtTheEndsOfTheIntRangeDoNotOverflow) {
  // left + width passes INT_MAX: the rectangle still reaches the last representable pixel.
  const MonitorList list = ListOf({Monitor(INT_MAX - 10, INT_MAX - 10, 100, 100, "edge"),
                                   Monitor(0, 0, -50, -50, "negative")});
  MonitorEntry found;
  EXPECT_TRUE(list.FindMonitorAt({INT_MAX, INT_MAX}, found));
  EXPECT_EQ(found.deviceName, "edge");
  EXPECT_FALSE(list.FindMonitorAt({-10, -10}, found));
  EXPECT_FALSE(list.FindMonitorAt({0, 0}, found));
}

}  // namespace
}  // namespace quadrelle

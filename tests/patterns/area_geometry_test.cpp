#include "patterns/area_geometry.h"

#include <climits>
#include <cstdint>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "fake_monitor_queries.h"
#include "patterns/built_in_patterns.h"
#include "patterns/divider_text.h"
#include "support/case_names.h"

namespace quadrelle {

void PrintTo(const Rect& r, std::ostream* out) {
  *out << "(" << r.left << "," << r.top << ")-(" << r.right << "," << r.bottom << ")";
}

namespace {

using Areas = std::vector<LayoutArea>;

const Rect kPrimary{0, 0, 1920, 1080};
const Rect kPrimaryWork{0, 0, 1920, 1040};  // task bar at the bottom

MonitorEntry EntryFor(const Rect& monitor) {
  MonitorEntry entry;
  entry.left = monitor.left;
  entry.top = monitor.top;
  entry.width = monitor.Width();
  entry.height = monitor.Height();
  return entry;
}

Divider Line(int x1, int y1, int x2, int y2) {
  Divider divider;
  divider.x1 = x1;
  divider.y1 = y1;
  divider.x2 = x2;
  divider.y2 = y2;
  return divider;
}

// The areas a monitor gets from a divider text, with every monitor of the system known to
// the fake.
Areas AreasOf(const std::vector<MonitorPlacement>& system, size_t monitorIndex, const std::u16string& text) {
  testing::FakeMonitorQueries queries;
  for (const MonitorPlacement& placement : system) queries.AddMonitor(placement.monitor, placement.work);
  AreaTable table;
  const Rect monitor = system[monitorIndex].monitor;
  AreaGeometry geometry(EntryFor(monitor), 1, queries, table);
  geometry.SetDividers(ParseDividerText(text, monitor.Width(), monitor.Height()));
  geometry.ComputeAreas();
  return geometry.Areas();
}

// ---- Areas and their numbers ----

struct BuiltInCase {
  int number;
  Areas areas;
};

class BuiltInPatternAreasTest : public ::testing::TestWithParam<BuiltInCase> {};

TEST_P(BuiltInPatternAreasTest, NumbersAreasRightFirstThenBelow) {
  const std::vector<Pattern> patterns = MakeBuiltInPatterns(u"Pattern", u"None");
  const std::u16string& text = patterns[static_cast<size_t>(GetParam().number)].data;
  const std::vector<MonitorPlacement> system = {{kPrimary, kPrimaryWork},
                                                {{1920, 0, 3200, 1024}, {1920, 0, 3200, 1024}}};
  EXPECT_EQ(AreasOf(system, 0, text), GetParam().areas);
}

INSTANTIATE_TEST_SUITE_P(
    OnA1920x1080MonitorWithABottomTaskBar, BuiltInPatternAreasTest,
    ::testing::Values(
        BuiltInCase{0, {{0, 0, 1920, 1040}}},
        BuiltInCase{1, {{0, 0, 960, 1040}, {960, 0, 1920, 1040}}},
        BuiltInCase{2, {{0, 0, 1920, 540}, {0, 540, 1920, 1040}}},
        BuiltInCase{3, {{0, 0, 633, 1040}, {633, 0, 1267, 1040}, {1267, 0, 1920, 1040}}},
        BuiltInCase{4, {{0, 0, 1920, 356}, {0, 356, 1920, 712}, {0, 712, 1920, 1040}}},
        BuiltInCase{5, {{0, 0, 960, 540}, {960, 0, 1920, 1040}, {0, 540, 960, 1040}}},
        BuiltInCase{6, {{0, 0, 960, 1040}, {960, 0, 1920, 540}, {960, 540, 1920, 1040}}},
        BuiltInCase{7, {{0, 0, 960, 540}, {960, 0, 1920, 540}, {960, 540, 1920, 1040}, {0, 540, 960, 1040}}}),
    [](const ::testing::TestParamInfo<BuiltInCase>& testCase) { return "Pattern" + std::to_string(testCase.param.number); });

struct MonitorCase {
  const char* what;
  std::vector<MonitorPlacement> system;
  size_t monitorIndex;
  std::u16string text;
  Areas areas;
};

class MonitorPlacementAreasTest : public ::testing::TestWithParam<MonitorCase> {};

TEST_P(MonitorPlacementAreasTest, StopAtTheWorkAreasRightAndBottomEdges) {
  const MonitorCase& c = GetParam();
  EXPECT_EQ(AreasOf(c.system, c.monitorIndex, c.text), c.areas) << c.what;
}

const std::u16string kQuadrants = u"(0.50,0.00,0.50,1.00)(0.00,0.50,1.00,0.50)";
const MonitorPlacement kPrimaryPlacement{kPrimary, kPrimaryWork};

INSTANTIATE_TEST_SUITE_P(
    Monitors, MonitorPlacementAreasTest,
    ::testing::Values(
        MonitorCase{"second monitor, task bar at the bottom",
                    {kPrimaryPlacement, {{1920, 0, 3200, 1024}, {1920, 0, 3200, 984}}}, 1, kQuadrants,
                    {{0, 0, 640, 512}, {640, 0, 1280, 512}, {640, 512, 1280, 984}, {0, 512, 640, 984}}},
        MonitorCase{"second monitor, task bar on the right",
                    {kPrimaryPlacement, {{1920, 0, 3200, 1024}, {1920, 0, 3140, 1024}}}, 1, kQuadrants,
                    {{0, 0, 640, 512}, {640, 0, 1220, 512}, {640, 512, 1220, 1024}, {0, 512, 640, 1024}}},
        MonitorCase{"monitor below the primary, task bar at the bottom",
                    {kPrimaryPlacement, {{0, 1080, 1920, 2160}, {0, 1080, 1920, 2120}}}, 1,
                    u"(0.00,0.50,1.00,0.50)", {{0, 0, 1920, 540}, {0, 540, 1920, 1040}}},
        MonitorCase{"monitor left of the primary, task bar on the right",
                    {kPrimaryPlacement, {{-1920, 0, 0, 1080}, {-1920, 0, -60, 1080}}}, 1,
                    u"(0.50,0.00,0.50,1.00)", {{0, 0, 960, 1080}, {960, 0, 1860, 1080}}},
        MonitorCase{"task bar on the left: areas start at the work area's edge",
                    {{kPrimary, {60, 0, 1920, 1080}}}, 0, u"(0.984375,0,0.984375,1)",
                    {{60, 0, 1890, 1080}, {1890, 0, 1920, 1080}}},
        MonitorCase{"task bar at the top: areas start at the work area's edge",
                    {{kPrimary, {0, 40, 1920, 1080}}}, 0, u"(0,0.98,1,0.98)",
                    {{0, 40, 1920, 1058}, {0, 1058, 1920, 1080}}},
        MonitorCase{"second monitor, task bars on the left and at the top",
                    {kPrimaryPlacement, {{1920, 0, 3200, 1024}, {1980, 30, 3200, 1024}}}, 1, kQuadrants,
                    {{60, 30, 640, 512}, {640, 30, 1280, 512}, {640, 512, 1280, 1024}, {60, 512, 640, 1024}}},
        MonitorCase{"monitor left of the primary, task bar on the left",
                    {kPrimaryPlacement, {{-1920, 0, 0, 1080}, {-1860, 0, 0, 1080}}}, 1,
                    u"(0.50,0.00,0.50,1.00)", {{60, 0, 960, 1080}, {960, 0, 1920, 1080}}},
        MonitorCase{"dividers under the task bars on the left and at the top make no area",
                    {{kPrimary, {60, 40, 1920, 1080}}}, 0, u"(0.015625,0,0.015625,1)(0,0.02,1,0.02)",
                    {{60, 40, 1920, 1080}}},
        MonitorCase{"divider under the task bar makes no area",
                    {{kPrimary, {0, 0, 1860, 1080}}}, 0, u"(0.984375,0,0.984375,1)", {{0, 0, 1860, 1080}}}),
    test_names::CaseNamedBy<&MonitorCase::what>());

// ---- The area around a point ----

struct PointCase {
  const char* what;
  std::u16string text;
  Point point;
  Rect screen;
};

class AreaAtPointTest : public ::testing::TestWithParam<PointCase> {};

TEST_P(AreaAtPointTest, FindsTheNearestDividersAroundThePoint) {
  const PointCase& c = GetParam();
  testing::FakeMonitorQueries queries;
  queries.AddMonitor(kPrimary, kPrimaryWork);
  AreaTable table;
  AreaGeometry geometry(EntryFor(kPrimary), 1, queries, table);
  geometry.SetDividers(ParseDividerText(c.text, 1920, 1080));
  EXPECT_EQ(geometry.AreaAtPoint(c.point).rect, c.screen) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Points, AreaAtPointTest,
    ::testing::Values(
        PointCase{"on a vertical divider: the area left of it", u"(0.5,0,0.5,1)", {960, 100}, {0, 0, 960, 1040}},
        PointCase{"one pixel right of it", u"(0.5,0,0.5,1)", {961, 100}, {960, 0, 1920, 1040}},
        PointCase{"on a horizontal divider: the area above it", u"(0,0.5,1,0.5)", {100, 540}, {0, 0, 1920, 540}},
        PointCase{"one pixel below it", u"(0,0.5,1,0.5)", {100, 541}, {0, 540, 1920, 1040}},
        PointCase{"divider that does not reach the row", u"(0.5,0,0.5,0.5)", {100, 800}, {0, 0, 1920, 1040}},
        PointCase{"divider that does not reach the column", u"(0,0.5,0.25,0.5)", {1000, 800}, {0, 0, 1920, 1040}},
        PointCase{"span ends count", u"(0.5,0,0.5,0.5)", {100, 540}, {0, 0, 960, 1040}},
        PointCase{"the nearest of several", u"(0.33,0,0.33,1)(0.66,0,0.66,1)", {700, 10}, {633, 0, 1267, 1040}},
        PointCase{"point on the task bar", u"(null)", {100, 1060}, {0, 0, 1920, 1040}},
        PointCase{"corner where two dividers cross", kQuadrants, {960, 540}, {0, 0, 960, 540}}),
    test_names::CaseNamedBy<&PointCase::what>());

TEST(AreaAtPoint, CutsTheAreaToTheWorkAreaOnEverySide) {
  struct Case {
    const char* what;
    Rect work;
    Point point;
    Rect screen;
  };
  const Case cases[] = {
      {"task bar on the left", {60, 0, 1920, 1080}, {100, 100}, {60, 0, 960, 540}},
      {"point on the left task bar", {60, 0, 1920, 1080}, {10, 100}, {60, 0, 960, 540}},
      {"task bar at the top", {0, 40, 1920, 1080}, {1000, 100}, {960, 40, 1920, 540}},
      {"task bar on the right", {0, 0, 1860, 1080}, {1000, 600}, {960, 540, 1860, 1080}},
      {"bars on all four sides", {60, 40, 1860, 1040}, {1000, 600}, {960, 540, 1860, 1040}},
      {"area wholly under the left bar", {1000, 0, 1920, 1080}, {100, 100}, {1000, 0, 1000, 540}},
      {"area wholly under the top bar", {0, 600, 1920, 1080}, {100, 100}, {0, 600, 960, 600}},
  };
  for (const Case& c : cases) {
    testing::FakeMonitorQueries queries;
    queries.AddMonitor(kPrimary, c.work);
    AreaTable table;
    AreaGeometry geometry(EntryFor(kPrimary), 1, queries, table);
    geometry.SetDividers(ParseDividerText(kQuadrants, 1920, 1080));
    EXPECT_EQ(geometry.AreaAtPoint(c.point).rect, c.screen) << c.what;
  }
}

TEST(AreaAtPoint, LimitsByTheTaskBarOfAMonitorNotAtTheOrigin) {
  testing::FakeMonitorQueries queries;
  queries.AddMonitor(kPrimary, kPrimaryWork);
  queries.AddMonitor({1920, 0, 3200, 1024}, {1920, 0, 3140, 984});
  AreaTable table;
  AreaGeometry geometry(EntryFor({1920, 0, 3200, 1024}), 2, queries, table);
  geometry.SetDividers(ParseDividerText(kQuadrants, 1280, 1024));
  EXPECT_EQ(geometry.AreaAtPoint({3100, 900}), (ScreenArea{{2560, 512, 3140, 984}, {1920, 0, 3140, 984}}));
  // The work rectangle is that of the monitor nearest to the point asked about.
  EXPECT_EQ(geometry.AreaAtPoint({100, 100}).work, kPrimaryWork);
}

TEST(AreaAtPoint, NeverGivesANegativeSizeForAnAreaBeyondTheWorkArea) {
  testing::FakeMonitorQueries queries;
  queries.AddMonitor(kPrimary, {0, 0, 1860, 1000});
  AreaTable table;
  AreaGeometry geometry(EntryFor(kPrimary), 1, queries, table);
  geometry.SetDividers({Line(1900, 0, 1900, 1080), Line(0, 1020, 1920, 1020)});
  EXPECT_EQ(geometry.AreaAtPoint({1910, 1050}).rect, (Rect{1900, 1020, 1900, 1020}));
}

// ---- Recomputing and the area table ----

class AreaGeometryTest : public ::testing::Test {
 protected:
  AreaGeometryTest() {
    queries_.AddMonitor(kPrimary, kPrimaryWork);
    queries_.AddMonitor({1920, 0, 3200, 1024}, {1920, 0, 3200, 984});
  }

  testing::FakeMonitorQueries queries_;
  AreaTable table_;
};

TEST_F(AreaGeometryTest, PublishesOneRecordPerDisplayNumber) {
  AreaGeometry primary(EntryFor(kPrimary), 1, queries_, table_);
  AreaGeometry second(EntryFor({1920, 0, 3200, 1024}), 2, queries_, table_);
  primary.SetDividers(ParseDividerText(kQuadrants, 1920, 1080));
  primary.ComputeAreas();
  const Areas first = primary.Areas();
  second.ComputeAreas();
  primary.ComputeAreas();
  primary.ComputeAreas();

  EXPECT_EQ(primary.Areas(), first);  // same dividers, same numbering
  EXPECT_EQ(primary.FirstArea(), first[0]);
  ASSERT_EQ(table_.Records().size(), 2u);
  EXPECT_EQ(table_.Records()[0].displayNumber, 2);
  EXPECT_EQ(table_.Records()[0].left, 1920);
  EXPECT_EQ(table_.Records()[0].areas, (Areas{{0, 0, 1280, 984}}));
  EXPECT_EQ(table_.Records()[1].displayNumber, 1);
  EXPECT_EQ(table_.Records()[1].areas, first);
  EXPECT_EQ(table_.Records()[0].work, (Rect{1920, 0, 3200, 984}));
  EXPECT_EQ(table_.ScreenAreaOf(1, 2), (ScreenArea{{960, 540, 1920, 1040}, kPrimaryWork}));
}

TEST_F(AreaGeometryTest, RecomputesOnlyWhenTheWorkAreaUnderTheCursorChanged) {
  AreaGeometry primary(EntryFor(kPrimary), 1, queries_, table_);
  AreaGeometry second(EntryFor({1920, 0, 3200, 1024}), 2, queries_, table_);
  primary.SetDividers(ParseDividerText(u"(0,0.5,1,0.5)", 1920, 1080));
  primary.ComputeAreas();
  second.ComputeAreas();
  EXPECT_EQ(primary.LastWorkRect(), kPrimaryWork);

  queries_.SetCursor(std::nullopt);
  EXPECT_FALSE(primary.RefreshAreasForWorkArea());
  queries_.SetCursor(Point{500, 500});
  EXPECT_FALSE(primary.RefreshAreasForWorkArea());
  EXPECT_EQ(table_.Records()[0].displayNumber, 1);  // record untouched, still first

  queries_.SetWorkArea(0, kPrimary);  // the task bar was hidden
  EXPECT_TRUE(primary.RefreshAreasForWorkArea());
  EXPECT_EQ(primary.Areas(), (Areas{{0, 0, 1920, 540}, {0, 540, 1920, 1080}}));
  EXPECT_EQ(primary.LastWorkRect(), kPrimary);
  EXPECT_EQ(table_.Records()[1].displayNumber, 1);
  EXPECT_EQ(table_.Records()[1].areas, primary.Areas());
  EXPECT_EQ(table_.Records()[1].work, kPrimary);
  EXPECT_FALSE(primary.RefreshAreasForWorkArea());
}

TEST(AreaGeometry, WithoutAnyMonitorFromTheSystemHasNoAreas) {
  testing::FakeMonitorQueries queries;
  AreaTable table;
  AreaGeometry geometry(EntryFor(kPrimary), 1, queries, table);
  geometry.SetDividers(ParseDividerText(u"(0.5,0,0.5,1)", 1920, 1080));
  EXPECT_EQ(geometry.AreaAtPoint({100, 100}), (ScreenArea{{0, 0, 960, 1080}, Rect{}}));
  EXPECT_EQ(geometry.AreaAtPointClient({100, 100}), std::nullopt);
  geometry.ComputeAreas();
  EXPECT_TRUE(geometry.Areas().empty());
  EXPECT_EQ(geometry.FirstArea(), LayoutArea{});
  ASSERT_NE(table.Find(1), nullptr);
  EXPECT_TRUE(table.Find(1)->areas.empty());
}

// ---- Closed dividers one pixel apart ----

struct TilingCase {
  const char* what;
  int width;
  int height;
  std::vector<Divider> dividers;
};

void PrintTo(const TilingCase& c, std::ostream* out) { *out << c.what; }

class OnePixelApartTest : public ::testing::TestWithParam<TilingCase> {};

// Closed dividers cut the monitor into areas that cover it exactly once, also where two
// parallel dividers lie one pixel apart and the search's step to a neighbour lands on one.
TEST_P(OnePixelApartTest, AreasCoverTheMonitorWithoutOverlapping) {
  const TilingCase& c = GetParam();
  const Rect monitor{0, 0, c.width, c.height};
  testing::FakeMonitorQueries queries;
  queries.AddMonitor(monitor, monitor);
  AreaTable table;
  AreaGeometry geometry(EntryFor(monitor), 1, queries, table);
  geometry.SetDividers(c.dividers);
  geometry.ComputeAreas();
  const Areas& areas = geometry.Areas();
  long long covered = 0;
  for (size_t i = 0; i < areas.size(); ++i) {
    const LayoutArea& a = areas[i];
    covered += static_cast<long long>(a.Width()) * a.Height();
    for (size_t j = i + 1; j < areas.size(); ++j) {
      const LayoutArea& b = areas[j];
      EXPECT_FALSE(a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom)
          << c.what << ": area " << i << " (" << a.left << "," << a.top << ")-(" << a.right << "," << a.bottom
          << ") overlaps area " << j << " (" << b.left << "," << b.top << ")-(" << b.right << "," << b.bottom << ")";
    }
  }
  EXPECT_EQ(covered, static_cast<long long>(c.width) * c.height) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    ClosedDividers, OnePixelApartTest,
    ::testing::Values(
        TilingCase{"step right lands on a vertical that a horizontal starts from", 68, 16,
                   {Line(8, 11, 8, 16), Line(0, 11, 68, 11), Line(8, 15, 68, 15), Line(7, 0, 7, 11)}},
        TilingCase{"two verticals one pixel apart on a real monitor", 502, 959,
                   {Line(75, 0, 75, 959), Line(0, 820, 502, 820), Line(74, 0, 74, 820), Line(75, 844, 502, 844)}},
        TilingCase{"step down lands on a horizontal that a vertical starts from", 959, 502,
                   {Line(0, 75, 959, 75), Line(820, 0, 820, 502), Line(0, 74, 820, 74), Line(844, 75, 844, 502)}},
        TilingCase{"a one-pixel column between two areas", 1920, 1080,
                   {Line(960, 0, 960, 1080), Line(961, 0, 961, 1080), Line(961, 540, 1920, 540),
                    Line(0, 300, 960, 300)}}),
    test_names::CaseNamedBy<&TilingCase::what>());

// ---- Dividers no editor makes ----

std::vector<Divider> Columns(int count, int step) {
  std::vector<Divider> dividers;
  for (int i = 1; i <= count; ++i) dividers.push_back(Line(i * step, 0, i * step, 1080));
  return dividers;
}

void ExpectSoundAreas(const Areas& areas, const std::string& what) {
  EXPECT_GE(areas.size(), 1u) << what;
  EXPECT_LE(areas.size(), static_cast<size_t>(kMaxAreas)) << what;
  std::set<std::tuple<int, int, int, int>> distinct;
  for (const LayoutArea& area : areas) {
    EXPECT_LE(area.left, area.right) << what;
    EXPECT_LE(area.top, area.bottom) << what;
    distinct.insert({area.left, area.top, area.right, area.bottom});
  }
  EXPECT_EQ(distinct.size(), areas.size()) << what;
}

Areas ComputeOnPrimary(const std::vector<Divider>& dividers) {
  testing::FakeMonitorQueries queries;
  queries.AddMonitor(kPrimary, kPrimaryWork);
  queries.AddMonitor({1920, 0, 3200, 1024}, {1920, 0, 3200, 984});
  AreaTable table;
  AreaGeometry geometry(EntryFor(kPrimary), 1, queries, table);
  geometry.SetDividers(dividers);
  geometry.ComputeAreas();
  return geometry.Areas();
}

struct DegenerateCase {
  const char* what;
  std::vector<Divider> dividers;
};

class DegenerateDividersTest : public ::testing::TestWithParam<DegenerateCase> {};

TEST_P(DegenerateDividersTest, EndWithAtMostSixteenSoundAreas) {
  ExpectSoundAreas(ComputeOnPrimary(GetParam().dividers), GetParam().what);
}

INSTANTIATE_TEST_SUITE_P(
    HandEdited, DegenerateDividersTest,
    ::testing::Values(
        DegenerateCase{"outside the monitor", {Line(-500, 0, -500, 1080), Line(5000, -10, 5000, 9000),
                                               Line(-100, -10, 3000, -10), Line(0, 2000, 1920, 2000)}},
        DegenerateCase{"all the same", std::vector<Divider>(6, Line(960, 0, 960, 1080))},
        DegenerateCase{"overlapping spans", {Line(960, 0, 960, 700), Line(960, 300, 960, 1080),
                                             Line(0, 540, 1200, 540), Line(700, 540, 1920, 540),
                                             Line(961, 0, 961, 1080), Line(0, 541, 1920, 541)}},
        DegenerateCase{"zero length", {Line(960, 540, 960, 540), Line(0, 0, 0, 0), Line(1919, 1039, 1919, 1039)}},
        DegenerateCase{"reversed", {Line(960, 1080, 960, 0), Line(1920, 540, 0, 540), Line(1500, 900, 200, 100)}},
        DegenerateCase{"slanted", {Line(0, 0, 1920, 1080), Line(1920, 0, 0, 1080)}},
        DegenerateCase{"one pixel apart", Columns(6, 1)},
        DegenerateCase{"last pixel column and row", {Line(1919, 0, 1919, 1080), Line(0, 1039, 1920, 1039)}},
        DegenerateCase{"int extremes", {Line(INT_MIN, INT_MIN, INT_MIN, INT_MAX), Line(INT_MAX, INT_MIN, INT_MAX, INT_MAX),
                                        Line(INT_MIN, INT_MAX, INT_MAX, INT_MAX), Line(INT_MIN, 0, INT_MAX, 0)}}),
    test_names::CaseNamedBy<&DegenerateCase::what>());

TEST(DegenerateDividers, MoreThanAPatternHoldsStillGiveSixteenAreas) {
  // Twenty columns would make 21 areas; the search stops at the limit, left to right.
  const Areas areas = ComputeOnPrimary(Columns(20, 90));
  ASSERT_EQ(areas.size(), static_cast<size_t>(kMaxAreas));
  for (size_t i = 0; i < areas.size(); ++i) {
    EXPECT_EQ(areas[i], (LayoutArea{static_cast<int>(i) * 90, 0, static_cast<int>(i + 1) * 90, 1040}));
  }
}

TEST(DegenerateDividers, TheDensestPatternGivesSixteenAreas) {
  const std::u16string grid = u"(0.25,0,0.25,1)(0.5,0,0.5,1)(0.75,0,0.75,1)(0,0.25,1,0.25)(0,0.5,1,0.5)(0,0.75,1,0.75)";
  const Areas areas = ComputeOnPrimary(ParseDividerText(grid, 1920, 1080));
  ExpectSoundAreas(areas, "4 x 4");
  ASSERT_EQ(areas.size(), 16u);
  EXPECT_EQ(areas[3], (LayoutArea{1440, 0, 1920, 270}));  // along the top row first
  EXPECT_EQ(areas[4], (LayoutArea{1440, 270, 1920, 540}));
}

TEST(DegenerateDividers, AnyMixOfCoordinatesEndsSoundly) {
  // A fixed pseudo-random sweep over coordinates that sit on, next to and far from the edges.
  const int values[] = {INT_MIN, -5000, -1, 0, 1, 359, 360, 539, 540, 541, 959, 960, 961, 1039, 1040, 1041,
                        1079, 1080, 1919, 1920, 1921, 5000, INT_MAX};
  const size_t valueCount = sizeof values / sizeof values[0];
  std::uint32_t state = 12345;
  const auto next = [&state](size_t range) {
    state = state * 1664525u + 1013904223u;
    return static_cast<size_t>(state >> 8) % range;
  };
  for (int round = 0; round < 2000; ++round) {
    std::vector<Divider> dividers;
    const size_t count = 1 + next(8);
    for (size_t i = 0; i < count; ++i) {
      const int a = values[next(valueCount)];
      const int b = values[next(valueCount)];
      const int c = values[next(valueCount)];
      switch (next(3)) {
        case 0: dividers.push_back(Line(a, b, a, c)); break;  // vertical, any order
        case 1: dividers.push_back(Line(b, a, c, a)); break;  // horizontal, any order
        default: dividers.push_back(Line(a, b, c, values[next(valueCount)])); break;
      }
    }
    ExpectSoundAreas(ComputeOnPrimary(dividers), "round " + std::to_string(round));
    if (::testing::Test::HasFailure()) break;
  }
}

}  // namespace
}  // namespace quadrelle

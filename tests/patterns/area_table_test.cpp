#include "patterns/area_table.h"

#include <climits>
#include <optional>

#include <gtest/gtest.h>

#include "support/case_names.h"

namespace quadrelle {
namespace {

// The work area does not take part in the lookups: it comes along with the area found.
MonitorAreas Record(int displayNumber, int left, int top, std::vector<LayoutArea> areas) {
  return MonitorAreas{displayNumber, left, top, std::move(areas), Rect{left, top, left + 100, top + 50}};
}

TEST(AreaTable, KeepsOneRecordPerDisplayNumberNewestLast) {
  AreaTable table;
  table.Replace(Record(1, 0, 0, {{0, 0, 1920, 1040}}));
  table.Replace(Record(2, 1920, 0, {{0, 0, 1280, 984}}));
  table.Replace(Record(1, 0, 0, {{0, 0, 960, 1040}, {960, 0, 1920, 1040}}));

  ASSERT_EQ(table.Records().size(), 2u);
  EXPECT_EQ(table.Records()[0].displayNumber, 2);
  EXPECT_EQ(table.Records()[1].displayNumber, 1);
  ASSERT_NE(table.Find(1), nullptr);
  EXPECT_EQ(table.Find(1)->areas.size(), 2u);
  EXPECT_EQ(table.Find(3), nullptr);

  table.Clear();
  EXPECT_TRUE(table.Records().empty());
  EXPECT_EQ(table.Find(1), nullptr);
}

struct LookupCase {
  const char* what;
  int displayNumber;
  int areaNumber;
  std::optional<Rect> screen;
};

class AreaTableLookupTest : public ::testing::TestWithParam<LookupCase> {};

TEST_P(AreaTableLookupTest, GivesTheScreenRectangleOfAnExistingArea) {
  AreaTable table;
  table.Replace(Record(1, 0, 0, {{0, 0, 960, 1040}, {960, 0, 1920, 1040}}));
  table.Replace(Record(2, 1920, -200, {{0, 0, 640, 512}, {640, 0, 1280, 512}, {640, 512, 1280, 984}}));
  table.Replace(Record(3, INT_MAX - 10, INT_MIN + 10, {{0, 0, 100, 100}}));
  table.Replace(Record(4, 0, 0, {}));
  const std::optional<ScreenArea> found = table.ScreenAreaOf(GetParam().displayNumber, GetParam().areaNumber);
  EXPECT_EQ(found ? std::optional<Rect>(found->rect) : std::nullopt, GetParam().screen) << GetParam().what;
  if (found) {
    EXPECT_EQ(found->work, table.Find(GetParam().displayNumber)->work) << GetParam().what;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lookups, AreaTableLookupTest,
    ::testing::Values(LookupCase{"first area", 1, 0, Rect{0, 0, 960, 1040}},
                      LookupCase{"last area", 1, 1, Rect{960, 0, 1920, 1040}},
                      LookupCase{"offset monitor", 2, 2, Rect{2560, 312, 3200, 784}},
                      LookupCase{"number past the end", 1, 2, std::nullopt},
                      LookupCase{"absent number", 1, -1, std::nullopt},
                      LookupCase{"huge number", 2, INT_MAX, std::nullopt},
                      LookupCase{"monitor without areas", 4, 0, std::nullopt},
                      LookupCase{"monitor without record", 9, 0, std::nullopt},
                      LookupCase{"edges held inside int", 3, 0, Rect{INT_MAX - 10, INT_MIN + 10, INT_MAX, INT_MIN + 110}}),
    test_names::CaseNamedBy<&LookupCase::what>());

}  // namespace
}  // namespace quadrelle

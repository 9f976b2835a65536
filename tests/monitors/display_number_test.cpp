#include <climits>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "monitors/monitor_entry.h"
#include "support/case_names.h"

namespace quadrelle {
namespace {

struct DisplayNumberCase {
  const char* deviceName;
  int expected;
};

void PrintTo(const DisplayNumberCase& c, std::ostream* out) { *out << c.deviceName; }

class DisplayNumberTest : public ::testing::TestWithParam<DisplayNumberCase> {};

TEST_P(DisplayNumberTest, ReadsTheNumberAfterTheFirstElevenCharacters) {
  EXPECT_EQ(DisplayNumber(std::string(GetParam().deviceName)), GetParam().expected) << GetParam().deviceName;
}

INSTANTIATE_TEST_SUITE_P(
    DeviceNames, DisplayNumberTest,
    ::testing::Values(DisplayNumberCase{R"(\\.\DISPLAY1)", 1}, DisplayNumberCase{R"(\\.\DISPLAY2)", 2},
                      DisplayNumberCase{R"(\\.\DISPLAY12)", 12}, DisplayNumberCase{R"(\\.\DISPLAY007)", 7},
                      // Only the digits right after the prefix count.
                      DisplayNumberCase{R"(\\.\DISPLAY3\Monitor0)", 3},
                      // Shorter than the prefix, or nothing numeric after it.
                      DisplayNumberCase{"", 0}, DisplayNumberCase{"DISPLAY1", 0}, DisplayNumberCase{R"(\\.\DISPLAY)", 0},
                      DisplayNumberCase{R"(\\.\DISPLAYx5)", 0},
                      // Any other form: whatever follows the eleventh character.
                      DisplayNumberCase{"ABCDEFGHIJK42", 42}, DisplayNumberCase{R"(\\.\DISPLAY-4)", -4},
                      DisplayNumberCase{R"(\\.\DISPLAY 9)", 9},
                      // Digit runs beyond the int range stop at its ends instead of wrapping.
                      DisplayNumberCase{R"(\\.\DISPLAY2147483647)", INT_MAX},
                      DisplayNumberCase{R"(\\.\DISPLAY2147483648)", INT_MAX},
                      DisplayNumberCase{R"(\\.\DISPLAY99999999999999999999999999999999)", INT_MAX},
                      DisplayNumberCase{R"(\\.\DISPLAY-2147483648)", INT_MIN},
                      DisplayNumberCase{R"(\\.\DISPLAY-99999999999999999999999)", INT_MIN}),
    test_names::CaseNumberedWith<&DisplayNumberCase::deviceName>());

TEST(DisplayNumberTest, StopsAtAnEmbeddedZeroByte) {
  EXPECT_EQ(DisplayNumber(std::string("\\\\.\\DISPLAY5\0" "7", 14)), 5);
}

TEST(DisplayNumberTest, OfAnEntryIsThatOfItsDeviceName) {
  MonitorEntry entry;
  entry.deviceName = R"(\\.\DISPLAY4)";
  EXPECT_EQ(DisplayNumber(entry), 4);
}

}  // namespace
}  // namespace quadrelle

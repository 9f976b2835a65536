/*
 * Runs the start-up sequence on broken configuration files and checks that it ends with usable
 * defaults and leaves the file alone. Each case supplies the raw bytes of Config.ini and the
 * results expected from them; one test body writes the bytes, starts with monitor 1 alone and
 * examines patterns, registrations and the file.
 */
#include <gtest/gtest.h>

#include <string>

#include "settings/sequence_fixture.h"
#include "settings/startup_sequence.h"

namespace quadrelle {
namespace {

using testing::IniText;
using namespace std::string_literals;

// One damaged file and what must come out of it. Eight patterns, numbered 0 to 7, are there
// without any help from the file, so 8 means that no stored pattern was accepted and 9 that
// Pattern8 was.
struct DamagedCase {
  const char* title;
  std::string bytes;
  int expectedPosition;  // of monitor 1
  size_t expectedPatterns;
  size_t expectedApps;
};

class DamagedConfiguration : public ::testing::TestWithParam<DamagedCase>, public testing::SequenceFixture {};

TEST_P(DamagedConfiguration, LoadsWithTheDefaultsAndLeavesTheFileAsItWas) {
  const DamagedCase& c = GetParam();
  WriteRaw(store.localFile, c.bytes);
  SetMonitors({1});

  const StartupOutcome outcome = RunStartupSequence(dialog, services);

  EXPECT_TRUE(outcome.monitorsListed);
  EXPECT_EQ(AppliedPosition(1), c.expectedPosition);
  // Pattern numbers equal positions in the list, so one expected value serves both checks.
  EXPECT_EQ(dialog.appliedPatterns.AppliedByMonitor().at(1).number, c.expectedPosition);
  EXPECT_EQ(dialog.patterns.size(), c.expectedPatterns);
  // Numbers without gaps let a position stand for a pattern, and the length limits hold even for a
  // line of a megabyte.
  for (size_t position = 0; position < dialog.patterns.size(); ++position) {
    EXPECT_EQ(dialog.patterns[position].number, static_cast<int>(position));
    EXPECT_LE(dialog.patterns[position].data.size(), kMaxPatternTextLength);
    EXPECT_LE(dialog.patterns[position].name.size(), kMaxPatternNameLength);
  }
  EXPECT_EQ(registrations.RegisteredApps.size(), c.expectedApps);
  // A record with -1 in one of these fields belongs to no area and must have been dropped while
  // loading.
  for (const auto& record : registrations.RegisteredApps) {
    EXPECT_NE(record.monitor, -1);
    EXPECT_NE(record.pattern, -1);
    EXPECT_NE(record.area, -1);
  }
  // WriteRaw writes past this file system, so the test's own preparation is not counted.
  EXPECT_EQ(files.replacements, 0) << "a damaged file is read, never rewritten at start-up";
  EXPECT_EQ(files.ReadAll(store.localFile).value_or(""), c.bytes);
}

std::string Repeated(const std::string& text, size_t times) {
  std::string out;
  for (size_t i = 0; i < times; ++i) out += text;
  return out;
}

// Since 151 is odd, each run of 256 steps yields every byte value once, starting 7, 158, 53. The
// 4096 bytes hold 16 such runs and are the same each time, so a failure can be repeated.
std::string Binary() {
  std::string bytes;
  for (int i = 0; i < 4096; ++i) bytes.push_back(static_cast<char>((i * 151 + 7) % 256));
  return bytes;
}

// Where a section is repeated, the first one counts: SetPattern is 2, not 5. In negative_numbers,
// NOTEPAD is dropped for its monitor -1, while CALC with pattern -2 and area -3 is kept, which
// gives one application. In too_many_patterns, fifty copies of Pattern8 add one pattern, and
// Pattern13 and Pattern-1 add none, so 9 remain. The s suffix keeps the zero bytes inside a
// literal. Titles become test names and may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedConfiguration,
    ::testing::Values(
        DamagedCase{"missing_keys", IniText({"[Monitor1]", "[Pattern8]", "PatternName=NoData", "[NOTEPAD]",
                                             "RegistMonitor=1", "[IEXPLORE0]", "RegistURL=http://a/"}),
                    0, 8, 0},
        DamagedCase{"text_for_numbers", IniText({"[Monitor1]", "SetPattern=two", "[NOTEPAD]", "RegistMonitor=1st",
                                                 "RegistPattern=x", "RegistArea=y", "[Option]", "IsHideMessage=yes"}),
                    0, 8, 1},  // a text without digits reads as 0, not as missing
        DamagedCase{"negative_numbers", IniText({"[Monitor1]", "SetPattern=-5", "[NOTEPAD]", "RegistMonitor=-1",
                                                 "RegistPattern=0", "RegistArea=0", "[CALC]", "RegistMonitor=1",
                                                 "RegistPattern=-2", "RegistArea=-3"}),
                    0, 8, 1},
        DamagedCase{"huge_numbers", IniText({"[Monitor1]", "SetPattern=4294967303", "[NOTEPAD]",
                                             "RegistMonitor=1", "RegistPattern=99999999999999999999",
                                             "RegistArea=-2147483649"}),
                    7, 8, 1},  // 4294967303 wraps to 7 in 32 bits, as GetPrivateProfileInt reads it
        DamagedCase{"duplicated_sections", IniText({"[Monitor1]", "SetPattern=2", "[Monitor1]", "SetPattern=5",
                                                    "[Pattern8]", "PatternData=(0.5,0,0.5,1)", "[Pattern8]",
                                                    "PatternData=(0.2,0.1,0.8,0.9)", "[IEXPLORE0]",
                                                    "RegistMonitor=1", "RegistPattern=0", "RegistArea=0",
                                                    "[IEXPLORE0]", "RegistURL=http://b/"}),
                    2, 9, 1},
        DamagedCase{"megabyte_line", IniText({"[Monitor1]", "SetPattern=1",
                                              ("[Pattern8]" + std::string(1 << 20, 'x')).c_str(),
                                              ("PatternData=" + std::string(1 << 20, '(')).c_str(),
                                              ("PatternName=" + std::string(1 << 20, 'n')).c_str(),
                                              ("[" + std::string(1 << 20, 'A')).c_str()}),
                    1, 8, 0},
        DamagedCase{"binary_bytes", Binary(), 0, 8, 0},
        DamagedCase{"nul_bytes", "[Monitor1]\r\nSetPattern=3\0\0\r\n[Pattern8\0]\r\nPatternData=(0.5,0,0.5,1)\r\n"s, 3, 8, 0},
        DamagedCase{"utf16_odd_length", "\xFF\xFE[\0M\0o\0n\0"s, 0, 8, 0},
        DamagedCase{"unclosed_headers_and_stray_lines",
                    IniText({"[Monitor1", "SetPattern=4", "=7", "]]][[[", "no equals sign", "[NOTEPAD]]",
                             "RegistMonitor=1", "RegistPattern=0", "RegistArea=0"}),
                    0, 8, 1},
        DamagedCase{"too_many_patterns", Repeated(IniText({"[Pattern8]", "PatternData=(0.5,0,0.5,1)"}), 50) +
                                             IniText({"[Pattern13]", "PatternData=(0.5,0,0.5,1)", "[Pattern-1]",
                                                      "PatternData=(0.5,0,0.5,1)"}),
                    0, 9, 0}),
    [](const auto& testCase) { return std::string(testCase.param.title); });

}  // namespace
}  // namespace quadrelle

/*
 * Writes pattern and monitor sections to the settings file, loads them and checks the list of
 * patterns and what each monitor has applied. The list begins with the eight built-in patterns, 0
 * to 7, and the usable stored ones follow. A pattern's number is its position in the list and not
 * its section's number, so an unusable one shifts those after it. Load fills the list first,
 * because the applied patterns are looked up in it.
 */
#include <gtest/gtest.h>

#include <string>

#include "settings/sequence_fixture.h"
#include "settings/configuration_loader.h"
#include "support/case_names.h"

namespace quadrelle {
namespace {

using testing::IniText;

class PatternLoading : public ::testing::Test, public testing::SequenceFixture {
 protected:
  void Load() {
    const ConfigurationLoader loader(store, registry);
    // The two texts name the built-in patterns: "None" is number 0, and "Pattern" with the number
    // is the others, such as "Pattern7".
    loader.LoadPatternList(dialog, {u"Pattern", u"None"});
    loader.LoadAppliedPatterns(dialog);
  }
  void UseMonitors(int count) {
    // Keeps the full count even when there are fewer slots to name, so a test can claim more
    // monitors than fit.
    dialog.monitorCount = count;
    for (int i = 0; i < count && i < kMaxMonitorSlots; ++i) {
      dialog.monitorSlots[static_cast<size_t>(i)].deviceName = "\\\\.\\DISPLAY" + std::to_string(i + 1);
    }
  }
};

TEST_F(PatternLoading, UsableStoredPatternsFollowTheBuiltInOnesNumberedByPosition) {
  const std::string slanted = "PatternData=(0.20,0.10,0.80,0.90)";
  // Pattern9 has a divider that is neither upright nor level, and Pattern11 has no data, so both
  // are left out. Pattern8, Pattern10 and Pattern12 take positions 8, 9 and 10, which makes 11
  // patterns in all.
  WriteRaw(store.activeFile,
           IniText({"[Pattern8]", "PatternData=(0.25,0.00,0.25,1.00)", "PatternName=Left",     //
                    "[Pattern9]", slanted.c_str(), "PatternName=Slanted",                     // unusable
                    "[Pattern10]", "PatternData=(null)", "PatternName=Empty",                 // no dividers
                    "[Pattern11]", "PatternData=", "PatternName=Nothing",                     // not present
                    "[Pattern12]", "PatternData=(0.00,0.75,1.00,0.75)", "PatternName=ElevenChars"}));

  Load();

  ASSERT_EQ(dialog.patterns.size(), 11u);
  for (size_t position = 0; position < dialog.patterns.size(); ++position) {
    EXPECT_EQ(dialog.patterns[position].number, static_cast<int>(position));
  }
  EXPECT_EQ(dialog.patterns[0].name, u"None");
  EXPECT_EQ(dialog.patterns[7].name, u"Pattern7");
  EXPECT_EQ(dialog.patterns[8].name, u"Left");
  EXPECT_EQ(dialog.patterns[9].data, u"(null)");
  EXPECT_EQ(dialog.patterns[9].name, u"Empty");
  EXPECT_EQ(dialog.patterns[10].data, u"(0.00,0.75,1.00,0.75)");
  EXPECT_EQ(dialog.patterns[10].name, u"") << "an 11-character name becomes empty";
}

TEST_F(PatternLoading, NamesOfTenCharactersStayAndLongerOnesBecomeEmpty) {
  // A name over ten characters is dropped whole, not cut to ten, and its pattern stays in the
  // list: 8 built-in and 3 stored ones.
  WriteRaw(store.activeFile, IniText({"[Pattern8]", "PatternData=(0.5,0,0.5,1)", "PatternName=TenLetters",
                                      "[Pattern9]", "PatternData=(0.5,0,0.5,1)", "PatternName=TenLetters!",
                                      "[Pattern10]", "PatternData=(0.5,0,0.5,1)",
                                      ("PatternName=" + std::string(60, 'n')).c_str()}));
  Load();
  ASSERT_EQ(dialog.patterns.size(), 11u);
  EXPECT_EQ(dialog.patterns[8].name, u"TenLetters");
  EXPECT_EQ(dialog.patterns[9].name, u"");
  EXPECT_EQ(dialog.patterns[10].name, u"");
}

TEST_F(PatternLoading, DividerTextBeyondWhatAPatternHoldsIsLeftOut) {
  // The 12 is the length of "PatternData=". Each group has 25 characters, so the loop stops after
  // 21 of them, with 525 characters of data.
  std::string longText = "PatternData=";
  while (longText.size() < 12 + 520) longText += "(0.500,0.000,0.500,1.000)";  // valid groups, too many characters
  WriteRaw(store.activeFile, IniText({"[Pattern8]", longText.c_str(), "PatternName=Long"}));
  Load();
  EXPECT_EQ(dialog.patterns.size(), 8u);
}

struct SetPatternCase {
  // The raw text after "SetPattern=", so that values which are not numbers can be tried too.
  const char* stored;
  int userPatterns;  // stored user patterns 8, 9, ...
  int expectedPosition;
};

class AppliedPatternPosition : public PatternLoading, public ::testing::WithParamInterface<SetPatternCase> {};

TEST_P(AppliedPatternPosition, IsTheStoredNumberWhenTheListHasItElsePatternZero) {
  const SetPatternCase& c = GetParam();
  // Monitor2 has a good value in each case, which shows that a bad one on Monitor1 does not
  // disturb it.
  std::string text = IniText({"[Monitor1]", (std::string("SetPattern=") + c.stored).c_str(), "[Monitor2]", "SetPattern=7"});
  // With userPatterns at 2 this writes Pattern8 and Pattern9, so the list ends at 9: a stored "9"
  // is found and a stored "10" is not.
  for (int n = 8; n < 8 + c.userPatterns; ++n) {
    text += IniText({("[Pattern" + std::to_string(n) + "]").c_str(), "PatternData=(0.5,0,0.5,1)"});
  }
  WriteRaw(store.activeFile, text);
  UseMonitors(2);

  Load();

  EXPECT_EQ(AppliedPosition(1), c.expectedPosition);
  EXPECT_EQ(dialog.appliedPatterns.AppliedByMonitor().at(1), dialog.patterns[static_cast<size_t>(c.expectedPosition)]);
  EXPECT_EQ(AppliedPosition(2), 7);
}

// The text is read as an integer from its start: " 4xyz" gives 4, while "abc" and the empty text
// give 0. Negative numbers and the one too large for an integer end at pattern 0, like a number
// past the list's end.
INSTANTIATE_TEST_SUITE_P(Cases, AppliedPatternPosition,
                         ::testing::Values(SetPatternCase{"3", 0, 3}, SetPatternCase{"9", 2, 9},
                                           SetPatternCase{"12", 2, 0},  // only patterns 0..9 exist
                                           SetPatternCase{"10", 2, 0}, SetPatternCase{"-1", 0, 0},
                                           SetPatternCase{"-2147483648", 0, 0},
                                           SetPatternCase{"99999999999999999999", 5, 0},
                                           SetPatternCase{"abc", 0, 0}, SetPatternCase{"", 0, 0},
                                           SetPatternCase{" 4xyz", 0, 4}),
                         test_names::CaseNumberedWith<&SetPatternCase::stored>());

TEST_F(PatternLoading, EveryMonitorSlotGetsAnAppliedPatternAndNoMoreThanTenSlots) {
  UseMonitors(12);
  Load();
  EXPECT_EQ(dialog.appliedPatterns.AppliedByMonitor().size(), 10u);
  EXPECT_EQ(dialog.appliedPatterns.ShownByMonitor().size(), 10u);
  // The maps are keyed by monitor number, which counts from 1, so 10 is the last one present and
  // 11 has no entry.
  EXPECT_EQ(dialog.appliedPatterns.ShownByMonitor().count(10), 1u);
  EXPECT_EQ(dialog.appliedPatterns.ShownByMonitor().count(11), 0u);
}

}  // namespace
}  // namespace quadrelle

#include <gtest/gtest.h>

#include <string>

#include "app/pattern_deletion.h"
#include "app/pattern_saving.h"
#include "settings/sequence_fixture.h"
#include "settings/display_change_sequence.h"
#include "settings/startup_sequence.h"

namespace quadrelle {
namespace {

using testing::IniText;

const char* const kFour = "PatternData=(0.500,0.000,0.500,1.000)(0.000,0.500,1.000,0.500)";

class PatternRenumbering : public ::testing::Test, public testing::SequenceFixture {
 protected:
  void Start(const std::string& text) {
    WriteRaw(store.activeFile, text);
    SetMonitors({1, 2});
    ASSERT_TRUE(RunStartupSequence(dialog, services).monitorsListed);
  }
  std::u16string Stored(const char* section, const char* key) {
    return Value(store.activeFile, Utf8ToUtf16(section), Utf8ToUtf16(key));
  }
  int AppPattern(const char16_t* name) const {
    for (const auto& r : registrations.RegisteredApps) {
      if (r.name == name) return r.pattern;
    }
    return -100;
  }
};

// Twelve patterns (8..11 the user's); monitor 1 on 10, monitor 2 on 9, monitors 5 and 6 not
// connected, on 11 and 9.
std::string TwelvePatterns() {
  return IniText({"[Pattern8]", "PatternName=Eight", "PatternData=(0.250,0.000,0.250,1.000)",
                  "[Pattern9]", "PatternName=Nine", "PatternData=(0.300,0.000,0.300,1.000)",
                  "[Pattern10]", "PatternName=Ten", "PatternData=(0.400,0.000,0.400,1.000)",
                  "[Pattern11]", "PatternName=Eleven", kFour,
                  "[Monitor1]", "SetPattern=10", "[Monitor2]", "SetPattern=9",
                  "[Monitor5]", "SetPattern=11", "[Monitor6]", "SetPattern=9",
                  "[NOTEPAD]", "RegistMonitor=1", "RegistPattern=11", "RegistArea=2",
                  "[CALC]", "RegistMonitor=2", "RegistPattern=9", "RegistArea=0",
                  "[PAINT]", "RegistMonitor=1", "RegistPattern=8", "RegistArea=0",
                  "[IEXPLORE0]", "RegistMonitor=1", "RegistPattern=11", "RegistArea=1",
                  "RegistURL=http://example.com/", "SpecifyURL=1"});
}

TEST_F(PatternRenumbering, DeletingPatternNineOfElevenRenumbersMemoryAndFileAlike) {
  Start(TwelvePatterns());
  ASSERT_EQ(dialog.patterns.size(), 12u);

  const PatternDeletion outcome = DeleteUserPattern(dialog, registrations, store, 9);

  EXPECT_TRUE(outcome.deleted);
  EXPECT_TRUE(outcome.written);
  ASSERT_EQ(dialog.patterns.size(), 11u);
  EXPECT_EQ(dialog.patterns[9].name, u"Ten");
  EXPECT_EQ(dialog.patterns[10].name, u"Eleven");
  for (size_t i = 0; i < dialog.patterns.size(); ++i) EXPECT_EQ(dialog.patterns[i].number, static_cast<int>(i));
  // The data of 10 and 11 moved to 9 and 10; 11 is gone.
  EXPECT_EQ(Stored("Pattern9", "PatternName"), u"Ten");
  EXPECT_EQ(Stored("Pattern10", "PatternName"), u"Eleven");
  EXPECT_EQ(Stored("Pattern11", "PatternData"), u"<absent>");
  // Monitor 1 (on 10) now on 9, monitor 2 (on 9) back on None; the copies follow.
  EXPECT_EQ(Stored("Monitor1", "SetPattern"), u"9");
  EXPECT_EQ(Stored("Monitor2", "SetPattern"), u"0");
  EXPECT_EQ(*dialog.appliedPatterns.Applied(1), dialog.patterns[9]);
  EXPECT_EQ(*dialog.appliedPatterns.Applied(2), dialog.patterns[0]);
  EXPECT_EQ(dialog.appliedPatterns.ShownPosition(1), 9);
  EXPECT_EQ(dialog.appliedPatterns.ShownPosition(2), 0);
  EXPECT_EQ(outcome.changes.size(), 2u) << "both grid windows hold another pattern now";
  // Monitors not connected now move too.
  EXPECT_EQ(Stored("Monitor5", "SetPattern"), u"10");
  EXPECT_EQ(Stored("Monitor6", "SetPattern"), u"0");
  // Registrations on 11 store 10, those on 9 are gone, those below stay.
  EXPECT_EQ(AppPattern(u"NOTEPAD"), 10);
  EXPECT_EQ(Stored("NOTEPAD", "RegistPattern"), u"10");
  EXPECT_EQ(AppPattern(u"CALC"), -100);
  EXPECT_EQ(Stored("CALC", "RegistPattern"), u"<absent>");
  EXPECT_EQ(Stored("PAINT", "RegistPattern"), u"8");
  ASSERT_EQ(registrations.RegisteredUrls.size(), 1u);
  EXPECT_EQ(registrations.RegisteredUrls[0].pattern, 10);
  EXPECT_EQ(Stored("IEXPLORE0", "RegistPattern"), u"10");
}

// Monitor 1 (on 10) goes away and keeps its applied pattern in memory; a pattern is deleted
// while it is away; when it is back, memory and file hold the same, renumbered pattern for it,
// and its registration (NOTEPAD, on 11) follows the list as well.
TEST_F(PatternRenumbering, AMonitorAwayDuringADeletionComesBackOnTheRenumberedPattern) {
  struct Case {
    int deleted;
    int appliedAfter;  // position of monitor 1's pattern after the deletion
  };
  for (const Case& c : {Case{8, 9}, Case{9, 9}, Case{10, 0}}) {
    SCOPED_TRACE(c.deleted);
    dialog = {};
    registrations = {};
    Start(TwelvePatterns());
    SetMonitors({2});
    RunDisplayChangeSequence(dialog, services);
    ASSERT_EQ(dialog.appliedPatterns.AppliedNumber(1), 10) << "kept in memory while away";

    ASSERT_TRUE(DeleteUserPattern(dialog, registrations, store, c.deleted).written);
    SetMonitors({1, 2});
    RunDisplayChangeSequence(dialog, services);

    EXPECT_EQ(Stored("Monitor1", "SetPattern"), DecimalText(c.appliedAfter));
    ASSERT_NE(dialog.appliedPatterns.Applied(1), nullptr);
    EXPECT_EQ(*dialog.appliedPatterns.Applied(1), dialog.patterns[static_cast<size_t>(c.appliedAfter)]);
    EXPECT_EQ(AppPattern(u"NOTEPAD"), 10);
    EXPECT_EQ(Stored("NOTEPAD", "RegistPattern"), u"10");
  }
}

TEST_F(PatternRenumbering, AMonitorAwayDuringASaveComesBackWithTheNewData) {
  Start(TwelvePatterns());
  SetMonitors({2});
  RunDisplayChangeSequence(dialog, services);
  const Divider line{480, 0, 480, 1080, kDividerWhite, kPenSolid};
  ASSERT_EQ(SavePatternOver(dialog, registrations, store, 10, {line}, 1920, 1080), PatternSave::Saved);

  SetMonitors({1, 2});
  RunDisplayChangeSequence(dialog, services);
  ASSERT_EQ(dialog.appliedPatterns.AppliedNumber(1), 10);
  EXPECT_EQ(dialog.appliedPatterns.Applied(1)->data, u"(0.250,0.000,0.250,1.000)");
}

TEST_F(PatternRenumbering, DeletionIsOneReplacementAndAFailedOneLeavesTheFileWhole) {
  Start(TwelvePatterns());
  files.replacements = 0;
  files.failWrites = true;

  const PatternDeletion outcome = DeleteUserPattern(dialog, registrations, store, 9);

  EXPECT_TRUE(outcome.deleted);
  EXPECT_FALSE(outcome.written) << "message 114";
  EXPECT_EQ(dialog.patterns.size(), 11u) << "memory is complete in any case";
  EXPECT_EQ(Stored("Pattern9", "PatternName"), u"Nine");
  EXPECT_EQ(Stored("Monitor1", "SetPattern"), u"10");
  EXPECT_EQ(Stored("NOTEPAD", "RegistPattern"), u"11");

  files.failWrites = false;
  DeleteUserPattern(dialog, registrations, store, 8);
  EXPECT_EQ(files.replacements, 1);
}

TEST_F(PatternRenumbering, AHandEditedLineWithANulDoesNotStopADeletion) {
  using namespace std::string_literals;
  Start("[Pattern8]\r\nPatternName=Eight\r\nPatternData=(0.250,0.000,0.250,1.000)\r\n"
        "[Pattern9]\r\nPatternName=Nine\r\nPatternData=(0.300,0.000,0.300,1.000)\r\nNote=a\0b\r\n"
        "[Pattern10]\r\nPatternName=Ten\r\nPatternData=(0.400,0.000,0.400,1.000)\r\n"s);
  ASSERT_EQ(dialog.patterns.size(), 11u);

  const PatternDeletion outcome = DeleteUserPattern(dialog, registrations, store, 8);

  EXPECT_TRUE(outcome.written) << "no message 114";
  EXPECT_EQ(Stored("Pattern8", "PatternName"), u"Nine");
  EXPECT_EQ(Stored("Pattern8", "Note"), u"a\0b"s);
  EXPECT_EQ(Stored("Pattern9", "PatternName"), u"Ten");
  EXPECT_EQ(Stored("Pattern10", "PatternName"), u"<absent>");
  ASSERT_EQ(dialog.patterns.size(), 10u);
  EXPECT_EQ(dialog.patterns[8].name, u"Nine");
  EXPECT_EQ(dialog.patterns[9].name, u"Ten");
}

TEST_F(PatternRenumbering, OnlyUserPatternsCanBeDeleted) {
  Start(TwelvePatterns());
  for (const int position : {-1, 0, 7, 12, 13}) {
    EXPECT_FALSE(DeleteUserPattern(dialog, registrations, store, position).deleted) << position;
  }
  EXPECT_EQ(dialog.patterns.size(), 12u);
}

TEST_F(PatternRenumbering, AGapBetweenStoredPatternsIsClosedAtLoadWithTheReferencesMovedAlong) {
  Start(IniText({"[Pattern8]", "PatternName=Eight", "PatternData=(0.250,0.000,0.250,1.000)",
                 "[Pattern9]", "PatternName=Broken", "PatternData=(0.20,0.10,0.80,0.90)",
                 "[Pattern10]", "PatternName=Ten", "PatternData=(0.400,0.000,0.400,1.000)",
                 "[Pattern11]", "PatternName=Eleven", kFour,
                 "[Monitor1]", "SetPattern=10", "[Monitor2]", "SetPattern=9", "[Monitor7]", "SetPattern=11",
                 "[NOTEPAD]", "RegistMonitor=1", "RegistPattern=11", "RegistArea=2",
                 "[CALC]", "RegistMonitor=2", "RegistPattern=9", "RegistArea=0"}));

  ASSERT_EQ(dialog.patterns.size(), 11u);
  EXPECT_EQ(dialog.patterns[9].name, u"Ten");
  EXPECT_EQ(Stored("Pattern9", "PatternName"), u"Ten");
  EXPECT_EQ(Stored("Pattern10", "PatternName"), u"Eleven");
  EXPECT_EQ(Stored("Pattern11", "PatternName"), u"Broken") << "kept behind the usable ones";
  EXPECT_EQ(Stored("Pattern12", "PatternName"), u"<absent>");
  EXPECT_EQ(Stored("Monitor1", "SetPattern"), u"9");
  EXPECT_EQ(dialog.appliedPatterns.Applied(1)->name, u"Ten") << "the monitor keeps the pattern it had";
  EXPECT_EQ(Stored("Monitor2", "SetPattern"), u"0") << "its pattern could not be used";
  EXPECT_EQ(Stored("Monitor7", "SetPattern"), u"10");
  EXPECT_EQ(AppPattern(u"NOTEPAD"), 10);
  EXPECT_EQ(Stored("CALC", "RegistPattern"), u"-1") << "no longer on another pattern";

  // "Save as" now writes the next section instead of over the last pattern's.
  Divider line{960, 0, 960, 1080, kDividerWhite, kPenSolid};
  ASSERT_EQ(SavePatternAs(dialog, store, {line}, 1920, 1080, u"New"), PatternSave::Saved);
  EXPECT_EQ(Stored("Pattern11", "PatternName"), u"New");
  EXPECT_EQ(Stored("Pattern10", "PatternName"), u"Eleven");
}

TEST_F(PatternRenumbering, AGapThatCannotBeClosedIsReportedAndTheFileReadAsItStands) {
  WriteRaw(store.activeFile, IniText({"[Pattern8]", "PatternName=Broken", "PatternData=",
                                      "[Pattern9]", "PatternName=Nine", "PatternData=(0.300,0.000,0.300,1.000)"}));
  SetMonitors({1});
  files.failWrites = true;
  const StartupOutcome outcome = RunStartupSequence(dialog, services);
  EXPECT_TRUE(outcome.renumberingSaveFailed) << "message 114";
  ASSERT_EQ(dialog.patterns.size(), 9u);
  EXPECT_EQ(dialog.patterns[8].name, u"Nine");
  EXPECT_EQ(Stored("Pattern8", "PatternName"), u"Broken");
}

TEST_F(PatternRenumbering, AFileWithoutGapsIsNotRewrittenAtLoad) {
  WriteRaw(store.activeFile, TwelvePatterns());
  SetMonitors({1, 2});
  files.replacements = 0;
  EXPECT_FALSE(RunStartupSequence(dialog, services).renumberingSaveFailed);
  EXPECT_EQ(files.replacements, 0);
}

TEST_F(PatternRenumbering, SaveAsAddsTheNextPatternAndRefusesWhatWouldBeLost) {
  Start(TwelvePatterns());
  const Divider line{960, 0, 960, 1080, kDividerWhite, kPenSolid};

  EXPECT_EQ(SavePatternAs(dialog, store, {}, 1920, 1080, u"Empty"), PatternSave::Failed) << "no dividers";
  EXPECT_EQ(Stored("Pattern12", "PatternName"), u"<absent>");

  files.failWrites = true;
  EXPECT_EQ(SavePatternAs(dialog, store, {line}, 1920, 1080, u"New"), PatternSave::Failed);
  EXPECT_EQ(dialog.patterns.size(), 12u);
  files.failWrites = false;

  files.replacements = 0;
  ASSERT_EQ(SavePatternAs(dialog, store, {line}, 1920, 1080, u"New"), PatternSave::Saved);
  EXPECT_EQ(files.replacements, 1) << "name and data in one replacement";
  ASSERT_EQ(dialog.patterns.size(), 13u);
  EXPECT_EQ(dialog.patterns[12], (Pattern{12, u"(0.500,0.000,0.500,1.000)", u"New"}));
  EXPECT_EQ(Stored("Pattern12", "PatternData"), u"(0.500,0.000,0.500,1.000)");
  EXPECT_EQ(SavePatternAs(dialog, store, {line}, 1920, 1080, u"Full"), PatternSave::Failed) << "13 patterns";
}

TEST_F(PatternRenumbering, SaveReplacesTheDataAndDropsThatPatternsRegistrationsInOneWrite) {
  Start(TwelvePatterns());
  const Divider line{480, 0, 480, 1080, kDividerWhite, kPenSolid};

  EXPECT_EQ(SavePatternOver(dialog, registrations, store, 11, {}, 1920, 1080), PatternSave::Failed) << "empty";
  EXPECT_EQ(Stored("Pattern11", "PatternData"), Utf8ToUtf16(kFour).substr(12));

  files.failWrites = true;
  EXPECT_EQ(SavePatternOver(dialog, registrations, store, 11, {line}, 1920, 1080), PatternSave::Failed);
  EXPECT_EQ(AppPattern(u"NOTEPAD"), 11) << "memory stays as it was";
  EXPECT_EQ(registrations.RegisteredUrls.size(), 1u);
  files.failWrites = false;

  files.replacements = 0;
  ASSERT_EQ(SavePatternOver(dialog, registrations, store, 10, {line}, 1920, 1080), PatternSave::Saved);
  EXPECT_EQ(files.replacements, 1);
  EXPECT_EQ(dialog.patterns[10].data, u"(0.250,0.000,0.250,1.000)");
  EXPECT_EQ(dialog.patterns[10].name, u"Ten");
  EXPECT_EQ(dialog.appliedPatterns.Applied(1)->data, u"(0.250,0.000,0.250,1.000)") << "monitor 1 applies 10";
  ASSERT_EQ(SavePatternOver(dialog, registrations, store, 11, {line}, 1920, 1080), PatternSave::Saved);
  EXPECT_EQ(AppPattern(u"NOTEPAD"), -100);
  EXPECT_TRUE(registrations.RegisteredUrls.empty());
  EXPECT_EQ(Stored("NOTEPAD", "RegistPattern"), u"<absent>");
  EXPECT_EQ(Stored("PAINT", "RegistPattern"), u"8");
}

}  // namespace
}  // namespace quadrelle

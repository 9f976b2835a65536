/*
 * Tests saving the whole running state, both directly and when the save timer expires. SetUp
 * builds a state with two monitors, two added patterns and four registrations; the tests save it
 * and read the file back by key or through the loaders. A save replaces the file once, leaves
 * unrelated content alone, and on failure keeps the old file. The timer path depends on
 * dialog.savePending, which a successful save clears.
 */
#include <gtest/gtest.h>

#include "settings/sequence_fixture.h"
#include "settings/configuration_loader.h"
#include "settings/registered_software_loader.h"
#include "settings/save_all.h"

namespace quadrelle {
namespace {

using testing::IniText;

class SaveAll : public ::testing::Test, public testing::SequenceFixture {
 protected:
  void SetUp() override {
    dialog.monitorCount = 2;
    dialog.monitorSlots[0].deviceName = "\\\\.\\DISPLAY1";
    // The second slot is display 3, and its section is Monitor3: sections follow the display
    // number, not the slot.
    dialog.monitorSlots[1].deviceName = "\\\\.\\DISPLAY3";
    const ConfigurationLoader loader(store, registry);
    loader.LoadPatternList(dialog, {u"Pattern", u"None"});
    // Patterns 8 and 9 have to be in the list before Apply is handed it below, since monitor 1
    // gets pattern 9.
    dialog.patterns.push_back({8, u"(0.250,0.000,0.250,1.000)", u"Narrow"});
    dialog.patterns.push_back({9, u"(null)", u""});
    dialog.appliedPatterns.Apply(1, dialog.patterns, 9);
    dialog.appliedPatterns.Apply(3, dialog.patterns, 2);
    dialog.hideHintMessage = true;
    // Browser indexes 0 to 2 are spread over both lists, with the whole browser in the middle as
    // 1. A section's number must therefore come from browserIndex, not from a position in either
    // list.
    registrations.RegisteredApps = {{u"NOTEPAD", 1, 0, 9, -1}, {u"IEXPLORE", 3, 1, 2, 1}};
    registrations.RegisteredUrls = {{u"http://a/", 1, 1, 9, 0, true}, {u"http://b/", 3, 0, 2, 2, false}};
  }
};

TEST_F(SaveAll, WritesEverythingInOneReplacementOfTheFile) {
  ASSERT_TRUE(SaveAllSettings(dialog, store, registrations));

  EXPECT_EQ(files.replacements, 1);
  const std::u16string& file = store.activeFile;
  EXPECT_EQ(Value(file, u"Monitor1", u"SetPattern"), u"9");
  EXPECT_EQ(Value(file, u"Monitor3", u"SetPattern"), u"2");
  EXPECT_EQ(Value(file, u"Pattern8", u"PatternData"), u"(0.250,0.000,0.250,1.000)");
  EXPECT_EQ(Value(file, u"Pattern8", u"PatternName"), u"Narrow");
  EXPECT_EQ(Value(file, u"Pattern9", u"PatternData"), u"(null)");
  EXPECT_EQ(Value(file, u"Pattern9", u"PatternName"), u"");
  EXPECT_FALSE(HasSection(file, u"Pattern7")) << "built-in patterns are never stored";
  EXPECT_EQ(Value(file, u"NOTEPAD", u"RegistMonitor"), u"1");
  EXPECT_EQ(Value(file, u"NOTEPAD", u"RegistPattern"), u"9");
  EXPECT_EQ(Value(file, u"NOTEPAD", u"RegistArea"), u"0");
  EXPECT_EQ(Value(file, u"NOTEPAD", u"RegistURL"), u"");
  EXPECT_EQ(Value(file, u"NOTEPAD", u"SpecifyURL"), u"0");
  EXPECT_EQ(Value(file, u"IEXPLORE1", u"RegistMonitor"), u"3");
  EXPECT_EQ(Value(file, u"IEXPLORE1", u"RegistURL"), u"");
  EXPECT_EQ(Value(file, u"IEXPLORE0", u"RegistURL"), u"http://a/");
  EXPECT_EQ(Value(file, u"IEXPLORE0", u"SpecifyURL"), u"1");
  EXPECT_EQ(Value(file, u"IEXPLORE2", u"RegistURL"), u"http://b/");
  EXPECT_EQ(Value(file, u"IEXPLORE2", u"SpecifyURL"), u"0");
  EXPECT_EQ(Value(file, u"Option", u"IsHideMessage"), u"1");
}

TEST_F(SaveAll, WhatItWritesLoadsBackTheSame) {
  ASSERT_TRUE(SaveAllSettings(dialog, store, registrations));
  RunningState loaded;
  // The fresh state gets the same monitors first; patterns, applied patterns, options and
  // registrations are then loaded into it.
  loaded.monitorCount = dialog.monitorCount;
  loaded.monitorSlots = dialog.monitorSlots;
  CGlobalVariable reloaded;
  const ConfigurationLoader loader(store, registry);
  loader.LoadPatternList(loaded, {u"Pattern", u"None"});
  loader.LoadAppliedPatterns(loaded);
  loader.LoadOptions(loaded);
  LoadRegisteredSoftware(loaded, store, reloaded);

  EXPECT_EQ(loaded.patterns, dialog.patterns);
  EXPECT_EQ(loaded.appliedPatterns.AppliedByMonitor(), dialog.appliedPatterns.AppliedByMonitor());
  EXPECT_TRUE(loaded.hideHintMessage);
  EXPECT_EQ(reloaded.RegisteredUrls.size(), 2u);
  EXPECT_EQ(reloaded.RegisteredApps.size(), 2u);
  EXPECT_EQ(store.browserSectionCount, 3);
}

// Monitor7 is not one of the two monitors and OLDAPP has no record, yet both stay. A save sets
// keys without clearing out sections, so dropping a registration's section takes a separate
// removal.
TEST_F(SaveAll, KeepsKeysAndSectionsItDoesNotWrite) {
  WriteRaw(store.activeFile, IniText({"; kept comment", "[Monitor7]", "SetPattern=4", "[OLDAPP]", "RegistMonitor=5"}));
  ASSERT_TRUE(SaveAllSettings(dialog, store, registrations));
  EXPECT_EQ(Value(store.activeFile, u"Monitor7", u"SetPattern"), u"4");
  EXPECT_EQ(Value(store.activeFile, u"OLDAPP", u"RegistMonitor"), u"5");
}

TEST_F(SaveAll, AFailedWriteIsReportedAndLeavesTheOldFile) {
  WriteRaw(store.activeFile, IniText({"[Monitor1]", "SetPattern=4"}));
  files.failWrites = true;
  EXPECT_FALSE(SaveAllSettings(dialog, store, registrations));
  files.failWrites = false;
  EXPECT_EQ(Value(store.activeFile, u"Monitor1", u"SetPattern"), u"4");
  EXPECT_FALSE(HasSection(store.activeFile, u"NOTEPAD"));
}

TEST_F(SaveAll, AValueTheFileCannotHoldFailsTheSaveAndWritesNothingOfIt) {
  WriteRaw(store.activeFile, IniText({"[Monitor1]", "SetPattern=4"}));
  // The line break would end the RegistURL line and turn [Monitor1] into a header. The other
  // records are valid, but they must stay out of the file along with this one.
  registrations.RegisteredUrls.push_back({u"http://x/\r\n[Monitor1]", 1, 0, 0, 3, true});
  EXPECT_FALSE(SaveAllSettings(dialog, store, registrations));
  // The save is whole or nothing: a file with some of it would hold renumbered sections beside
  // old ones.
  EXPECT_EQ(Value(store.activeFile, u"Monitor1", u"SetPattern"), u"4");
  EXPECT_FALSE(HasSection(store.activeFile, u"NOTEPAD"));
  EXPECT_EQ(Value(store.activeFile, u"IEXPLORE3", u"RegistURL"), u"<absent>");
}

TEST_F(SaveAll, SaveTimerSavesOnlyWhilePendingAndKeepsAFailedSavePending) {
  EXPECT_EQ(OnSaveTimerExpired(dialog, store, registrations), SaveTimerOutcome::NothingDue);
  EXPECT_EQ(files.replacements, 0);

  dialog.savePending = true;
  files.failWrites = true;
  EXPECT_EQ(OnSaveTimerExpired(dialog, store, registrations), SaveTimerOutcome::Failed);
  EXPECT_TRUE(dialog.savePending) << "the next change's timer tries again";

  files.failWrites = false;
  EXPECT_EQ(OnSaveTimerExpired(dialog, store, registrations), SaveTimerOutcome::Saved);
  EXPECT_FALSE(dialog.savePending);
  EXPECT_EQ(Value(store.activeFile, u"NOTEPAD", u"RegistPattern"), u"9");
  EXPECT_EQ(OnSaveTimerExpired(dialog, store, registrations), SaveTimerOutcome::NothingDue);
  // Of the four timer calls only the successful one replaces the file; the failed attempt is not
  // counted.
  EXPECT_EQ(files.replacements, 1);
}

}  // namespace
}  // namespace quadrelle

#include <gtest/gtest.h>

#include <functional>

#include "settings/sequence_fixture.h"
#include "registration/registration_printers.h"
#include "settings/display_change_sequence.h"
#include "settings/save_all.h"
#include "settings/startup_sequence.h"

namespace quadrelle {
namespace {

using RegAppList = CGlobalVariable::RegAppList;
using RegUrlList = CGlobalVariable::RegUrlList;
using testing::IniText;

class StartupSequence : public ::testing::Test, public testing::SequenceFixture {
 protected:
  void SetUp() override { SetMonitors({1, 2}); }
  StartupOutcome Start() { return RunStartupSequence(dialog, services); }

  void AddLegacyRegistrySettings() {
    registry.SetDword(kLegacyKey + u"\\Monitor\\1", u"SetPattern", 8);
    registry.SetDword(kLegacyKey + u"\\Monitor\\2", u"SetPattern", 3);
    registry.SetString(kLegacyKey + u"\\Pattern\\8", u"PatternData", u"(0.30,0.00,0.30,1.00)");
    registry.SetString(kLegacyKey + u"\\Pattern\\8", u"PatternName", u"Old");
    registry.SetDword(kLegacyKey + u"\\Option", u"IsShowMessage", 1);
  }
  const std::string kSetingsIni = IniText({"[Monitor1]", "SetPattern=8", "[Pattern8]", "PatternData=(0.4,0,0.4,1)",
                                           "PatternName=Legacy", "[Option]", "IsHideMessage=1", "[RegistApplication]",
                                           "ApplicationName=NOTEPAD", "[NOTEPAD]", "Monitor=2", "RectNumber=0",
                                           "[URL]", "URL0=http://intranet/", "[URL:http://intranet/]", "Monitor=1",
                                           "RectNumber=1", "SpecifyURL=1"});
};

TEST_F(StartupSequence, FirstStartGivesEveryMonitorTwoAreasAndStoresThemInOneWrite) {
  system.monitors.clear();
  system.AddMonitor(0, 0, 1920, 1080, u"\\\\.\\DISPLAY1");
  system.AddMonitor(1920, 0, 1080, 1920, u"\\\\.\\DISPLAY2");  // turned on its side
  const StartupOutcome outcome = Start();

  EXPECT_TRUE(outcome.monitorsListed);
  EXPECT_TRUE(outcome.firstStart);
  EXPECT_FALSE(outcome.migrationSaveFailed);
  EXPECT_EQ(outcome.monitorComboTexts, (std::vector<std::u16string>{u"Monitor1", u"Monitor2"}));
  EXPECT_EQ(dialog.patterns.size(), 8u);
  EXPECT_EQ(AppliedPosition(1), 1) << "two columns";
  EXPECT_EQ(AppliedPosition(2), 2) << "two rows on the portrait monitor";
  EXPECT_EQ(dialog.appliedPatterns.AppliedNumber(2), 2);
  EXPECT_EQ(dialog.previousMonitorCount, 2);
  EXPECT_FALSE(dialog.savePending);
  EXPECT_FALSE(dialog.isRemoteSession);
  EXPECT_EQ(store.activeFile, store.localFile);
  EXPECT_EQ(files.replacements, 1);
  EXPECT_EQ(store.ReadSetPattern(store.localFile, 1), 1);
  EXPECT_EQ(store.ReadSetPattern(store.localFile, 2), 2);

  // The next start finds the file and keeps what it says.
  RunningState next;
  EXPECT_FALSE(RunStartupSequence(next, services).firstStart);
  EXPECT_EQ(next.appliedPatterns.AppliedNumber(2), 2);
  EXPECT_EQ(files.replacements, 1);
}

TEST(StartupSequenceFirstStart, AnySettingsOfTheUserMakeItNoFirstStart) {
  struct Session : testing::SequenceFixture {
    Session() { SetMonitors({1, 2}); }
  };
  const struct {
    const char* what;
    std::function<void(Session&)> prepare;
    int monitor2Pattern;
  } cases[] = {
      {"a Config.ini with \"None\" everywhere",
       [](Session& s) { s.WriteRaw(s.store.localFile, IniText({"[Monitor1]", "SetPattern=0", "[Monitor2]", "SetPattern=0"})); },
       0},
      {"an empty Config.ini", [](Session& s) { s.WriteRaw(s.store.localFile, ""); }, 0},
      {"only the remote sessions' file", [](Session& s) { s.WriteRaw(s.store.remoteFile, ""); }, 0},
      {"an older version's Setings.ini", [](Session& s) { s.WriteRaw(s.store.legacyFile, ""); }, 0},
      {"an older version's registry key",
       [](Session& s) { s.registry.SetDword(s.kLegacyKey + u"\\Monitor\\2", u"SetPattern", 3); }, 3},
  };
  for (const auto& c : cases) {
    Session session;
    c.prepare(session);
    const StartupOutcome outcome = RunStartupSequence(session.dialog, session.services);
    EXPECT_FALSE(outcome.firstStart) << c.what;
    EXPECT_EQ(session.dialog.appliedPatterns.AppliedNumber(1), 0) << c.what;
    EXPECT_EQ(session.dialog.appliedPatterns.AppliedNumber(2), c.monitor2Pattern) << c.what;
  }
}

TEST_F(StartupSequence, RemovesWhatEndedWritesLeftBesideTheConfigurationFiles) {
  const std::string kept = IniText({"[Monitor1]", "SetPattern=3"});
  WriteRaw(store.localFile, kept);
  WriteRaw(store.localFile + u".123.tmp", "[Monitor1]\r\nSetPat");
  WriteRaw(store.remoteFile + u".4567.tmp", "");
  WriteRaw(store.legacyFile + u".8.tmp", "not a file this program writes");
  WriteRaw(folder.File16("Notes.txt.9.tmp"), "the user's");

  ASSERT_TRUE(Start().monitorsListed);

  EXPECT_FALSE(store.FileExists(store.localFile + u".123.tmp"));
  EXPECT_FALSE(store.FileExists(store.remoteFile + u".4567.tmp"));
  EXPECT_TRUE(store.FileExists(store.legacyFile + u".8.tmp"));
  EXPECT_TRUE(store.FileExists(folder.File16("Notes.txt.9.tmp")));
  EXPECT_EQ(AppliedPosition(1), 3);
  EXPECT_EQ(files.ReadAll(store.localFile), kept);
}

TEST_F(StartupSequence, NoMonitorListedLoadsNothing) {
  system.monitors.clear();
  WriteRaw(store.localFile, IniText({"[Pattern8]", "PatternData=(0.5,0,0.5,1)"}));
  const StartupOutcome outcome = Start();
  EXPECT_FALSE(outcome.monitorsListed);
  EXPECT_TRUE(dialog.patterns.empty());
  EXPECT_EQ(files.replacements, 0);
}

TEST_F(StartupSequence, FirstRemoteSessionCarriesEveryRegistrationOverIntoTheRemoteFile) {
  system.remoteSession = true;
  WriteRaw(store.localFile, IniText({"[Monitor2]", "SetPattern=8", "[Pattern8]", "PatternData=(0.5,0,0.5,1)",
                                     "PatternName=Mine", "[NOTEPAD]", "RegistMonitor=2", "RegistPattern=8",
                                     "RegistArea=1", "[CALC]", "RegistMonitor=3", "RegistPattern=0", "RegistArea=0",
                                     "[Monitor3]", "SetPattern=1"}));
  Start();
  EXPECT_EQ(AppNames(), (std::vector<std::u16string>{u"CALC", u"NOTEPAD"})) << "monitor 3's registration waits";
  ASSERT_EQ(OnSaveTimerExpired(dialog, store, registrations), SaveTimerOutcome::Saved);
  EXPECT_EQ(Value(store.remoteFile, u"CALC", u"RegistMonitor"), u"3");
  EXPECT_EQ(Value(store.remoteFile, u"Option", u"ResetOnMonitorLost"), u"<absent>");
}

// The remote file starts as a copy of Config.ini's settings: an absent monitor's applied pattern
// goes over with its registrations, and the monitor gets it when it comes in that session.
TEST_F(StartupSequence, FirstRemoteSessionCarriesAnAbsentMonitorsPatternOverIntoTheRemoteFile) {
  system.remoteSession = true;
  WriteRaw(store.localFile, IniText({"[Monitor2]", "SetPattern=8", "[Pattern8]", "PatternData=(0.5,0,0.5,1)",
                                     "PatternName=Mine", "[Monitor3]", "SetPattern=8", "[CALC]", "RegistMonitor=3",
                                     "RegistPattern=8", "RegistArea=0"}));
  Start();
  ASSERT_EQ(OnSaveTimerExpired(dialog, store, registrations), SaveTimerOutcome::Saved);
  EXPECT_EQ(Value(store.remoteFile, u"Monitor3", u"SetPattern"), u"8");
  EXPECT_EQ(Value(store.remoteFile, u"Monitor2", u"SetPattern"), u"8");
  EXPECT_EQ(Value(store.remoteFile, u"Monitor1", u"SetPattern"), u"0");

  SetMonitors({1, 2, 3});
  RunDisplayChangeSequence(dialog, services);
  EXPECT_EQ(AppliedPosition(3), 8);
  EXPECT_EQ(dialog.appliedPatterns.AppliedNumber(3), 8);
}

TEST_F(StartupSequence, FirstRemoteSessionLoadsConfigIniAndSavesTheRemoteFileOnTheNextChange) {
  system.remoteSession = true;
  WriteRaw(store.localFile, IniText({"[Monitor2]", "SetPattern=8", "[Pattern8]", "PatternData=(0.5,0,0.5,1)",
                                     "PatternName=Mine", "[NOTEPAD]", "RegistMonitor=2", "RegistPattern=8",
                                     "RegistArea=1", "[CALC]", "RegistMonitor=3", "RegistPattern=0", "RegistArea=0",
                                     "[Monitor3]", "SetPattern=1", "[Option]", "ResetOnMonitorLost=1"}));

  Start();

  EXPECT_TRUE(dialog.isRemoteSession);
  EXPECT_EQ(store.activeFile, store.remoteFile);
  EXPECT_EQ(AppliedPosition(2), 8);
  EXPECT_EQ(AppNames(), (std::vector<std::u16string>{u"NOTEPAD"})) << "monitor 3 is absent";
  EXPECT_TRUE(dialog.savePending);
  EXPECT_EQ(files.replacements, 0);
  EXPECT_TRUE(HasSection(store.localFile, u"CALC")) << "the other kind's file is not changed";

  ASSERT_EQ(OnSaveTimerExpired(dialog, store, registrations), SaveTimerOutcome::Saved);
  EXPECT_EQ(Value(store.remoteFile, u"Monitor2", u"SetPattern"), u"8");
  EXPECT_EQ(Value(store.remoteFile, u"Pattern8", u"PatternName"), u"Mine");
  EXPECT_EQ(Value(store.remoteFile, u"NOTEPAD", u"RegistArea"), u"1");
  EXPECT_FALSE(HasSection(store.remoteFile, u"CALC"));
  EXPECT_EQ(Value(store.remoteFile, u"Option", u"ResetOnMonitorLost"), u"1") << "the choice goes along";
  EXPECT_FALSE(dialog.savePending);
}

TEST_F(StartupSequence, SetingsIniIsCarriedOverIntoConfigIniAndDeleted) {
  WriteRaw(store.legacyFile, kSetingsIni);

  Start();

  EXPECT_EQ(AppliedPosition(1), 8);
  EXPECT_EQ(dialog.patterns.at(8).name, u"Legacy");
  EXPECT_TRUE(dialog.hideHintMessage);
  EXPECT_EQ(store.RegisteredAppNames, (std::vector<std::u16string>{u"NOTEPAD", u"IEXPLORE"}));
  EXPECT_FALSE(store.FileExists(store.legacyFile));
  EXPECT_EQ(Value(store.localFile, u"Monitor1", u"SetPattern"), u"8");
  EXPECT_EQ(Value(store.localFile, u"Pattern8", u"PatternData"), u"(0.4,0,0.4,1)");
  EXPECT_EQ(Value(store.localFile, u"NOTEPAD", u"RegistMonitor"), u"2");
  EXPECT_EQ(Value(store.localFile, u"NOTEPAD", u"RegistPattern"), u"0") << "monitor 2's pattern in Setings.ini";
  EXPECT_EQ(Value(store.localFile, u"IEXPLORE0", u"RegistURL"), u"http://intranet/");
  EXPECT_EQ(Value(store.localFile, u"IEXPLORE0", u"RegistPattern"), u"8");
  EXPECT_EQ(Value(store.localFile, u"IEXPLORE0", u"SpecifyURL"), u"1");
  EXPECT_EQ(store.browserSectionCount, 1);
  EXPECT_FALSE(dialog.savePending);
}

TEST_F(StartupSequence, RegistrySettingsAreCarriedOverAndTheKeyIsRemoved) {
  AddLegacyRegistrySettings();
  registry.AddKey(u"Software\\Ombrel\\AnotherProduct");

  Start();

  EXPECT_EQ(AppliedPosition(1), 8);
  EXPECT_EQ(AppliedPosition(2), 3);
  ASSERT_EQ(dialog.patterns.size(), 9u);
  EXPECT_EQ(dialog.patterns[8].name, u"Old");
  EXPECT_TRUE(dialog.hideHintMessage);
  EXPECT_FALSE(registry.HasKey(kLegacyKey));
  EXPECT_TRUE(registry.HasKey(u"Software\\Ombrel\\AnotherProduct")) << "the maker key keeps another product";
  EXPECT_EQ(files.replacements, 1) << "one full save";
  EXPECT_EQ(Value(store.localFile, u"Monitor2", u"SetPattern"), u"3");
  EXPECT_EQ(Value(store.localFile, u"Pattern8", u"PatternData"), u"(0.30,0.00,0.30,1.00)");
  EXPECT_EQ(Value(store.localFile, u"Option", u"IsHideMessage"), u"1");
}

TEST_F(StartupSequence, RegistryKeyBesideAnExistingConfigIniIsRemovedWithoutReadingOrSaving) {
  AddLegacyRegistrySettings();
  WriteRaw(store.localFile, IniText({"[Monitor1]", "SetPattern=2"}));

  Start();

  EXPECT_TRUE(registry.reads.empty());
  EXPECT_FALSE(registry.HasKey(kLegacyKey));
  EXPECT_EQ(AppliedPosition(1), 2);
  EXPECT_EQ(files.replacements, 0);
}

TEST_F(StartupSequence, AFailedCarryOverSaveKeepsTheOlderSettingsForTheNextStart) {
  AddLegacyRegistrySettings();
  WriteRaw(store.legacyFile, kSetingsIni);
  files.failWrites = true;

  EXPECT_TRUE(Start().migrationSaveFailed);
  EXPECT_TRUE(store.FileExists(store.legacyFile));
  EXPECT_TRUE(registry.HasKey(kLegacyKey));

  files.failWrites = false;
  testing::SequenceFixture::registrations = {};
  dialog = {};
  EXPECT_FALSE(Start().migrationSaveFailed);
  EXPECT_FALSE(store.FileExists(store.legacyFile));
  EXPECT_FALSE(registry.HasKey(kLegacyKey));
  EXPECT_EQ(Value(store.localFile, u"Pattern8", u"PatternName"), u"Legacy");
}

TEST_F(StartupSequence, SetingsIniThatCannotBeDeletedIsNotImportedAgain) {
  WriteRaw(store.legacyFile, kSetingsIni);
  files.failDeletes = true;
  Start();
  ASSERT_TRUE(store.FileExists(store.legacyFile));
  ASSERT_TRUE(store.WritePatternName(store.localFile, 8, u"Renamed"));

  testing::SequenceFixture::registrations = {};
  dialog = {};
  Start();
  EXPECT_EQ(dialog.patterns.at(8).name, u"Renamed");
  EXPECT_EQ(Value(store.localFile, u"Pattern8", u"PatternName"), u"Renamed");
}

TEST_F(StartupSequence, RegistrationsOfAnAbsentMonitorStayInFileAndMemory) {
  const std::string text = IniText({"[Monitor3]", "SetPattern=1", "[NOTEPAD]", "RegistMonitor=3", "RegistPattern=1",
                                    "RegistArea=0", "[IEXPLORE0]", "RegistMonitor=3", "RegistPattern=1",
                                    "RegistArea=1", "RegistURL=http://a/", "[CALC]", "RegistMonitor=2",
                                    "RegistPattern=0", "RegistArea=0", "[Option]", "ResetOnMonitorLost=0"});
  WriteRaw(store.localFile, text);
  Start();
  EXPECT_EQ(AppNames(), (std::vector<std::u16string>{u"CALC", u"NOTEPAD"}));
  EXPECT_EQ(registrations.RegisteredUrls.size(), 1u);
  EXPECT_EQ(store.browserSectionCount, 1);
  EXPECT_EQ(files.replacements, 0);
  EXPECT_EQ(files.ReadAll(store.localFile), text);
}

TEST_F(StartupSequence, WithTheResetAskedForRegistrationsOfAnAbsentMonitorLeaveTheFileInOneReplacement) {
  WriteRaw(store.localFile, IniText({"[Monitor3]", "SetPattern=1", "[NOTEPAD]", "RegistMonitor=3", "RegistPattern=1",
                                     "RegistArea=0", "[IEXPLORE0]", "RegistMonitor=3", "RegistPattern=1",
                                     "RegistArea=1", "RegistURL=http://a/", "[IEXPLORE1]", "RegistMonitor=1",
                                     "RegistPattern=0", "RegistArea=0", "RegistURL=http://b/", "[CALC]",
                                     "RegistMonitor=2", "RegistPattern=0", "RegistArea=0", "[Option]",
                                     "ResetOnMonitorLost=1"}));

  Start();

  EXPECT_EQ(AppNames(), (std::vector<std::u16string>{u"CALC"}));
  EXPECT_EQ(registrations.RegisteredUrls, (std::vector<RegUrlList>{{u"http://b/", 1, 0, 0, 0, false}}));
  EXPECT_FALSE(HasSection(store.localFile, u"NOTEPAD"));
  EXPECT_FALSE(HasSection(store.localFile, u"Monitor3"));
  EXPECT_EQ(Value(store.localFile, u"IEXPLORE0", u"RegistURL"), u"http://b/");
  EXPECT_FALSE(HasSection(store.localFile, u"IEXPLORE1"));
  EXPECT_EQ(store.browserSectionCount, 1);
  EXPECT_FALSE(dialog.savePending);
  EXPECT_EQ(files.replacements, 1);
}

}  // namespace
}  // namespace quadrelle

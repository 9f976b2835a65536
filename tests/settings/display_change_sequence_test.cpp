/*
 * Plays monitors being unplugged, plugged in and listed without success, and switches between
 * local and remote sessions, against a program that has already started. The fixture writes a
 * configuration for two monitors and runs the start-up sequence; each test then alters the
 * simulated system, runs the display change sequence and looks at the dialog state, the
 * registrations and the files. The state carries over from one change to the next, so the order of
 * the changes within a test matters.
 */
#include <gtest/gtest.h>

#include "settings/sequence_fixture.h"
#include "registration/registration_printers.h"
#include "settings/display_change_sequence.h"
#include "settings/startup_sequence.h"

namespace quadrelle {
namespace {

using testing::IniText;

// `configuration` keeps the exact bytes written at the start, so that tests can show the file was
// not touched.
class DisplayChange : public ::testing::Test, public testing::SequenceFixture {
 protected:
  // The empty braces give a null pointer, so no Option section is written and the reset stays off.
  void SetUp() override { StartWith({}); }
  // Starts on monitors 1 and 2 with a configuration that has `option` as its last line.
  void StartWith(const char* const* option) {
    SetMonitors({1, 2});
    // IEXPLORE0 has a URL and becomes a URL record, while IEXPLORE1 has none and stands for the
    // whole browser. This gives two applications, NOTEPAD and IEXPLORE, one URL and two browser
    // sections. Monitor12 lies beyond the monitors whose sections a reset removes.
    std::string text = IniText({"[Monitor1]", "SetPattern=8", "[Monitor2]", "SetPattern=3", "[Pattern8]",
                                "PatternData=(0.5,0,0.5,1)", "PatternName=Local", "[NOTEPAD]", "RegistMonitor=2",
                                "RegistPattern=3", "RegistArea=1", "[IEXPLORE0]", "RegistMonitor=1", "RegistPattern=8",
                                "RegistArea=0", "RegistURL=http://a/", "SpecifyURL=1", "[IEXPLORE1]", "RegistMonitor=1",
                                "RegistPattern=8", "RegistArea=1", "[Monitor12]", "SetPattern=1"});
    if (option != nullptr) text += IniText({"[Option]", *option});
    WriteRaw(store.localFile, text);
    configuration = text;
    ASSERT_TRUE(RunStartupSequence(dialog, services).monitorsListed);
    ASSERT_EQ(registrations.RegisteredApps.size(), 2u);
    // From here on the counter shows replacements made by the display changes alone.
    files.replacements = 0;
  }
  DisplayChangeOutcome Change() { return RunDisplayChangeSequence(dialog, services); }

  std::string configuration;
};

// The reset a monitor going away used to cause, which "ResetOnMonitorLost"="1" keeps.
class DisplayChangeWithReset : public DisplayChange {
 protected:
  // StartWith takes a pointer to the line, so the line needs a named variable whose address can be
  // passed.
  void SetUp() override {
    static const char* const kReset = "ResetOnMonitorLost=1";
    StartWith(&kReset);
  }
};

TEST_F(DisplayChange, AMonitorGoingAwayDeletesNothingAndItsRegistrationsWaitForIt) {
  SetMonitors({2});
  const DisplayChangeOutcome outcome = Change();
  EXPECT_FALSE(outcome.monitorLost);
  EXPECT_EQ(files.replacements, 0);
  EXPECT_EQ(files.ReadAll(store.localFile), configuration);
  EXPECT_EQ(registrations.RegisteredApps.size(), 2u);
  EXPECT_EQ(registrations.RegisteredUrls.size(), 1u);
  EXPECT_EQ(store.browserSectionCount, 2);
  EXPECT_EQ(dialog.appliedPatterns.AppliedNumber(1), 8) << "the absent monitor's pattern stays in memory";
  EXPECT_EQ(dialog.appliedPatterns.AppliedNumber(2), 3);
  // The next change compares its monitor count with this one, so it has to follow the system even
  // when nothing is reset.
  EXPECT_EQ(dialog.previousMonitorCount, 1);

  SetMonitors({1, 2});
  Change();
  EXPECT_EQ(AppliedPosition(1), 8);
  EXPECT_EQ(AppliedPosition(2), 3);
  EXPECT_EQ(registrations.RegisteredApps.size(), 2u);
  EXPECT_EQ(files.replacements, 0);
  EXPECT_EQ(files.ReadAll(store.localFile), configuration);
}

TEST_F(DisplayChange, AMonitorAbsentAtStartUpGetsItsStoredPatternWhenItComes) {
  // An empty dialog and empty registrations stand for a new program start on the same file, this
  // time without monitor 2.
  dialog = {};
  registrations = {};
  SetMonitors({1});
  ASSERT_TRUE(RunStartupSequence(dialog, services).monitorsListed);
  EXPECT_EQ(AppNames(), (std::vector<std::u16string>{u"IEXPLORE", u"NOTEPAD"})) << "NOTEPAD of monitor 2 is kept";
  // Nothing is applied for the absent monitor yet; its stored pattern 3 comes into effect with the
  // change below.
  EXPECT_EQ(dialog.appliedPatterns.Applied(2), nullptr);
  EXPECT_EQ(files.ReadAll(store.localFile), configuration) << "nothing leaves the file at start-up";

  SetMonitors({1, 2});
  Change();
  EXPECT_EQ(AppliedPosition(2), 3);
  EXPECT_EQ(dialog.appliedPatterns.AppliedNumber(2), 3);
  EXPECT_EQ(files.replacements, 0);
}

TEST_F(DisplayChange, TheResetCanBeAskedForWhileTheProgramRuns) {
  // The option is added after start-up and still takes effect, so it has to be read from the file
  // when the displays change.
  WriteRaw(store.localFile, configuration + IniText({"[Option]", "ResetOnMonitorLost=1"}));
  SetMonitors({2});
  EXPECT_TRUE(Change().monitorLost);
  EXPECT_TRUE(registrations.RegisteredApps.empty());
}

TEST_F(DisplayChangeWithReset, UnpluggingAMonitorResetsPatternsAndRegistrationsInOneReplacement) {
  SetMonitors({2});

  const DisplayChangeOutcome outcome = Change();

  EXPECT_TRUE(outcome.monitorLost);
  EXPECT_FALSE(outcome.sessionChanged);
  // Patterns and registrations go in a single replacement, so a failure cannot leave the file with
  // only half of the reset.
  EXPECT_EQ(files.replacements, 1);
  const std::u16string& file = store.localFile;
  EXPECT_FALSE(HasSection(file, u"Monitor1"));
  // The remaining monitor falls back to pattern 0, while the section of the missing one
  // disappears.
  EXPECT_EQ(Value(file, u"Monitor2", u"SetPattern"), u"0");
  EXPECT_TRUE(HasSection(file, u"Monitor12")) << "only the sections of monitors 1 to 10 are removed";
  EXPECT_FALSE(HasSection(file, u"NOTEPAD"));
  EXPECT_FALSE(HasSection(file, u"IEXPLORE0"));
  EXPECT_FALSE(HasSection(file, u"IEXPLORE1"));
  EXPECT_EQ(Value(file, u"Pattern8", u"PatternName"), u"Local") << "the patterns stay";
  EXPECT_TRUE(registrations.RegisteredApps.empty());
  EXPECT_TRUE(registrations.RegisteredUrls.empty());
  EXPECT_EQ(store.browserSectionCount, 0);
  // The names stay on offer in the selection dialog although their registrations are gone.
  EXPECT_EQ(store.RegisteredAppNames, (std::vector<std::u16string>{u"NOTEPAD", u"IEXPLORE"}));
  EXPECT_EQ(dialog.appliedPatterns.AppliedByMonitor().size(), 1u);
  EXPECT_EQ(dialog.appliedPatterns.AppliedByMonitor().at(2).number, 0);
  EXPECT_EQ(AppliedPosition(2), 0);
  EXPECT_EQ(dialog.previousMonitorCount, 1);
}

TEST_F(DisplayChangeWithReset, AddingAMonitorChangesNothing) {
  SetMonitors({1, 2, 3});
  const DisplayChangeOutcome outcome = Change();
  EXPECT_FALSE(outcome.monitorLost);
  EXPECT_FALSE(outcome.sessionChanged);
  EXPECT_EQ(files.replacements, 0);
  EXPECT_EQ(registrations.RegisteredApps.size(), 2u);
  EXPECT_EQ(dialog.previousMonitorCount, 3);

  // The loss is measured against the count after the last change, 3, and not against the 2
  // monitors at start-up.
  SetMonitors({1, 2});
  EXPECT_TRUE(Change().monitorLost) << "going back from three to two loses a monitor";
}

TEST_F(DisplayChange, FailedListingChangesNothing) {
  // A failed listing must not pass for a loss of all monitors, so the counts and the registrations
  // keep their last values.
  system.listingSucceeds = false;
  const DisplayChangeOutcome outcome = Change();
  EXPECT_FALSE(outcome.monitorsListed);
  EXPECT_EQ(dialog.monitorCount, 2);
  EXPECT_EQ(dialog.previousMonitorCount, 2);
  EXPECT_EQ(registrations.RegisteredApps.size(), 2u);
  EXPECT_EQ(files.replacements, 0);
}

TEST_F(DisplayChangeWithReset, NewRemoteSessionLoadsTheLocalFileAndDefersTheFullSave) {
  system.remoteSession = true;
  SetMonitors({1});  // fewer monitors as well: the session change takes precedence

  const DisplayChangeOutcome outcome = Change();

  EXPECT_TRUE(outcome.sessionChanged);
  EXPECT_FALSE(outcome.monitorLost);
  // There is no remote file yet, so the values come from the local file while the remote one is
  // already active. The full save that would create it is left pending, which is why no
  // replacement is counted.
  EXPECT_EQ(store.activeFile, store.remoteFile);
  EXPECT_TRUE(dialog.savePending);
  // The eight patterns present without a file, plus Pattern8.
  EXPECT_EQ(dialog.patterns.size(), 9u);
  EXPECT_EQ(AppliedPosition(1), 8);
  EXPECT_EQ(dialog.appliedPatterns.ShownByMonitor().count(2), 0u) << "monitor 2 is gone";
  EXPECT_EQ(AppNames(), (std::vector<std::u16string>{u"IEXPLORE"})) << "NOTEPAD is on the absent monitor 2";
  EXPECT_EQ(registrations.RegisteredUrls.size(), 1u);
  EXPECT_EQ(files.replacements, 0);
  // NOTEPAD is dropped from memory only; the local file still holds it for the next local session.
  EXPECT_TRUE(HasSection(store.localFile, u"NOTEPAD"));
}

TEST_F(DisplayChange, BackToTheOwnFileOfASessionKindClearsThePendingSave) {
  system.remoteSession = true;
  Change();
  ASSERT_TRUE(dialog.savePending);
  // Written directly, in place of the pending save, so that the second remote session finds a file
  // of its own. Monitor 5 is not connected, which tests that its registration is kept.
  WriteRaw(store.remoteFile, IniText({"[Monitor1]", "SetPattern=1", "[CALC]", "RegistMonitor=5", "RegistPattern=0",
                                      "RegistArea=0"}));

  system.remoteSession = false;
  Change();
  // A pending save left over from the remote session would otherwise be carried out while the
  // local file is active.
  EXPECT_FALSE(dialog.savePending);
  EXPECT_EQ(store.activeFile, store.localFile);
  EXPECT_EQ(AppliedPosition(1), 8);

  system.remoteSession = true;
  Change();
  EXPECT_FALSE(dialog.savePending) << "the remote file exists now";
  EXPECT_EQ(AppliedPosition(1), 1);
  EXPECT_EQ(AppNames(), (std::vector<std::u16string>{u"CALC"}))
      << "an absent monitor's registration is kept when the session's own file was loaded";
  EXPECT_TRUE(HasSection(store.remoteFile, u"CALC"));
}

}  // namespace
}  // namespace quadrelle

/*
 * Plays sequences of desks, each saying which monitor sits on which display number, and checks
 * that patterns and registrations follow the monitor when its number changes. Run rebuilds the
 * system's monitors from a Step, runs the start-up or display-change sequence and the timer's
 * save, then applies the user's pattern. Holdings and MonitorSections turn memory and the settings
 * file into text for comparison. Memory and file carry over from step to step, so the order of
 * steps matters, and a test that plays several sequences resets both between them.
 */
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "settings/sequence_fixture.h"
#include "settings/display_change_sequence.h"
#include "settings/save_all.h"
#include "settings/startup_sequence.h"

namespace quadrelle {
namespace {

using testing::IniText;
using testing::TargetWithEdid;

// The monitors of the desks below, by the letter the tables use. L is a laptop's panel; A and B
// are one model with serials; S and T twins without serial; R another model; N a monitor whose
// EDID cannot be read.
DisplayTarget TargetOf(char monitor, int displayNumber) {
  switch (monitor) {
    case 'L': return TargetWithEdid(displayNumber, "LEN", 0x40A0, "L1", "Internal1", u"Built-in Display");
    case 'A': return TargetWithEdid(displayNumber, "DEL", 0xA0B1, "A1", "DP1", u"DELL U2720Q");
    case 'B': return TargetWithEdid(displayNumber, "DEL", 0xA0B1, "B2", "DP2", u"DELL U2720Q");
    // S and T have the same maker, model and empty serial, so only the connector in the last
    // argument tells them apart.
    case 'S': return TargetWithEdid(displayNumber, "GSM", 0x5B08, "", "HDMI1");
    case 'T': return TargetWithEdid(displayNumber, "GSM", 0x5B08, "", "HDMI2");
    // R names the same connector as A, so a desk with R in A's place is another model on the same
    // port.
    case 'R': return TargetWithEdid(displayNumber, "SAM", 0x0F00, "R9", "DP1");
    default: break;
  }
  // Reached for N, and for any letter without a case: only the device name is set, so there is
  // nothing to identify the monitor by except its number.
  DisplayTarget unreadable;
  unreadable.deviceName = u"\\\\.\\DISPLAY" + DecimalText(displayNumber);
  return unreadable;
}

// One step of a sequence: where each monitor is ("1:L 2:A"), whether the session is remote, a
// pattern the user applies afterwards ("L=4"), and whether the program starts anew for it.
struct Step {
  // Entries are separated by blanks; the digits before the colon are the display number and the
  // last character is the monitor.
  const char* desk;
  bool remote = false;
  // The letter must be on this step's desk, because Run looks its number up with at(), which
  // throws for an absent one.
  const char* apply = "";
  bool restart = false;
};

class MonitorFollow : public ::testing::Test, public testing::SequenceFixture {
 protected:
  // A file of an earlier version: no identities yet; one registration on each of three monitors.
  void WriteStartingFile() {
    // The patterns 1, 3 and 5 all differ, so a result shows which of the three monitors a value
    // came from: 3 with APP2, for example, came from number 2.
    WriteRaw(store.localFile,
             IniText({"[Monitor1]", "SetPattern=1", "[Monitor2]", "SetPattern=3", "[Monitor3]", "SetPattern=5",
                      "[APP1]", "RegistMonitor=1", "RegistPattern=1", "RegistArea=0", "[APP2]", "RegistMonitor=2",
                      "RegistPattern=3", "RegistArea=1", "[APP3]", "RegistMonitor=3", "RegistPattern=5",
                      "RegistArea=2"}));
  }

  // An ASSERT that fails in here ends only this function; the calling test goes on with its next
  // line.
  void Run(const Step& step, bool first) {
    // Each step gives the whole desk, so a monitor not named in it counts as undocked.
    desk.clear();
    system.monitors.clear();
    identities.targets.clear();
    std::istringstream places(step.desk);
    std::string place;
    int left = 0;
    while (places >> place) {
      const int number = std::stoi(place.substr(0, place.find(':')));
      const char monitor = place.back();
      desk[monitor] = number;
      // Monitors stand side by side in the order of the text, whatever their numbers: "1:L 3:S"
      // puts L's left edge at 0 and S's at 1920.
      system.AddMonitor(left, 0, 1920, 1080, u"\\\\.\\DISPLAY" + DecimalText(number));
      identities.targets.push_back(TargetOf(monitor, number));
      left += 1920;
    }
    system.remoteSession = step.remote;
    // A restart loses what the program held in memory but leaves the files, so the start-up that
    // follows can get the values back only from there.
    if (step.restart) {
      dialog = RunningState{};
      registrations.RegisteredApps.clear();
      registrations.RegisteredUrls.clear();
    }
    // The first step and a restart go through start-up; the other steps reach a program that is
    // already running, as a display change.
    if (first || step.restart) {
      ASSERT_TRUE(RunStartupSequence(dialog, services).monitorsListed);
    } else {
      ASSERT_TRUE(RunDisplayChangeSequence(dialog, services).monitorsListed);
    }
    // The SaveTimer's full save, due when a session kind's file is made from the other's.
    ASSERT_NE(SaveTimerOutcome::Failed, OnSaveTimerExpired(dialog, store, registrations));
    // Comes after the sequence, so the pattern belongs to the new desk. It goes into both file and
    // memory, since Holdings compares the two. On the desk "1:L", "L=4" finds number 1 and stores
    // pattern 4 for it.
    const std::string apply = step.apply;
    if (!apply.empty()) {
      const int number = desk.at(apply[0]);
      const int pattern = std::stoi(apply.substr(2));
      ASSERT_TRUE(store.WriteSetPattern(store.activeFile, number, pattern));
      dialog.appliedPatterns.Apply(number, dialog.patterns, pattern);
    }
  }

  // What each present monitor has, in memory, as "L:1[APP1]": its pattern and the applications
  // registered on it; checked against the file on the way.
  std::string Holdings() {
    std::string text;
    for (const auto& [monitor, number] : desk) {
      const int pattern = dialog.appliedPatterns.AppliedNumber(number);
      EXPECT_EQ(pattern, store.ReadSetPattern(store.activeFile, number)) << monitor << " in the file";
      if (!text.empty()) text += ' ';
      text += std::string(1, monitor) + ":" + std::to_string(pattern) + "[";
      std::string apps;
      for (const auto& record : registrations.RegisteredApps) {
        // A registration on a number that no present monitor has is left out of the text. After
        // undocking to "1:L" the result is "L:1[APP1]", while APP2 and APP3 still exist.
        if (record.monitor != number) continue;
        EXPECT_EQ(record.monitor, store.ReadRegistMonitor(store.activeFile, record.name)) << Utf16ToUtf8(record.name);
        apps += (apps.empty() ? "" : ",") + Utf16ToUtf8(record.name);
      }
      text += apps + "]";
    }
    return text;
  }

  // The file's monitor sections, one "[name] key=value ..." each, in file order.
  std::string MonitorSections(const std::u16string& file) const {
    std::string text;
    for (const std::u16string& name : ini.SectionNames(file)) {
      // The prefix also matches "MonitorProfiles" and "MonitorProfile ...", so the expected texts
      // cover these sections and their place in the file as well.
      if (name.rfind(u"Monitor", 0) != 0) continue;
      text += (text.empty() ? "[" : " [") + Utf16ToUtf8(name) + "]";
      for (const std::u16string& line : ini.ReadSection(file, name)) text += " " + Utf16ToUtf8(line);
    }
    return text;
  }

  // Nothing lost: the three registrations stay, in memory and in the file.
  void ExpectEveryRegistrationKept() {
    // Needs a starting file with exactly three registered applications. It checks that memory and
    // file agree on each one's number, not which number that is.
    ASSERT_EQ(3u, registrations.RegisteredApps.size());
    for (const auto& record : registrations.RegisteredApps) {
      EXPECT_EQ(record.monitor, store.ReadRegistMonitor(store.activeFile, record.name)) << Utf16ToUtf8(record.name);
    }
  }

  // The present monitors and their numbers. The map is sorted by letter, so Holdings lists "1:L
  // 2:A 3:B" as A, B, L.
  std::map<char, int> desk;
};

// Each step comes with the text that Holdings must give after it and, where the file's layout
// matters too, the text of MonitorSections.
struct Sequence {
  const char* name;
  struct Expected {
    Step step;
    const char* holdings;
    const char* monitorSections;  // nullptr: not checked at this step
  };
  std::vector<Expected> steps;
};

// When A and B swap numbers, the section Monitor2 becomes Monitor3 in its old place in the file,
// keeping pattern 3 and A's identity. When R replaces A on number 2, R takes over pattern 3 but
// not APP2: A's values move to Monitor4, the first number without a section, and come back with A.
// The panel L has pattern 4 alone and 1 beside A and B; on a desk not seen before, "2:A 3:L", it
// keeps the 4 it had last.
const Sequence kSequences[] = {
    {"two external monitors swapped between ports",
     {{{"1:L 2:A 3:B"}, "A:3[APP2] B:5[APP3] L:1[APP1]",
       "[Monitor1] SetPattern=1 MonitorId=LEN40A0-L1 [Monitor2] SetPattern=3 MonitorId=DELA0B1-A1 "
       "[Monitor3] SetPattern=5 MonitorId=DELA0B1-B2"},
      {{"1:L 2:B 3:A"}, "A:3[APP2] B:5[APP3] L:1[APP1]",
       "[Monitor1] SetPattern=1 MonitorId=LEN40A0-L1 [Monitor3] SetPattern=3 MonitorId=DELA0B1-A1 "
       "[Monitor2] SetPattern=5 MonitorId=DELA0B1-B2"},
      {{"1:L 2:A 3:B"}, "A:3[APP2] B:5[APP3] L:1[APP1]", nullptr}}},
    {"undock, then dock with the panel on another number",
     {{{"1:L 2:A 3:B"}, "A:3[APP2] B:5[APP3] L:1[APP1]", nullptr},
      {{"1:L"}, "L:1[APP1]", nullptr},
      {{"1:A 2:B 3:L"}, "A:3[APP2] B:5[APP3] L:1[APP1]",
       "[MonitorProfile DELA0B1-A1+DELA0B1-B2+LEN40A0-L1] DELA0B1-A1=3 DELA0B1-B2=5 LEN40A0-L1=1 "
       "[MonitorProfiles] Current=DELA0B1-A1+DELA0B1-B2+LEN40A0-L1 [Monitor3] SetPattern=1 MonitorId=LEN40A0-L1 "
       "[Monitor1] SetPattern=3 MonitorId=DELA0B1-A1 [Monitor2] SetPattern=5 MonitorId=DELA0B1-B2 "
       "[MonitorProfile LEN40A0-L1] LEN40A0-L1=1"}}},
    {"each desk keeps its patterns: the panel has its own on each",
     {{{"1:L 2:A 3:B"}, "A:3[APP2] B:5[APP3] L:1[APP1]", nullptr},
      {{"1:L", false, "L=4"}, "L:4[APP1]",
       "[Monitor1] SetPattern=4 MonitorId=LEN40A0-L1 [Monitor2] SetPattern=3 MonitorId=DELA0B1-A1 "
       "[Monitor3] SetPattern=5 MonitorId=DELA0B1-B2 [MonitorProfile DELA0B1-A1+DELA0B1-B2+LEN40A0-L1] "
       "DELA0B1-A1=3 DELA0B1-B2=5 LEN40A0-L1=1 [MonitorProfiles] Current=LEN40A0-L1"},
      {{"1:L 2:A 3:B"}, "A:3[APP2] B:5[APP3] L:1[APP1]", nullptr},
      {{"1:L"}, "L:4[APP1]", nullptr},
      {{"2:A 3:L"}, "A:3[APP2] L:4[APP1]", nullptr}}},
    {"each desk keeps its patterns across restarts too",
     {{{"1:L 2:A 3:B"}, "A:3[APP2] B:5[APP3] L:1[APP1]", nullptr},
      {{"1:L", false, "L=4"}, "L:4[APP1]", nullptr},
      {{"1:A 2:B 3:L", false, "", true}, "A:3[APP2] B:5[APP3] L:1[APP1]", nullptr},
      {{"1:L", false, "", true}, "L:4[APP1]", nullptr},
      // The panel's values came back to number 1; A's, which were there, went to the number the
      // panel left, and each stays with its monitor.
      {{"1:L", false, "", true}, "L:4[APP1]",
       "[MonitorProfile DELA0B1-A1+DELA0B1-B2+LEN40A0-L1] DELA0B1-A1=3 DELA0B1-B2=5 LEN40A0-L1=1 "
       "[MonitorProfiles] Current=LEN40A0-L1 [Monitor2] SetPattern=5 MonitorId=DELA0B1-B2 "
       "[MonitorProfile LEN40A0-L1] LEN40A0-L1=4 [Monitor3] SetPattern=3 MonitorId=DELA0B1-A1 "
       "[Monitor1] SetPattern=4 MonitorId=LEN40A0-L1"}}},
    {"twins without serial are told apart by their connectors",
     {{{"1:L 2:S 3:T"}, "L:1[APP1] S:3[APP2] T:5[APP3]", nullptr},
      {{"1:L 2:T 3:S"}, "L:1[APP1] S:3[APP2] T:5[APP3]", nullptr},
      {{"1:L 3:S"}, "L:1[APP1] S:3[APP2]", nullptr},
      {{"1:L 3:S 2:T"}, "L:1[APP1] S:3[APP2] T:5[APP3]", nullptr}}},
    {"a monitor replaced by another model on its port, then back",
     {{{"1:L 2:A"}, "A:3[APP2] L:1[APP1]", nullptr},
      {{"1:L 2:R"}, "L:1[APP1] R:3[]",
       "[Monitor1] SetPattern=1 MonitorId=LEN40A0-L1 [Monitor3] SetPattern=5 "
       "[Monitor4] SetPattern=3 MonitorId=DELA0B1-A1 [Monitor2] SetPattern=3 MonitorId=SAM0F00-R9 "
       "[MonitorProfile DELA0B1-A1+LEN40A0-L1] DELA0B1-A1=3 LEN40A0-L1=1 [MonitorProfiles] "
       "Current=LEN40A0-L1+SAM0F00-R9"},
      {{"1:L 2:R", false, "R=6"}, "L:1[APP1] R:6[]", nullptr},
      {{"1:L 2:A"}, "A:3[APP2] L:1[APP1]", nullptr},
      {{"1:L 2:R"}, "L:1[APP1] R:6[]", nullptr}}},
    {"a monitor whose EDID cannot be read stays with its number",
     {{{"1:L 2:N"}, "L:1[APP1] N:3[APP2]", "[Monitor1] SetPattern=1 MonitorId=LEN40A0-L1 [Monitor2] SetPattern=3 "
                                           "[Monitor3] SetPattern=5"},
      {{"1:N 2:L"}, "L:1[APP1] N:3[APP2]", nullptr},
      {{"1:N 2:L 3:A"}, "A:5[APP3] L:1[APP1] N:3[APP2]", nullptr}}},
    {"a remote session works by number in its own file",
     {{{"1:L 2:A"}, "A:3[APP2] L:1[APP1]", nullptr},
      {{"1:A", true}, "A:1[APP1]", nullptr},
      {{"1:A 2:L"}, "A:3[APP2] L:1[APP1]", nullptr}}},
};

TEST_F(MonitorFollow, TablesOfSequences) {
  for (const Sequence& sequence : kSequences) {
    SCOPED_TRACE(sequence.name);
    registrations.RegisteredApps.clear();
    registrations.RegisteredUrls.clear();
    dialog = RunningState{};
    // Both files and the memory are reset, because a remote file left over would bring its values
    // into the next sequence that has a remote step.
    store.DeleteFile(store.remoteFile);
    WriteStartingFile();
    for (size_t i = 0; i < sequence.steps.size(); ++i) {
      const Sequence::Expected& expected = sequence.steps[i];
      SCOPED_TRACE(std::string("step ") + std::to_string(i + 1) + ": " + expected.step.desk);
      Run(expected.step, i == 0);
      EXPECT_EQ(expected.holdings, Holdings());
      if (expected.monitorSections != nullptr) {
        EXPECT_EQ(expected.monitorSections, MonitorSections(store.activeFile));
      }
      ExpectEveryRegistrationKept();
      if (expected.step.remote) {
        // The conditional gives "" when no MonitorId is found, so the comparison holds only then,
        // and a failure prints "identity".
        EXPECT_EQ("", MonitorSections(store.remoteFile).find("MonitorId") == std::string::npos ? "" : "identity")
            << "a remote session records no identity";
      }
    }
  }
}

TEST_F(MonitorFollow, AFileWithoutIdentitiesAndMonitorsWithoutThemIsLeftAsItWas) {
  WriteStartingFile();
  const std::optional<std::string> before = files.ReadAll(store.localFile);
  // Both steps must write nothing at all. Comparing the contents alone would miss a rewrite with
  // the same bytes, so the number of replacements is checked too.
  Run({"1:N 2:N"}, true);
  Run({"2:N 1:N 3:N"}, false);
  EXPECT_EQ(0, files.replacements);
  EXPECT_EQ(before, files.ReadAll(store.localFile));
}

TEST_F(MonitorFollow, TheFirstStartRecordsTheIdentitiesWithThePatternsSoThatTheyFollowAtOnce) {
  // There is no starting file here, so both monitors begin with pattern 1 and no registrations.
  Run({"1:L 2:A"}, true);
  EXPECT_EQ("[Monitor1] SetPattern=1 MonitorId=LEN40A0-L1 [Monitor2] SetPattern=1 MonitorId=DELA0B1-A1",
            MonitorSections(store.localFile));
  // Slot 1 is the second monitor, number 2, which is A. File and memory both get 7; after the swap
  // A must have it on number 1, while L keeps 1 on number 2.
  ASSERT_TRUE(store.WriteMonitorPattern(store.localFile, dialog.monitorSlots[1], 7));
  dialog.appliedPatterns.Apply(2, dialog.patterns, 7);
  Run({"2:L 1:A"}, false);
  EXPECT_EQ("A:7[] L:1[]", Holdings());
}

// Every version reads as registrations only the sections whose names hold none of "Monitor",
// "Pattern" and "Option", and as monitors only "Monitor" and digits.
TEST_F(MonitorFollow, TheNewSectionsAreNeitherRegistrationsNorMonitorsToAnyVersion) {
  WriteStartingFile();
  Run({"1:L 2:A 3:B"}, true);
  Run({"1:L"}, false);
  // The profile sections appear once the set of monitors changes, here by undocking A and B.
  // Without this check the test could pass on a file that has none of them.
  ASSERT_TRUE(HasSection(store.localFile, u"MonitorProfiles"));
  store.ScanSections();
  EXPECT_EQ((std::vector<std::u16string>{u"APP1", u"APP2", u"APP3"}), store.RegisteredAppNames);
  EXPECT_EQ((std::vector<int>{1, 2, 3}), store.StoredMonitorNumbers(store.localFile));
}

TEST_F(MonitorFollow, DamagedIdentitiesInTheFileClaimNothing) {
  // One character over the limit, the shortest text that is too long.
  const std::string overLong = "MonitorId=" + std::string(kMaxIdentityLength + 1, 'A');
  // Monitor1's identity has a blank and another character after it, Monitor2's is too long, and
  // Monitor3 and Monitor4 hold the same one. Current names one monitor twice, and the stored
  // profile asks for pattern 999, which the list does not have.
  WriteRaw(store.localFile,
           IniText({"[Monitor1]", "SetPattern=1", "MonitorId=DELA0B1-A1 x", "[Monitor2]", "SetPattern=3",
                    overLong.c_str(), "[Monitor3]", "SetPattern=5", "MonitorId=DELA0B1-B2", "[Monitor4]", "MonitorId=DELA0B1-B2",
                    "[MonitorProfiles]", "Current=LEN40A0-L1+LEN40A0-L1", "[MonitorProfile DELA0B1-B2]",
                    "DELA0B1-B2=999", "[APP1]", "RegistMonitor=1", "RegistPattern=1", "RegistArea=0", "[APP2]",
                    "RegistMonitor=2", "RegistPattern=3", "RegistArea=1", "[APP3]", "RegistMonitor=3",
                    "RegistPattern=5", "RegistArea=2"}));
  Run({"1:A 2:B"}, true);
  // A claims nothing (its identity there is damaged): it takes number 1 as before. B's identity is
  // stored twice; it takes the lowest of its numbers, and the other copy stays where it was.
  EXPECT_EQ("A:1[APP1] B:5[APP3]", Holdings());
  EXPECT_EQ(u"DELA0B1-B2", Value(store.localFile, u"Monitor4", u"MonitorId"));
  // APP2 was on number 2, which B has now, and Holdings shows it on neither monitor. This call is
  // what checks that it still exists.
  ExpectEveryRegistrationKept();
}

TEST_F(MonitorFollow, AFailedWriteChangesNothingInMemoryEither) {
  WriteStartingFile();
  Run({"1:L 2:A 3:B"}, true);
  const std::optional<std::string> before = files.ReadAll(store.localFile);
  files.failWrites = true;
  // The sequence still has to list the monitors, or Run reports a failure, but it must not move
  // values in memory that it could not move in the file: number 2 keeps 3 and number 3 keeps 5,
  // although B and A sit there now.
  Run({"1:L 2:B 3:A"}, false);
  EXPECT_EQ(before, files.ReadAll(store.localFile));
  EXPECT_EQ(3, dialog.appliedPatterns.AppliedNumber(2));
  EXPECT_EQ(5, dialog.appliedPatterns.AppliedNumber(3));
  files.failWrites = false;
  // The desk is the same as in the failed step, so the move has to be found from the stored
  // identities, not from a difference between two desks.
  Run({"1:L 2:B 3:A"}, false);
  EXPECT_EQ("A:3[APP2] B:5[APP3] L:1[APP1]", Holdings()) << "the next change follows them";
}

// Random sequences of docking, undocking, port swaps, replaced monitors, twins, unreadable
// EDIDs and remote sessions: no registration is ever lost, a monitor with a serial always finds
// its registrations on its number, and the identity of every such monitor seen stays in the file.
TEST_F(MonitorFollow, NothingIsLostInRandomSequences) {
  const std::string pool = "LABSTRN";
  for (unsigned seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    // The output of mt19937 is fixed by the standard, and pick uses a plain remainder instead of a
    // library distribution, so a seed that fails gives the same sequence again anywhere.
    std::mt19937 random(seed);
    registrations.RegisteredApps.clear();
    dialog = RunningState{};
    store.DeleteFile(store.remoteFile);
    WriteStartingFile();
    // The test's own record of the desk. It begins as "1:L 2:A 3:B", which ties L, A and B to the
    // applications that the starting file has on numbers 1 to 3; appOf holds these pairs and does
    // not change.
    std::map<char, int> numbers = {{'L', 1}, {'A', 2}, {'B', 3}};
    std::map<char, std::string> appOf = {{'L', "APP1"}, {'A', "APP2"}, {'B', "APP3"}};
    std::set<char> seenLocally;
    bool remote = false;
    for (int stepIndex = 0; stepIndex < 30; ++stepIndex) {
      const auto pick = [&random](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); };
      std::vector<char> present;
      for (const auto& entry : numbers) present.push_back(entry.first);
      // Step 0 changes nothing: -1 goes to the default branch, where remote stays false. The
      // identities are thus first stored on the desk that appOf assumes.
      switch (stepIndex == 0 ? -1 : pick(5)) {
        case 0: {  // dock a monitor on a free number
          std::string absent;
          for (const char m : pool) {
            if (numbers.count(m) == 0) absent += m;
          }
          if (absent.empty() || numbers.size() >= 5) break;
          std::set<int> used;
          for (const auto& entry : numbers) used.insert(entry.second);
          // Starts at a random number from 1 to 6 and goes on to the next free one, with 6
          // wrapping to 1 (6 % 6 + 1). At most four numbers are taken at this point, so the loop
          // ends.
          int number = 1 + pick(6);
          while (used.count(number) != 0) number = number % 6 + 1;
          numbers[absent[static_cast<size_t>(pick(static_cast<int>(absent.size())))]] = number;
          break;
        }
        case 1:  // undock one
          // The last monitor is never removed, so the desk is not empty in any step.
          if (numbers.size() > 1) numbers.erase(present[static_cast<size_t>(pick(static_cast<int>(present.size())))]);
          break;
        case 2:  // the system gives two monitors each other's numbers
          if (present.size() >= 2) {
            const char a = present[static_cast<size_t>(pick(static_cast<int>(present.size())))];
            const char b = present[static_cast<size_t>(pick(static_cast<int>(present.size())))];
            // Both picks can be the same monitor; the swap then changes nothing, and the step
            // repeats the desk as it is.
            std::swap(numbers[a], numbers[b]);
          }
          break;
        case 3: {  // a monitor replaced by an absent one on its number
          std::string absent;
          for (const char m : pool) {
            if (numbers.count(m) == 0) absent += m;
          }
          if (absent.empty()) break;
          // The absent letters were collected before this one is removed, so a monitor cannot be
          // replaced by itself.
          const char gone = present[static_cast<size_t>(pick(static_cast<int>(present.size())))];
          const int number = numbers[gone];
          numbers.erase(gone);
          numbers[absent[static_cast<size_t>(pick(static_cast<int>(absent.size())))]] = number;
          break;
        }
        default:
          // After step 0, about one in four visits here makes the session remote. It stays so
          // until this branch is taken again, while the other cases go on changing the desk.
          remote = stepIndex != 0 && pick(4) == 0;
          break;
      }
      std::string deskText;
      for (const auto& [monitor, number] : numbers) {
        deskText += std::to_string(number) + ":" + std::string(1, monitor) + " ";
        // Remote steps record no identity, so a monitor seen only in those is not looked for in
        // the local file.
        if (!remote) seenLocally.insert(monitor);
      }
      SCOPED_TRACE("step " + std::to_string(stepIndex) + ": " + deskText + (remote ? "(remote)" : ""));
      // Step holds only the pointer, so deskText has to outlive the call.
      Run({deskText.c_str(), remote}, stepIndex == 0);
      ExpectEveryRegistrationKept();
      // The checks below read the local file by present numbers, while a remote session works in
      // its own file and leaves the local one behind the desk.
      if (remote) continue;
      for (const char monitor : std::string("LAB")) {
        if (numbers.count(monitor) != 0) {
          EXPECT_EQ(numbers[monitor], store.ReadRegistMonitor(store.localFile, Utf8ToUtf16(appOf[monitor])))
              << monitor << " has its registration";
        }
      }
      // R has a serial but no registration, so only its identity is checked. An undocked monitor
      // is checked as well: once seen locally, it must stay in the file through each later step.
      for (const char monitor : std::string("LABR")) {
        if (seenLocally.count(monitor) == 0) continue;
        const std::string identity = monitor == 'L' ? "LEN40A0-L1" : monitor == 'A' ? "DELA0B1-A1"
                                   : monitor == 'B' ? "DELA0B1-B2" : "SAM0F00-R9";
        bool stored = false;
        for (const int number : store.StoredMonitorNumbers(store.localFile)) {
          stored = stored || store.ReadMonitorId(store.localFile, number) == identity;
        }
        EXPECT_TRUE(stored) << identity << " stays in the file";
      }
    }
  }
}

}  // namespace
}  // namespace quadrelle

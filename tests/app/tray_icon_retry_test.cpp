#include "app/tray_icon_retry.h"

#include <deque>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace quadrelle {
namespace {

using Answer = TrayShell::AddResult;

// A shell that answers NIM_ADD from a script (the last answer repeats) and records every call.
class ScriptedShell : public TrayShell {
 public:
  ScriptedShell(std::vector<Answer> adds, std::vector<bool> modifies) : adds_(std::move(adds)), modifies_(std::move(modifies)) {}

  TrayShell::AddResult Add() override {
    calls.push_back("add");
    return Next(adds_, addIndex_);
  }
  bool Modify() override {
    calls.push_back("modify");
    return modifies_.empty() ? false : Next(modifies_, modifyIndex_);
  }
  void Pause(unsigned milliseconds) override {
    calls.push_back("pause");
    pausedMilliseconds += milliseconds;
  }

  std::vector<std::string> calls;
  unsigned pausedMilliseconds = 0;

 private:
  template <typename T>
  static T Next(const std::vector<T>& script, size_t& index) {
    const T value = script[index < script.size() ? index : script.size() - 1];
    ++index;
    return value;
  }
  std::vector<TrayShell::AddResult> adds_;
  std::vector<bool> modifies_;
  size_t addIndex_ = 0;
  size_t modifyIndex_ = 0;
};

int Count(const std::vector<std::string>& calls, const std::string& what) {
  int n = 0;
  for (const auto& c : calls) n += c == what ? 1 : 0;
  return n;
}

struct RetryCase {
  const char* name;
  std::vector<Answer> adds;
  std::vector<bool> modifies;
  bool added;
  int addCalls;
  int pauses;
};

class TrayIconRetry : public testing::TestWithParam<RetryCase> {};

TEST_P(TrayIconRetry, FollowsTheShellsAnswers) {
  const RetryCase& c = GetParam();
  ScriptedShell shell(c.adds, c.modifies);
  EXPECT_EQ(AddTrayIconWithRetry(shell), c.added);
  EXPECT_EQ(Count(shell.calls, "add"), c.addCalls);
  EXPECT_EQ(Count(shell.calls, "pause"), c.pauses);
  EXPECT_EQ(shell.pausedMilliseconds, static_cast<unsigned>(c.pauses) * 200u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TrayIconRetry,
    testing::Values(
        RetryCase{"AddedAtOnce", {Answer::Added}, {}, true, 1, 0},
        RetryCase{"OtherErrorGivesUpAtOnce", {Answer::Failed}, {true}, false, 1, 0},
        RetryCase{"TimedOutButTheIconArrived", {Answer::TimedOut}, {true}, true, 1, 0},
        // A shell busy for one second at logon: five time-outs, then the icon goes in.
        RetryCase{"ShellBusyForOneSecond", {Answer::TimedOut, Answer::TimedOut, Answer::TimedOut, Answer::TimedOut, Answer::TimedOut, Answer::TimedOut, Answer::Added}, {false}, true, 7, 6},
        RetryCase{"TimeOutThenOtherError", {Answer::TimedOut, Answer::Failed}, {false}, false, 2, 1},
        RetryCase{"ShellNeverAnswers", {Answer::TimedOut}, {false}, false, 11, 10},
        // The last modify check comes after the tenth retry's time-out.
        RetryCase{"IconArrivesAfterTheLastRetry", {Answer::TimedOut}, {false, false, false, false, false, false, false, false, false, false, true}, true, 11, 10}),
    [](const testing::TestParamInfo<RetryCase>& param) { return std::string(param.param.name); });

TEST(TrayIconRetryOrder, ChecksForTheIconBeforeEveryPause) {
  ScriptedShell shell({Answer::TimedOut, Answer::TimedOut, Answer::Added}, {false});
  ASSERT_TRUE(AddTrayIconWithRetry(shell));
  const std::vector<std::string> expected = {"add", "modify", "pause", "add", "modify", "pause", "add"};
  EXPECT_EQ(shell.calls, expected);
}

struct RestoreCase {
  const char* name;
  std::vector<Answer> adds;
  std::vector<bool> modifies;
  bool present;
};

class TrayIconAfterTaskbarCreated : public testing::TestWithParam<RestoreCase> {};

TEST_P(TrayIconAfterTaskbarCreated, KeepsAnIconTheShellStillHas) {
  const RestoreCase& c = GetParam();
  ScriptedShell shell(c.adds, c.modifies);
  EXPECT_EQ(RestoreTrayIconAfterTaskbarCreated(shell), c.present);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TrayIconAfterTaskbarCreated,
    testing::Values(
        // The shell restarted and lost every icon: the icon goes in again.
        RestoreCase{"LostIconIsAddedAgain", {Answer::Added}, {}, true},
        // Display scaling changed and the shell kept the icon: adding fails, the icon is there.
        RestoreCase{"KeptIconCountsAsPresent", {Answer::Failed}, {true}, true},
        // No shell at all: the program cannot be reached and must end.
        RestoreCase{"NoShellGivesUp", {Answer::Failed}, {false}, false}),
    [](const testing::TestParamInfo<RestoreCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace quadrelle

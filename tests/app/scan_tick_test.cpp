#include "app/scan_tick.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace quadrelle {
namespace {

// Records the main dialog's work of each tick.
class RecordingHost : public ScanTickHost {
 public:
  bool TaskbarSettlesAfterDisplayChange() override { return windows8OrLater; }
  std::optional<Rect> TaskbarRect() override {
    calls.push_back("taskbar");
    return taskbar;
  }
  void RebuildAfterDisplayChange() override { calls.push_back("rebuild"); }
  bool RebuildMustWait() override { return nestedLoop; }
  void PlacementScan() override { calls.push_back("scan"); }
  bool PlacementScanHasPendingWork() override { return scanPending; }
  bool IsPickingRegistrationArea() override { return picking; }
  void RegistrationModeTick() override { calls.push_back("registration"); }

  bool windows8OrLater = true;
  std::optional<Rect> taskbar = Rect{0, 1040, 1920, 1080};
  bool picking = false;
  bool nestedLoop = false;
  bool scanPending = false;
  std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

TEST(ScanTick, WithoutChangesOnlyScans) {
  RecordingHost host;
  DisplayChangeFlags flags;
  RunScanTick(flags, host);
  EXPECT_EQ(host.calls, (Calls{"scan"}));
}

TEST(ScanTick, TwoDisplayChangesBeforeATickGiveOneRebuild) {
  RecordingHost host;
  DisplayChangeFlags flags;
  flags.displayChanged = true;  // WM_DISPLAYCHANGE
  flags.displayChanged = true;  // and another within 200 ms
  RunScanTick(flags, host);
  RunScanTick(flags, host);
  EXPECT_EQ(host.calls, (Calls{"taskbar", "rebuild", "scan", "scan"}));
  EXPECT_FALSE(flags.displayChanged);
}

struct TaskbarCase {
  const char* name;
  bool windows8OrLater;
  std::optional<Rect> taskbar;
  bool deferred;
};

class ScanTickTaskbar : public testing::TestWithParam<TaskbarCase> {};

TEST_P(ScanTickTaskbar, WaitsForATaskbarWithASize) {
  const TaskbarCase& c = GetParam();
  RecordingHost host;
  host.windows8OrLater = c.windows8OrLater;
  host.taskbar = c.taskbar;
  host.picking = true;
  DisplayChangeFlags flags{true, true};
  RunScanTick(flags, host);
  if (c.deferred) {
    // The whole tick waits: no rebuild, no placement, no registration tick, flags kept.
    EXPECT_EQ(host.calls, (Calls{"taskbar"}));
    EXPECT_TRUE(flags.displayChanged);
  } else {
    EXPECT_EQ(host.calls.back(), "registration");
    EXPECT_NE(std::find(host.calls.begin(), host.calls.end(), "rebuild"), host.calls.end());
    EXPECT_FALSE(flags.displayChanged);
    EXPECT_FALSE(flags.deviceChanged);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScanTickTaskbar,
    testing::Values(TaskbarCase{"BottomTaskbar", true, Rect{0, 1040, 1920, 1080}, false},
                    TaskbarCase{"ZeroWidth", true, Rect{500, 0, 500, 1080}, true},
                    TaskbarCase{"ZeroHeight", true, Rect{0, 1080, 1920, 1080}, true},
                    TaskbarCase{"AllZero", true, Rect{}, true},
                    TaskbarCase{"ReversedButNotEmpty", true, Rect{1920, 1080, 0, 1040}, false},
                    TaskbarCase{"NoTaskbarAtAll", true, std::nullopt, false},
                    TaskbarCase{"OlderSystemsDoNotWait", false, Rect{}, false}),
    [](const testing::TestParamInfo<TaskbarCase>& param) { return std::string(param.param.name); });

TEST(ScanTick, RebuildComesOnceTheTaskbarHasASize) {
  RecordingHost host;
  host.taskbar = Rect{};
  DisplayChangeFlags flags{true, false};
  RunScanTick(flags, host);
  RunScanTick(flags, host);
  host.taskbar = Rect{0, 1040, 1920, 1080};
  RunScanTick(flags, host);
  EXPECT_EQ(host.calls, (Calls{"taskbar", "taskbar", "taskbar", "rebuild", "scan"}));
}

TEST(ScanTick, RebuildAndPlacementWaitForANestedLoopOnAGridWindow) {
  RecordingHost host;
  host.nestedLoop = true;
  DisplayChangeFlags flags{true, false};
  RunScanTick(flags, host);
  EXPECT_TRUE(flags.displayChanged);
  host.nestedLoop = false;
  RunScanTick(flags, host);
  EXPECT_FALSE(flags.displayChanged);
  EXPECT_EQ(host.calls, (Calls{"taskbar", "rebuild", "scan"})) << "no scan by the area table of the gone monitors";
}

TEST(ScanTick, DeviceChangeIsOnlyCleared) {
  RecordingHost host;
  DisplayChangeFlags flags{false, true};
  RunScanTick(flags, host);
  EXPECT_EQ(host.calls, (Calls{"scan"}));
  EXPECT_FALSE(flags.deviceChanged);
}

TEST(ScanTick, RegistrationTickOnlyWhilePicking) {
  RecordingHost host;
  DisplayChangeFlags flags;
  RunScanTick(flags, host);
  host.picking = true;
  RunScanTick(flags, host);
  EXPECT_EQ(host.calls, (Calls{"scan", "scan", "registration"}));
}

// Whether the timer keeps running after a tick: only while something waits for the ticks.
struct PendingCase {
  const char* title;
  DisplayChangeFlags flags;
  bool picking;
  bool scanPending;
  bool needed;
};

class ScanTickPending : public testing::TestWithParam<PendingCase> {};

TEST_P(ScanTickPending, TheTimerRunsOnlyWhileSomethingWaitsForIt) {
  const PendingCase& c = GetParam();
  RecordingHost host;
  host.picking = c.picking;
  host.scanPending = c.scanPending;
  EXPECT_EQ(ScanTickNeeded(c.flags, host), c.needed);
  EXPECT_TRUE(host.calls.empty());  // deciding does no work
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScanTickPending,
    testing::Values(PendingCase{"nothing_waits", {}, false, false, false},
                    PendingCase{"a_device_change_needs_no_tick", {false, true}, false, false, false},
                    PendingCase{"a_display_change_waits_for_its_rebuild", {true, false}, false, false, true},
                    PendingCase{"registration_mode_picks_an_area", {}, true, false, true},
                    PendingCase{"the_scan_has_pending_work", {}, false, true, true}),
    [](const testing::TestParamInfo<PendingCase>& param) { return std::string(param.param.title); });

TEST(ScanTickPending, ARebuildThatCouldNotRunYetKeepsTheTimerRunning) {
  RecordingHost host;
  DisplayChangeFlags flags{true, false};
  host.taskbar = Rect{0, 0, 0, 0};  // the taskbar is still being put in place
  RunScanTick(flags, host);
  EXPECT_TRUE(ScanTickNeeded(flags, host));
  host.taskbar = Rect{0, 1040, 1920, 1080};
  RunScanTick(flags, host);
  EXPECT_FALSE(ScanTickNeeded(flags, host));
}

}  // namespace
}  // namespace quadrelle

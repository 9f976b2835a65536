#include <climits>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "monitors/monitor_enumeration.h"
#include "platform/posix/iconv_code_page.h"
#include "support/fake_monitor_sources.h"

namespace quadrelle {
namespace {

using testing::FakeMonitorInfoLibrary;
using testing::FakeSystemMonitorSource;

// The machine as the system lists it: two monitors side by side.
class EnumerateMonitorsTest : public ::testing::Test {
 protected:
  EnumerateMonitorsTest() {
    system.AddMonitor(0, 0, 1920, 1080, u"\\\\.\\DISPLAY1");
    system.AddMonitor(1920, 0, 1280, 1024, u"\\\\.\\DISPLAY2");
  }

  MonitorStatus Enumerate() { return EnumerateMonitors(count, info, list); }

  std::vector<std::string> DeviceNames() const {
    std::vector<std::string> names;
    for (const MonitorEntry& entry : list.Entries()) names.push_back(entry.deviceName);
    return names;
  }

  FakeSystemMonitorSource system;
  FakeMonitorInfoLibrary library;
  IconvCodePage codePage{1252};
  DisplayInformation info{system, library, codePage};
  MonitorList list;
  int count = -7;  // what the caller had before
};

TEST_F(EnumerateMonitorsTest, RemoteSessionListsThroughTheSystemWithoutAskingTheLibrary) {
  system.remoteSession = true;
  library.AddMonitor(0, 0, 800, 600, R"(\\.\DISPLAY9)");

  ASSERT_EQ(Enumerate(), kMonitorStatusOk);
  EXPECT_EQ(library.findCalls, 0);
  EXPECT_TRUE(library.askedIndices.empty());
  EXPECT_EQ(count, 2);
  EXPECT_EQ(DeviceNames(), (std::vector<std::string>{R"(\\.\DISPLAY1)", R"(\\.\DISPLAY2)"}));
  EXPECT_EQ(list[0].modelName, "");
  EXPECT_EQ(list[1].left, 1920);
  EXPECT_EQ(list[1].width, 1280);
  EXPECT_EQ(list[1].height, 1024);
}

TEST_F(EnumerateMonitorsTest, WithoutTheLibraryTheSystemLists) {
  UnavailableMonitorInfoLibrary unavailable;
  DisplayInformation systemOnly{system, unavailable, codePage};

  ASSERT_EQ(EnumerateMonitors(count, systemOnly, list), kMonitorStatusOk);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(DeviceNames(), (std::vector<std::string>{R"(\\.\DISPLAY1)", R"(\\.\DISPLAY2)"}));
}

TEST_F(EnumerateMonitorsTest, ALibraryAnswerWithDistinctPositionsIsKept) {
  library.AddMonitor(0, 0, 1920, 1080, R"(\\.\DISPLAY3)", "WideScreen");
  library.AddMonitor(1920, 0, 1920, 1080, R"(\\.\DISPLAY4)", "Second");

  ASSERT_EQ(Enumerate(), kMonitorStatusOk);
  EXPECT_EQ(system.listingCalls, 0);
  EXPECT_EQ(library.findCalls, 1);
  EXPECT_EQ(library.askedIndices, (std::vector<std::int32_t>{0, 1}));
  EXPECT_EQ(count, 2);
  EXPECT_EQ(DeviceNames(), (std::vector<std::string>{R"(\\.\DISPLAY3)", R"(\\.\DISPLAY4)"}));
  EXPECT_EQ(list[0].modelName, "WideScreen");
  EXPECT_EQ(list[1].left, 1920);
}

struct UnusableLibraryCase {
  const char* name;
  std::vector<MonitorInfoRecord> records;
  std::optional<std::int32_t> reportedCount;
};

void PrintTo(const UnusableLibraryCase& c, std::ostream* out) { *out << c.name; }

class UnusableLibraryAnswerTest : public EnumerateMonitorsTest,
                                  public ::testing::WithParamInterface<UnusableLibraryCase> {};

TEST_P(UnusableLibraryAnswerTest, IsReplacedByTheSystemListing) {
  library.records = GetParam().records;
  library.reportedCount = GetParam().reportedCount;

  ASSERT_EQ(Enumerate(), kMonitorStatusOk);
  EXPECT_EQ(system.listingCalls, 1);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(DeviceNames(), (std::vector<std::string>{R"(\\.\DISPLAY1)", R"(\\.\DISPLAY2)"}));
  EXPECT_EQ(list[0].modelName, "");
}

MonitorInfoRecord Record(int left, int top, int width = 1920, int height = 1080) {
  return testing::MakeMonitorInfoRecord(left, top, width, height, R"(\\.\DISPLAY7)", "Lib");
}

INSTANTIATE_TEST_SUITE_P(
    Answers, UnusableLibraryAnswerTest,
    ::testing::Values(
        UnusableLibraryCase{"TwoAtTheOrigin", {Record(0, 0), Record(0, 0)}, std::nullopt},
        UnusableLibraryCase{"TwoByTwoGrid", {Record(0, 0), Record(1920, 0), Record(0, 1080), Record(1920, 1080)},
                            std::nullopt},
        UnusableLibraryCase{"NoMonitor", {}, std::nullopt},
        UnusableLibraryCase{"NegativeCount", {Record(0, 0)}, -3},
        UnusableLibraryCase{"AbsurdCount", {Record(0, 0)}, INT_MAX},
        UnusableLibraryCase{"NegativeWidth", {Record(0, 0, -1920, 1080)}, std::nullopt},
        UnusableLibraryCase{"RightEdgeBeyondTheIntRange", {Record(INT_MAX - 100, 0)}, std::nullopt},
        UnusableLibraryCase{"BottomEdgeBeyondTheIntRange", {Record(0, INT_MAX - 100)}, std::nullopt}),
    [](const ::testing::TestParamInfo<UnusableLibraryCase>& param) { return std::string(param.param.name); });

TEST_F(EnumerateMonitorsTest, AnAbsurdLibraryCountIsNotWalked) {
  library.AddMonitor(0, 0, 1920, 1080, R"(\\.\DISPLAY1)");
  library.reportedCount = INT_MAX;
  ASSERT_EQ(Enumerate(), kMonitorStatusOk);
  EXPECT_TRUE(library.askedIndices.empty());
}

TEST_F(EnumerateMonitorsTest, FailuresReportFailureAndLeaveTheCount) {
  struct Case {
    const char* name;
    bool remote;
    std::int32_t findStatus;
    std::optional<std::int32_t> failingIndex;
    bool listingSucceeds;
  };
  const Case cases[] = {
      {"library cannot find monitors", false, -5, std::nullopt, true},
      {"library cannot describe the second", false, 0, 1, true},
      {"remote system listing fails", true, 0, std::nullopt, false},
      {"system listing after duplicates fails", false, 0, std::nullopt, false},
  };
  for (const Case& c : cases) {
    FakeSystemMonitorSource caseSystem = system;
    caseSystem.remoteSession = c.remote;
    caseSystem.listingSucceeds = c.listingSucceeds;
    FakeMonitorInfoLibrary caseLibrary;
    caseLibrary.AddMonitor(0, 0, 1920, 1080, R"(\\.\DISPLAY1)");
    caseLibrary.AddMonitor(0, 0, 1920, 1080, R"(\\.\DISPLAY2)");  // duplicates: the system is asked next
    caseLibrary.findStatus = c.findStatus;
    caseLibrary.failingIndex = c.failingIndex;
    DisplayInformation caseInfo{caseSystem, caseLibrary, codePage};
    int caseCount = -7;

    EXPECT_EQ(EnumerateMonitors(caseCount, caseInfo, list), kMonitorStatusFailed) << c.name;
    EXPECT_EQ(caseCount, -7) << c.name;
  }
}

TEST_F(EnumerateMonitorsTest, ALibraryFailureDoesNotFallBackToTheSystem) {
  library.AddMonitor(0, 0, 1920, 1080, R"(\\.\DISPLAY1)");
  library.findStatus = INT_MIN;
  EXPECT_EQ(Enumerate(), kMonitorStatusFailed);
  EXPECT_EQ(system.listingCalls, 0);
}

TEST_F(EnumerateMonitorsTest, AMonitorTheSystemCannotDescribeEndsTheListingThere) {
  system.remoteSession = true;
  system.monitors.insert(system.monitors.begin() + 1, std::nullopt);  // DISPLAY1, unknown, DISPLAY2

  ASSERT_EQ(Enumerate(), kMonitorStatusOk);
  EXPECT_EQ(system.monitorsReported, 2);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(DeviceNames(), (std::vector<std::string>{R"(\\.\DISPLAY1)"}));
}

TEST_F(EnumerateMonitorsTest, EveryEnumerationStartsFromAnEmptyList) {
  system.remoteSession = true;
  ASSERT_EQ(Enumerate(), kMonitorStatusOk);
  system.monitors.pop_back();
  ASSERT_EQ(Enumerate(), kMonitorStatusOk);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(list.Size(), 1u);
  EXPECT_EQ(info.ReportedCount(), 1);
}

TEST_F(EnumerateMonitorsTest, SystemRectanglesBecomeEntriesWithPositiveSizesInsideTheIntRange) {
  system.remoteSession = true;
  system.monitors.clear();
  SystemMonitorInfo inverted;
  inverted.monitor = Rect{-1280, 1024, -2560, 0};  // right left of left, bottom above top
  inverted.deviceName = u"\\\\.\\DISPLAY5";
  system.monitors.emplace_back(inverted);
  SystemMonitorInfo huge;
  huge.monitor = Rect{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
  huge.deviceName = u"\\\\.\\DISPLAY6";
  system.monitors.emplace_back(huge);
  SystemMonitorInfo invertedAtTheEnd;
  invertedAtTheEnd.monitor = Rect{INT_MAX - 10, INT_MAX - 20, 0, 0};
  invertedAtTheEnd.deviceName = u"\\\\.\\DISPLAY7";
  system.monitors.emplace_back(invertedAtTheEnd);

  ASSERT_EQ(Enumerate(), kMonitorStatusOk);
  EXPECT_EQ(list[0].left, -1280);
  EXPECT_EQ(list[0].top, 1024);
  EXPECT_EQ(list[0].width, 1280);
  EXPECT_EQ(list[0].height, 1024);
  EXPECT_EQ(list[1].width, INT_MAX);
  EXPECT_EQ(list[1].height, INT_MAX);
  // Sizes are cut where right and bottom would pass the int range.
  EXPECT_EQ(list[2].width, 10);
  EXPECT_EQ(list[2].height, 20);
  EXPECT_EQ(list[2].Bounds().right, INT_MAX);
}

TEST(MonitorInfoRecordTest, ReadsTheFieldsAtTheirOffsets) {
  const MonitorInfoRecord record = testing::MakeMonitorInfoRecord(-1920, -200, 1920, 1200, R"(\\.\DISPLAY2)", "DELL U2412M");
  const MonitorEntry entry = MonitorEntryFromInfoRecord(record);
  EXPECT_EQ(entry.modelName, "DELL U2412M");
  EXPECT_EQ(entry.left, -1920);
  EXPECT_EQ(entry.top, -200);
  EXPECT_EQ(entry.width, 1920);
  EXPECT_EQ(entry.height, 1200);
  EXPECT_EQ(entry.deviceName, R"(\\.\DISPLAY2)");
}

TEST(MonitorInfoRecordTest, AnUnterminatedDeviceNameEndsWithTheRecord) {
  MonitorInfoRecord record;
  record.bytes.fill('A');
  const MonitorEntry entry = MonitorEntryFromInfoRecord(record);
  EXPECT_EQ(entry.deviceName.size(), MonitorInfoRecord::kSize - MonitorInfoRecord::kDeviceNameOffset);
  EXPECT_EQ(entry.modelName.size(), MonitorInfoRecord::kSize - MonitorInfoRecord::kModelNameOffset);
}

}  // namespace
}  // namespace quadrelle

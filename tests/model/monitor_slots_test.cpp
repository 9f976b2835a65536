#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/monitor_slots.h"
#include "platform/posix/iconv_code_page.h"
#include "platform/text.h"
#include "support/fake_monitor_sources.h"

namespace quadrelle {
namespace {

using testing::FakeMonitorInfoLibrary;
using testing::FakeSystemMonitorSource;

class FillMonitorSlotsTest : public ::testing::Test {
 protected:
  void AddSystemMonitors(int howMany) {
    for (int i = 0; i < howMany; ++i) {
      system.AddMonitor(1920 * i, 0, 1920, 1080, u"\\\\.\\DISPLAY" + DecimalText(i + 1));
    }
  }

  bool Fill() { return FillMonitorSlots(dialog, info, list, MonitorItemTexts{u"Monitor", {}, {}}, comboTexts); }

  FakeSystemMonitorSource system;
  FakeMonitorInfoLibrary library;
  IconvCodePage codePage{1252};
  DisplayInformation info{system, library, codePage};
  MonitorList list;
  RunningState dialog;
  std::vector<std::u16string> comboTexts{u"stale"};
};

TEST_F(FillMonitorSlotsTest, ItemTextsFollowTheDisplayNumbersInEnumerationOrder) {
  system.remoteSession = true;
  system.AddMonitor(0, 0, 1920, 1080, u"\\\\.\\DISPLAY3");
  system.AddMonitor(1920, 0, 1920, 1080, u"\\\\.\\DISPLAY1");

  ASSERT_TRUE(Fill());
  EXPECT_EQ(comboTexts, (std::vector<std::u16string>{u"Monitor3", u"Monitor1"}));
  EXPECT_EQ(dialog.monitorCount, 2);
  EXPECT_EQ(dialog.monitorSlots[0].deviceName, R"(\\.\DISPLAY3)");
  EXPECT_EQ(dialog.monitorSlots[1].left, 1920);
}

TEST_F(FillMonitorSlotsTest, TheJapaneseWordIsUsedAsGiven) {
  system.remoteSession = true;
  system.AddMonitor(0, 0, 1920, 1080, u"\\\\.\\DISPLAY2");
  ASSERT_TRUE(FillMonitorSlots(dialog, info, list, MonitorItemTexts{u"\u30E2\u30CB\u30BF\u30FC", {}, {}}, comboTexts));
  EXPECT_EQ(comboTexts, (std::vector<std::u16string>{u"\u30E2\u30CB\u30BF\u30FC" u"2"}));
}

TEST_F(FillMonitorSlotsTest, TwelveMonitorsFillTenSlotsAndKeepTheirCount) {
  system.remoteSession = true;
  AddSystemMonitors(12);

  ASSERT_TRUE(Fill());
  EXPECT_EQ(dialog.monitorCount, 12);
  EXPECT_EQ(dialog.SlotCount(), kMaxMonitorSlots);
  ASSERT_EQ(comboTexts.size(), 10u);
  EXPECT_EQ(comboTexts.back(), u"Monitor10");
  EXPECT_EQ(dialog.monitorSlots[9].deviceName, R"(\\.\DISPLAY10)");
  EXPECT_EQ(list.Size(), 12u);  // the list itself keeps every monitor
}

TEST_F(FillMonitorSlotsTest, SlotsOfMonitorsThatWentAwayAreCleared) {
  system.remoteSession = true;
  AddSystemMonitors(3);
  ASSERT_TRUE(Fill());
  system.monitors.resize(1);

  ASSERT_TRUE(Fill());
  EXPECT_EQ(dialog.monitorCount, 1);
  EXPECT_EQ(comboTexts, (std::vector<std::u16string>{u"Monitor1"}));
  EXPECT_EQ(dialog.monitorSlots[1].deviceName, "");
  EXPECT_EQ(dialog.monitorSlots[2].width, 0);
}

TEST_F(FillMonitorSlotsTest, FailuresAndNoMonitorLeaveTheDialogAsItWas) {
  system.remoteSession = true;
  AddSystemMonitors(2);
  ASSERT_TRUE(Fill());
  const std::vector<std::u16string> textsBefore = comboTexts;
  const MonitorEntry secondBefore = dialog.monitorSlots[1];

  struct Case {
    const char* name;
    bool listingSucceeds;
    int monitorsLeft;
  };
  for (const Case& c : {Case{"listing fails", false, 2}, Case{"no monitor", true, 0}}) {
    system.listingSucceeds = c.listingSucceeds;
    system.monitors.resize(static_cast<size_t>(c.monitorsLeft));
    EXPECT_FALSE(Fill()) << c.name;
    EXPECT_EQ(dialog.monitorCount, 2) << c.name;
    EXPECT_EQ(comboTexts, textsBefore) << c.name;
    EXPECT_EQ(dialog.monitorSlots[1].deviceName, secondBefore.deviceName) << c.name;
  }
}

TEST_F(FillMonitorSlotsTest, ALibraryThatFailsMakesTheFillFail) {
  library.AddMonitor(0, 0, 1920, 1080, R"(\\.\DISPLAY1)");
  library.failingIndex = 0;
  AddSystemMonitors(1);
  EXPECT_FALSE(Fill());
  EXPECT_EQ(dialog.monitorCount, 0);
}

}  // namespace
}  // namespace quadrelle

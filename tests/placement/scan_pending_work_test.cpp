// What keeps the scan timer ticking: the placement scan's pending work, and the fall-back where
// the system does not report windows being shown, which costs the same per tick whatever the
// number of placed windows.

#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fake_scan_desktop.h"
#include "placement/placement_scan.h"

namespace quadrelle {
namespace {

using ::testing::IsEmpty;
using testing::App;
using testing::ScanWorld;

struct ScanPendingWork : ::testing::Test, ScanWorld {
  ScanPendingWork() {
    registrations.RegisteredApps = {App(u"NOTEPAD", 1, 0, 1)};
    registrations.RegisteredUrls = {testing::Url(u"example.com/news", 1, 0, 1, true, 0)};
  }
  // What a system that reports every event sends for a window that is there and shown.
  void EventsOfAWindowsSystem() {
    scanner.WindowShown(9998);
    scanner.WindowRenamed(9998);
    scanner.ForegroundChanged();
  }
  // 300 windows placed by the first scan, and window 11 hidden, on a system that reports
  // foreground changes.
  void PlacedWindowsAndOneHidden() {
    for (WindowId id = 100; id < 400; ++id) desktop.Add(id, u"NOTEPAD");
    desktop.Add(11, u"NOTEPAD").visible = false;
    Scan();
    scanner.ForegroundChanged();
    ScanChanges();
  }
  void TickAndScan() {
    Tick();
    ScanChanges();
  }
};

TEST_F(ScanPendingWork, AFreshScannerWaitsForItsFirstScanThenNothingWaits) {
  desktop.Add(12, u"WORDPAD");
  EXPECT_TRUE(scanner.HasPendingWork());
  Scan();
  EventsOfAWindowsSystem();
  ScanChanges();
  EXPECT_FALSE(scanner.HasPendingWork());
}

TEST_F(ScanPendingWork, WhatWaitsForTicksKeepsTheTimerRunningUntilItIsDone) {
  Scan();
  EventsOfAWindowsSystem();
  ScanChanges();
  ASSERT_FALSE(scanner.HasPendingWork());

  // Registrations the user may have changed: until the next scan has compared them.
  scanner.SettingsMayHaveChanged();
  EXPECT_TRUE(scanner.HasPendingWork());
  ScanChanges();
  EXPECT_FALSE(scanner.HasPendingWork());

  // A window whose process cannot be named yet: until its retries are used.
  desktop.Add(13, u"");
  scanner.WindowShown(13);
  ScanChanges();
  EXPECT_TRUE(scanner.HasPendingWork());
  for (int scan = 0; scan < 4; ++scan) ScanChanges();
  EXPECT_FALSE(scanner.HasPendingWork());
}

TEST_F(ScanPendingWork, ABrowserWindowCreatedAMomentAgoWaitsForTheTicksThatLetItBeAsked) {
  Scan();
  desktop.Add(31, u"IEXPLORE").address = u"http://example.com/news/today";
  scanner.WindowCreated(31);
  scanner.WindowRenamed(31);
  ScanChanges();
  scanner.WindowShown(31);  // its event comes after the scan saw it
  ScanChanges();
  EXPECT_TRUE(scanner.HasPendingWork());
  TickAndScan();
  TickAndScan();
  EXPECT_EQ(desktop.Entries("move").size(), 1u);
  scanner.ForegroundChanged();
  ScanChanges();
  EXPECT_FALSE(scanner.HasPendingWork());

  // A browser that never answered waits for its pause to run out.
  desktop.addressesWaitToAskAgain = true;
  EXPECT_TRUE(scanner.HasPendingWork());
}

TEST_F(ScanPendingWork, WhereForegroundEventsAreFoundMissingTheTicksLookAtTheForegroundWhileWindowsArePlaced) {
  desktop.Add(11, u"NOTEPAD");
  desktop.Add(12, u"WORDPAD");
  desktop.foreground = 12;
  Scan();
  EXPECT_FALSE(scanner.HasPendingWork());  // nothing is known about foreground events yet

  // A scan for another reason finds another window in the foreground, and no event comes.
  desktop.foreground = 11;
  desktop.Add(13, u"CALC");
  scanner.WindowShown(13);
  ScanChanges();
  EXPECT_TRUE(scanner.HasPendingWork());
  TickAndScan();
  TickAndScan();
  ASSERT_EQ(scanner.ForegroundEvents().verdict(), EventDetection::Verdict::Missing);
  EXPECT_TRUE(scanner.HasPendingWork());
  desktop.queries = 0;
  desktop.journal.clear();
  TickAndScan();
  EXPECT_EQ(desktop.queries, 1);  // the foreground window, and nothing more while it stays
  EXPECT_THAT(desktop.journal, IsEmpty());
  desktop.foreground = 12;
  TickAndScan();
  desktop.foreground = 11;
  TickAndScan();
  EXPECT_THAT(desktop.journal, ::testing::ElementsAre("pattern 0 on 1"));  // its pattern follows it

  // A foreground event after all: they come, and the ticks stop.
  scanner.ForegroundChanged();
  ScanChanges();
  EXPECT_FALSE(scanner.HasPendingWork());
}

TEST_F(ScanPendingWork, WithoutTitleEventsTheTicksGoOnWhileABrowserIsClaimedByAddress) {
  Scan();
  desktop.Add(31, u"IEXPLORE").address = u"http://example.com/news/today";
  scanner.WindowShown(31);
  ScanChanges();
  EXPECT_TRUE(scanner.HasPendingWork());  // the page is asked for at every tick
  scanner.WindowRenamed(31);
  ScanChanges();
  EXPECT_FALSE(scanner.HasPendingWork());
}

TEST_F(ScanPendingWork, WithoutTitleEventsATickAsksAFewBrowsersForTheirPageAndInTurnAllOfThem) {
  for (WindowId id = 100; id < 140; ++id) desktop.Add(id, u"IEXPLORE").address = u"http://example.com/news/today";
  Scan();
  scanner.ForegroundChanged();
  ScanChanges();
  std::set<std::string> asked;
  for (int tick = 0; tick < 3; ++tick) {
    desktop.journal.clear();
    TickAndScan();
    const std::vector<std::string> requests = desktop.Entries("address");
    EXPECT_LE(requests.size(), PlacementScanner::kPolledBrowsersPerTick);
    asked.insert(requests.begin(), requests.end());
  }
  EXPECT_EQ(asked.size(), 40u);
}

TEST_F(ScanPendingWork, UntilShowEventsAreFoundMissingTheTicksAskNothingAboutPlacedOrHiddenWindows) {
  PlacedWindowsAndOneHidden();
  desktop.queries = 0;
  for (int tick = 0; tick < 10; ++tick) TickAndScan();
  EXPECT_EQ(desktop.queries, 0);
  EXPECT_FALSE(scanner.HasPendingWork());
  EXPECT_EQ(scanner.ShowEvents().verdict(), EventDetection::Verdict::Unknown);
}

TEST_F(ScanPendingWork, WhereShowEventsAreMissingATickAsksAFewWindowsAndInTurnAllOfThem) {
  PlacedWindowsAndOneHidden();
  FindShowEventsMissing();
  ASSERT_EQ(scanner.ShowEvents().verdict(), EventDetection::Verdict::Missing);
  EXPECT_TRUE(scanner.HasPendingWork());

  desktop.Window(399).visible = false;  // the last one placed is hidden
  desktop.Window(11).visible = true;    // the one hidden at start is shown
  desktop.journal.clear();
  int ticks = 0;
  while (scanned.WasRecordedByLastScan(399) || desktop.Entries("move").empty()) {
    desktop.queries = 0;
    Tick();
    // Each of the two watches asks at most its share, each question one query, the hidden
    // windows' watch two when a window is still hidden.
    EXPECT_LE(desktop.queries, static_cast<int>(3 * ScanChangeQueue::kWatchedPerTick));
    ScanChanges();
    ASSERT_LE(++ticks, 300 / static_cast<int>(ScanChangeQueue::kWatchedPerTick) + 2);
  }
  EXPECT_THAT(desktop.Entries("move"), ::testing::ElementsAre(Move(11, kMonitor1TopRight)));
}

TEST_F(ScanPendingWork, AFirstShowEventEndsTheFallBack) {
  desktop.Add(11, u"NOTEPAD");
  Scan();
  FindShowEventsMissing();
  ASSERT_TRUE(scanner.HasPendingWork());
  EventsOfAWindowsSystem();
  ScanChanges();
  desktop.queries = 0;
  Tick();
  EXPECT_EQ(desktop.queries, 0);
  EXPECT_FALSE(scanner.HasPendingWork());
  EXPECT_THAT(desktop.Entries("move"), ::testing::Not(IsEmpty()));
}

}  // namespace
}  // namespace quadrelle

// The placement scan between full rescans: the windows that window events name are looked at,
// nothing else is asked, and what the scan learnt about the other windows is kept. Also the
// ways around events the system does not send (Wine sends only "created").

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fake_scan_desktop.h"
#include "placement/placement_scan.h"

namespace quadrelle {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;
using testing::App;
using testing::ScanWorld;

struct EventDrivenScan : ::testing::Test, ScanWorld {
  EventDrivenScan() { registrations.RegisteredApps = {App(u"NOTEPAD", 1, 0, 1), App(u"CALC", 2, 0, 0)}; }

  // A desktop of `count` windows of unregistered applications, all looked at once.
  void CrowdedDesktop(int count) {
    for (int i = 0; i < count; ++i) desktop.Add(1000 + i, u"APP" + std::u16string(1, char16_t(u'A' + i % 26)));
    Scan();
  }
  // The scan timer's ticks of one second, each with its scan.
  void TicksOfOneSecond() {
    for (int tick = 0; tick < 5; ++tick) {
      Tick();
      ScanChanges();
    }
  }
  void StartAfresh() {
    desktop.journal.clear();
    desktop.nameCalls.clear();
    desktop.queries = 0;
  }
};

TEST_F(EventDrivenScan, AScanWithNothingNewAsksNothingAboutAnyWindow) {
  CrowdedDesktop(300);
  StartAfresh();
  for (int scan = 0; scan < 5; ++scan) EXPECT_FALSE(ScanChanges());
  EXPECT_EQ(desktop.queries, 0);

  // Nor with placed windows, where the system reports foreground changes.
  desktop.Add(11, u"NOTEPAD");
  desktop.Add(13, u"CALC");
  scanner.WindowShown(11);
  scanner.WindowShown(13);
  scanner.ForegroundChanged();
  ScanChanges();
  StartAfresh();
  for (int scan = 0; scan < 5; ++scan) {
    Tick();
    ScanChanges();
  }
  EXPECT_EQ(desktop.queries, 0);
  EXPECT_FALSE(scanner.HasPendingWork());
  EXPECT_THAT(desktop.journal, IsEmpty());
}

TEST_F(EventDrivenScan, AShownWindowIsPlacedByTheNextScanWhichLooksAtNothingElse) {
  CrowdedDesktop(50);
  StartAfresh();
  desktop.Add(11, u"NOTEPAD");
  scanner.WindowShown(11);
  EXPECT_TRUE(scanner.HasChanges());
  EXPECT_FALSE(ScanChanges());

  EXPECT_THAT(desktop.journal, ElementsAre("pattern 0 on 1", Move(11, kMonitor1TopRight)));
  EXPECT_THAT(desktop.nameCalls, ElementsAre("start scan", "name of 11"));
  EXPECT_TRUE(scanned.WasRecordedByLastScan(11));
}

TEST_F(EventDrivenScan, ADestroyedWindowIsForgottenAtOnce) {
  desktop.Add(11, u"NOTEPAD");
  Scan();
  desktop.Close(11);
  scanner.WindowDestroyed(11);
  EXPECT_FALSE(scanned.WasRecordedByLastScan(11));
  EXPECT_THAT(scanned.PreviousScannedWindows(), IsEmpty());
}

TEST_F(EventDrivenScan, AHiddenWindowShownAgainIsPlacedAgain) {
  desktop.Add(11, u"NOTEPAD");
  Scan();
  desktop.Window(11).visible = false;
  scanner.WindowHidden(11);
  ScanChanges();
  EXPECT_FALSE(scanned.WasRecordedByLastScan(11));

  desktop.Window(11).visible = true;
  scanner.WindowShown(11);
  desktop.journal.clear();
  ScanChanges();
  EXPECT_THAT(desktop.Entries("move"), ElementsAre(Move(11, kMonitor1TopRight)));
}

TEST_F(EventDrivenScan, EventsAboutWindowsInsideOtherWindowsPlaceNothing) {
  desktop.Add(11, u"NOTEPAD").style |= kStyleChild;  // an MDI child: sizing frame and system menu
  desktop.Window(11).topLevel = false;
  scanner.WindowShown(11);
  ScanChanges();
  EXPECT_THAT(desktop.journal, IsEmpty());
  EXPECT_THAT(scanned.PreviousScannedWindows(), IsEmpty());
}

TEST_F(EventDrivenScan, ARegistrationMadeLaterPlacesTheOpenWindowsOfThatApplication) {
  desktop.Add(12, u"WORDPAD");
  Scan();
  EXPECT_THAT(desktop.journal, IsEmpty());
  registrations.RegisteredApps.push_back(App(u"WORDPAD", 2, 0, 1));
  ScanChanges();
  EXPECT_THAT(desktop.journal, IsEmpty());  // the registrations are compared only when told
  scanner.SettingsMayHaveChanged();
  ScanChanges();
  EXPECT_THAT(desktop.journal, ElementsAre("pattern 0 on 2", Move(12, kMonitor2Right)));
}

TEST_F(EventDrivenScan, AWindowWaitingForAnAbsentMonitorIsPlacedWhenTheMonitorIsThere) {
  registrations.RegisteredApps = {App(u"NOTEPAD", 3, 0, 0)};
  desktop.Add(11, u"NOTEPAD");
  Scan();
  ScanChanges();
  EXPECT_THAT(desktop.Entries("move"), IsEmpty());

  table.Replace(MonitorAreas{3, 3200, 0, {{0, 0, 800, 600}}, Rect{3200, 0, 4000, 600}});
  ScanChanges();
  EXPECT_THAT(desktop.Entries("move"), ElementsAre(Move(11, Rect{3200, 0, 4000, 600})));
}

TEST_F(EventDrivenScan, AScanStopsAtItsDeadlineAndTheNextOnesGoOn) {
  for (WindowId id = 21; id <= 25; ++id) {
    desktop.Add(id, u"NOTEPAD");
    scanner.WindowShown(id);
  }
  EXPECT_TRUE(ScanChanges(2));
  EXPECT_EQ(desktop.Entries("move").size(), 2u);
  EXPECT_TRUE(ScanChanges(2));
  EXPECT_FALSE(ScanChanges(2));
  EXPECT_EQ(scanned.PreviousScannedWindows(), (std::vector<WindowId>{21, 22, 23, 24, 25}));
}

TEST_F(EventDrivenScan, AWindowWhoseProcessCannotBeNamedYetIsLookedAtAgain) {
  desktop.Add(11, u"");
  scanner.WindowShown(11);
  ScanChanges();
  desktop.Window(11).appName = u"NOTEPAD";  // the next snapshot lists its process
  ScanChanges();
  EXPECT_THAT(desktop.Entries("move"), ElementsAre(Move(11, kMonitor1TopRight)));
}

TEST_F(EventDrivenScan, ARenamedBrowserIsLookedAtAgainAndOtherRenamedWindowsAreNot) {
  desktop.Add(11, u"NOTEPAD");
  desktop.Add(31, u"IEXPLORE");
  Scan();
  StartAfresh();
  scanner.WindowRenamed(11);
  EXPECT_FALSE(scanner.HasChanges());
  scanner.WindowRenamed(31);
  EXPECT_TRUE(scanner.HasChanges());
}

// Wine sends "created" but neither "shown" nor "hidden": the scans watch instead.
TEST_F(EventDrivenScan, WithoutShowEventsACreatedWindowIsPlacedOnceItIsShown) {
  desktop.Add(11, u"NOTEPAD").visible = false;
  scanner.WindowCreated(11);
  ScanChanges();
  EXPECT_TRUE(scanner.AwaitsNewWindows());
  EXPECT_THAT(desktop.journal, IsEmpty());

  desktop.Window(11).visible = true;
  ScanChanges();
  EXPECT_THAT(desktop.Entries("move"), ElementsAre(Move(11, kMonitor1TopRight)));
  EXPECT_FALSE(scanner.AwaitsNewWindows());
}

TEST_F(EventDrivenScan, ACreatedWindowThatIsNotShownIsLookedAtByTheNextScansThenByTheTicks) {
  FindShowEventsMissing();
  desktop.Add(11, u"NOTEPAD").visible = false;
  desktop.Add(12, u"NOTEPAD").style = 0;  // a hidden helper window of the application
  scanner.WindowCreated(11);
  scanner.WindowCreated(12);
  for (int scan = 0; scan < ScanChangeQueue::kCreatedWindowScans; ++scan) ScanChanges();
  EXPECT_FALSE(scanner.AwaitsNewWindows());
  desktop.queries = 0;
  ScanChanges();
  EXPECT_EQ(desktop.queries, 0);
  Tick();
  EXPECT_EQ(desktop.queries, 2);  // whether window 11 is shown now, or gone
}

TEST_F(EventDrivenScan, WithoutHideEventsARecordedWindowHiddenAndShownAgainIsPlacedAgain) {
  desktop.Add(11, u"NOTEPAD");
  Scan();
  FindShowEventsMissing();
  desktop.Window(11).visible = false;
  Tick();
  ScanChanges();
  EXPECT_FALSE(scanned.WasRecordedByLastScan(11));

  desktop.Window(11).visible = true;
  desktop.journal.clear();
  TicksOfOneSecond();
  EXPECT_THAT(desktop.Entries("move"), ElementsAre(Move(11, kMonitor1TopRight)));
}

TEST_F(EventDrivenScan, WithoutShowEventsWindowsHiddenAtStartOrShownLongAfterTheyWereCreatedArePlaced) {
  desktop.Add(11, u"NOTEPAD").visible = false;  // hidden when the program starts
  Scan();
  desktop.Add(12, u"NOTEPAD").visible = false;  // still loading for a long time after it was created
  scanner.WindowCreated(12);
  for (int scan = 0; scan < ScanChangeQueue::kCreatedWindowScans; ++scan) ScanChanges();
  FindShowEventsMissing();
  EXPECT_FALSE(scanner.AwaitsNewWindows());

  desktop.Window(11).visible = true;
  desktop.Window(12).visible = true;
  ScanChanges();
  EXPECT_THAT(desktop.journal, IsEmpty());
  TicksOfOneSecond();
  EXPECT_THAT(desktop.Entries("move"),
              UnorderedElementsAre(Move(11, kMonitor1TopRight), Move(12, kMonitor1TopRight)));
}

TEST_F(EventDrivenScan, OnceHideEventsComeRecordedWindowsAreNotCheckedByEveryScan) {
  desktop.Add(11, u"NOTEPAD");
  desktop.Add(13, u"CALC");
  Scan();
  desktop.Add(99, u"WORDPAD");
  scanner.WindowShown(99);
  ScanChanges();
  desktop.Window(11).visible = false;  // hidden, but its event is still on its way
  desktop.queries = 0;
  Tick();
  ScanChanges();
  EXPECT_EQ(desktop.queries, 0);
  EXPECT_TRUE(scanned.WasRecordedByLastScan(11));
}

TEST_F(EventDrivenScan, WithoutDestroyEventsClosedWindowsAreForgottenOnceManyPiledUp) {
  desktop.Add(31, u"IEXPLORE");
  CrowdedDesktop(10);
  for (WindowId id = 1000; id < 1010; ++id) desktop.Close(id);
  desktop.Close(31);
  for (WindowId id = 2000; id < 2070; ++id) {
    desktop.Add(id, u"APPX");
    scanner.WindowShown(id);
  }
  ScanChanges();
  scanner.WindowRenamed(31);  // what a closed window's handle, given again, would bring
  EXPECT_FALSE(scanner.HasChanges());
}

TEST_F(EventDrivenScan, ABrowserWindowCreatedAMomentAgoIsAskedForItsPageAtTheSecondTick) {
  registrations.RegisteredUrls = {testing::Url(u"example.com/news", 1, 0, 1, true, 0)};
  desktop.Add(31, u"IEXPLORE").address = u"http://example.com/news/today";
  scanner.WindowCreated(31);
  ScanChanges();
  Tick();
  ScanChanges();
  EXPECT_THAT(desktop.Entries("address"), IsEmpty());

  Tick();
  ScanChanges();
  EXPECT_THAT(desktop.journal, ElementsAre("address of 31", "pattern 0 on 1", Move(31, kMonitor1TopRight)));
}

TEST_F(EventDrivenScan, WhereRenameEventsComeTheBrowsersAreLookedAtOnTicksOnlyWhileOneWaitsToBeAskedAgain) {
  registrations.RegisteredUrls = {testing::Url(u"example.com/news", 1, 0, 1, true, 0)};
  desktop.Add(31, u"IEXPLORE").address = std::nullopt;  // not answering
  Scan();
  scanner.WindowRenamed(31);
  ScanChanges();
  StartAfresh();
  Tick();
  ScanChanges();
  EXPECT_THAT(desktop.Entries("address"), IsEmpty());

  desktop.addressesWaitToAskAgain = true;
  desktop.Window(31).address = u"http://example.com/news/today";
  Tick();
  ScanChanges();
  EXPECT_THAT(desktop.journal, ElementsAre("address of 31", "pattern 0 on 1", Move(31, kMonitor1TopRight)));
}

TEST_F(EventDrivenScan, WhereShowEventsComeACreatedWindowIsPlacedByItsShowEventWithoutScansInBetween) {
  desktop.Add(98, u"WORDPAD");
  scanner.WindowShown(98);
  ScanChanges();
  desktop.Add(11, u"NOTEPAD").visible = false;
  scanner.WindowCreated(11);
  ScanChanges();
  EXPECT_FALSE(scanner.AwaitsNewWindows());
  desktop.queries = 0;
  ScanChanges();
  EXPECT_EQ(desktop.queries, 0);

  desktop.Window(11).visible = true;
  scanner.WindowShown(11);
  ScanChanges();
  EXPECT_THAT(desktop.Entries("move"), ElementsAre(Move(11, kMonitor1TopRight)));
}

}  // namespace
}  // namespace quadrelle

// The placement scan with browser addresses that arrive later: a browser window is placed once
// its answer is in, follows its page when a title change brought a new answer, and is not asked
// again by scans that find nothing new.

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fake_browser_reader.h"
#include "fake_scan_desktop.h"
#include "placement/paced_browser_addresses.h"
#include "placement/placement_scan.h"

namespace quadrelle {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::FakeBrowserReader;
using testing::FakeScanDesktop;
using testing::Text;
using testing::Url;

constexpr WindowId kChrome = 41;
constexpr Rect kNewsArea{0, 0, 960, 520};       // monitor 1, area 0
constexpr Rect kSportArea{2560, 0, 3200, 1024};  // monitor 2, area 1

struct BrowserAnswersScan : ::testing::Test {
  AreaTable table;
  CGlobalVariable registrations;
  RunningState state;
  testing::FakeGridOverlayList noGrids;
  OverlayDisplay display{state, noGrids, registrations};
  FakeScanDesktop desktop{table, display};
  FakeBrowserReader reader;
  PacedBrowserAddresses addresses{reader, reader};
  ScannedWindowLists scanned;
  std::vector<std::u16string> appNames;
  PlacementScanner scanner{
      PlacementScanner::Parts{desktop, desktop, addresses, desktop, registrations, table, scanned, appNames}};

  BrowserAnswersScan() {
    table.Replace(
        MonitorAreas{1, 0, 0, {{0, 0, 960, 520}, {960, 0, 1920, 520}, {0, 520, 960, 1040}, {960, 520, 1920, 1040}},
                     Rect{0, 0, 1920, 1040}});
    table.Replace(MonitorAreas{2, 1920, 0, {{0, 0, 640, 1024}, {640, 0, 1280, 1024}}, Rect{1920, 0, 3200, 1024}});
    registrations.RegisteredUrls = {Url(u"example.com/news", 1, 0, 0, true, 0),
                                    Url(u"https://example.com/news/sport/", 2, 0, 1, true, 1)};
    desktop.Add(kChrome, u"CHROME");
    reader.titles[kChrome] = u"News - Google Chrome";
  }
  bool ScanChanges() {
    struct NoDeadline : ScanDeadline {
      bool Passed() override { return false; }
    } deadline;
    return scanner.ScanChanges(deadline);
  }
  std::vector<std::string> TakeMoves() {
    std::vector<std::string> moves = desktop.Entries("move");
    desktop.journal.clear();
    return moves;
  }
  static std::string Move(const Rect& r) { return "move " + std::to_string(kChrome) + " " + Text(r); }
};

TEST_F(BrowserAnswersScan, PlacesTheWindowWhenItsAnswerArrivesAndFollowsItsPage) {
  scanner.PlacementScan();
  EXPECT_THAT(TakeMoves(), IsEmpty());  // asked, nothing known yet
  EXPECT_EQ(reader.Asked(kChrome), 1);

  reader.Answer(kChrome, u"example.com/news/today");
  scanner.BrowserAnswersArrived();
  ScanChanges();
  EXPECT_THAT(TakeMoves(), ElementsAre(Move(kNewsArea)));

  // The page changes: its title does, the window is asked again and stays until the answer.
  reader.titles[kChrome] = u"Sport - Google Chrome";
  scanner.WindowRenamed(kChrome);
  ScanChanges();
  EXPECT_EQ(reader.Asked(kChrome), 2);
  EXPECT_THAT(TakeMoves(), IsEmpty());
  reader.Answer(kChrome, u"example.com/news/sport");
  scanner.BrowserAnswersArrived();
  ScanChanges();
  EXPECT_THAT(TakeMoves(), ElementsAre(Move(kSportArea)));

  // Scans that find nothing new ask nothing.
  for (int scan = 0; scan < 3; ++scan) {
    ScanChanges();
    scanner.PlacementScan();
  }
  EXPECT_EQ(reader.Asked(kChrome), 2);
  EXPECT_THAT(TakeMoves(), IsEmpty());
}

TEST_F(BrowserAnswersScan, ABrowserThatNeverAnswersIsNotPlacedAndNotAskedAgainUntilItChanges) {
  scanner.PlacementScan();
  reader.GiveUp(kChrome);
  scanner.BrowserAnswersArrived();
  ScanChanges();
  scanner.PlacementScan();
  EXPECT_THAT(TakeMoves(), IsEmpty());
  EXPECT_EQ(reader.Asked(kChrome), 1);
}

}  // namespace
}  // namespace quadrelle

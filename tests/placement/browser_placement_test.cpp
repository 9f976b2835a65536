// The placement scan over browser windows: claimed by the address they show, placed when the
// claim is new or changes, left alone while it stays the same.

#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fake_scan_desktop.h"
#include "placement/placement_scan.h"
#include "platform/text.h"
#include "support/case_names.h"

namespace quadrelle {

bool operator==(const FittedIE& a, const FittedIE& b) { return a.hwnd == b.hwnd && a.url == b.url; }
void PrintTo(const FittedIE& f, std::ostream* out) { *out << "{" << f.hwnd << ", " << Utf16ToUtf8(f.url) << "}"; }

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::App;
using testing::ScanWorld;
using testing::Url;

constexpr WindowId kBrowser = 31;

// News pages on monitor 1's top left quadrant, sport news on monitor 2's right column.
struct BrowserScan : ::testing::Test, ScanWorld {
  BrowserScan() {
    registrations.RegisteredUrls = {Url(u"example.com/news", 1, 0, 0, true, 0),
                                    Url(u"example.com/news/sport", 2, 0, 1, true, 1)};
    desktop.Add(kBrowser, u"IEXPLORE");
  }
  void ShowPage(const std::u16string& address) { desktop.Window(kBrowser).address = address; }
  void ScanShowing(const std::u16string& address) {
    ShowPage(address);
    desktop.journal.clear();
    Scan();
  }
  std::vector<std::string> Moves() const { return desktop.Entries("move"); }
  void AddWholeBrowserRecord(int area) {
    registrations.RegisteredApps = {App(u"IEXPLORE", 1, 0, area, 2)};
    scanner.SettingsMayHaveChanged();
  }
};

TEST_F(BrowserScan, PlacesTheWindowByTheLongestRegisteredUrlItsAddressContains) {
  ScanShowing(u"http://example.com/news/sport/today");
  EXPECT_THAT(desktop.journal,
              ElementsAre("address of 31", "pattern 0 on 2", Move(kBrowser, kMonitor2Right)));
  EXPECT_THAT(scanner.PreviousFittedBrowsers(), ElementsAre(FittedIE{kBrowser, u"example.com/news/sport"}));
  EXPECT_THAT(scanned.PreviousScannedWindows(), IsEmpty());
  EXPECT_THAT(appNames, ElementsAre(u"IEXPLORE"));
}

TEST_F(BrowserScan, LeavesThePlacedWindowAloneWhileThePageKeepsItsClaim) {
  ScanShowing(u"http://example.com/news/");
  ScanShowing(u"http://example.com/news/world");  // another page of the same registration
  EXPECT_THAT(Moves(), IsEmpty());
  desktop.foreground = kBrowser;
  ScanShowing(u"http://example.com/news/world");
  EXPECT_THAT(desktop.journal, ElementsAre("address of 31", "pattern 0 on 1"));
  EXPECT_THAT(scanner.PreviousFittedBrowsers(), ElementsAre(FittedIE{kBrowser, u"example.com/news"}));
}

TEST_F(BrowserScan, MovesTheWindowWhenItNavigatesToAPageOfAnotherRegistration) {
  ScanShowing(u"http://example.com/news/");
  ScanShowing(u"http://example.com/news/sport/");
  EXPECT_THAT(Moves(), ElementsAre(Move(kBrowser, kMonitor2Right)));
  ScanShowing(u"http://example.com/news/");
  EXPECT_THAT(Moves(), ElementsAre(Move(kBrowser, kMonitor1TopLeft)));
}

TEST_F(BrowserScan, AnUnregisteredPageLeavesItWhereItIsUntilARegisteredPageClaimsIt) {
  ScanShowing(u"http://example.com/news/");
  ScanShowing(u"http://elsewhere.org/");
  EXPECT_THAT(Moves(), IsEmpty());
  EXPECT_THAT(scanner.PreviousFittedBrowsers(), IsEmpty());
  ScanShowing(u"http://example.com/news/");
  EXPECT_THAT(Moves(), ElementsAre(Move(kBrowser, kMonitor1TopLeft)));
}

// With a record that stands for the whole browser, an unregistered page moves the window to
// that record's area, and a registered page back to its own.
struct WholeBrowserCase {
  const char* what;
  bool wholeBrowserRecord;   // "IEXPLORE" registered as an application, area 3 of monitor 1
  bool urlWithoutSpecify;    // a URL record that does not claim by address, area 1 of monitor 1
  Rect expected;
};

struct WholeBrowserScan : BrowserScan, ::testing::WithParamInterface<WholeBrowserCase> {};

TEST_P(WholeBrowserScan, TakesPagesNoUrlClaims) {
  const WholeBrowserCase& c = GetParam();
  if (c.wholeBrowserRecord) AddWholeBrowserRecord(3);
  if (c.urlWithoutSpecify) registrations.RegisteredUrls.push_back(Url(u"kept.example", 1, 0, 1, false, 3));

  ScanShowing(u"http://example.com/news/");
  ScanShowing(u"http://elsewhere.org/");
  EXPECT_THAT(Moves(), ElementsAre(Move(kBrowser, c.expected))) << c.what;
  EXPECT_THAT(scanner.PreviousFittedBrowsers(), ElementsAre(FittedIE{kBrowser, u"[nothing]"})) << c.what;
  ScanShowing(u"http://another.org/");
  EXPECT_THAT(Moves(), IsEmpty()) << c.what;
  ScanShowing(u"http://example.com/news/");
  EXPECT_THAT(Moves(), ElementsAre(Move(kBrowser, kMonitor1TopLeft))) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Records, WholeBrowserScan,
    ::testing::Values(WholeBrowserCase{"whole-browser record", true, false, ScanWorld::kMonitor1BottomRight},
                      WholeBrowserCase{"url record without specify", false, true, ScanWorld::kMonitor1TopRight},
                      WholeBrowserCase{"whole-browser record first", true, true, ScanWorld::kMonitor1BottomRight}),
    test_names::CaseNamedBy<&WholeBrowserCase::what>());

TEST_F(BrowserScan, AnUnreadableAddressIsClaimedOnlyByAWholeBrowserRecord) {
  ScanShowing(u"");
  EXPECT_THAT(Moves(), IsEmpty());
  AddWholeBrowserRecord(3);
  ScanShowing(u"");
  EXPECT_THAT(Moves(), ElementsAre(Move(kBrowser, kMonitor1BottomRight)));
}

TEST_F(BrowserScan, ABrowserThatDoesNotAnswerKeepsItsPlaceAndItsRecord) {
  AddWholeBrowserRecord(3);
  ScanShowing(u"http://example.com/news/");
  desktop.Window(kBrowser).address.reset();
  for (int scan = 0; scan < 2; ++scan) {
    desktop.journal.clear();
    Scan();
    EXPECT_THAT(desktop.journal, ElementsAre("address of 31"));
    EXPECT_THAT(scanner.PreviousFittedBrowsers(), ElementsAre(FittedIE{kBrowser, u"example.com/news"}));
  }
  ScanShowing(u"http://example.com/news/");
  EXPECT_THAT(Moves(), IsEmpty());
}

TEST_F(BrowserScan, ANewBrowserThatDoesNotAnswerIsPlacedOnceItDoes) {
  AddWholeBrowserRecord(3);
  desktop.Window(kBrowser).address.reset();
  Scan();
  EXPECT_THAT(Moves(), IsEmpty());
  EXPECT_THAT(scanner.PreviousFittedBrowsers(), IsEmpty());
  ScanShowing(u"http://elsewhere.org/");
  EXPECT_THAT(Moves(), ElementsAre(Move(kBrowser, kMonitor1BottomRight)));
}

TEST_F(BrowserScan, AsksNoWindowForItsAddressWhenNoRegistrationClaimsByAddress) {
  registrations.RegisteredUrls = {Url(u"kept.example", 1, 0, 1, false, 0)};
  desktop.Add(32, u"HH").address = u"http://example.com/news/";  // a help viewer with a page in it
  ScanShowing(u"http://example.com/news/");
  EXPECT_THAT(desktop.journal, ElementsAre("pattern 0 on 1", Move(kBrowser, kMonitor1TopRight)));
}

TEST_F(BrowserScan, AsksOnlyBrowserWindowsForTheirAddress) {
  desktop.Add(32, u"HH").address = u"http://example.com/news/";
  ScanShowing(u"http://elsewhere.org/");
  EXPECT_THAT(desktop.Entries("address"), ElementsAre("address of 31"));
}

TEST_F(BrowserScan, InRegistrationModeRecordsTheWindowWithoutMovingIt) {
  registrations.RegistrationDisplayState = RegistrationDisplayState::Suspended;
  ScanShowing(u"http://example.com/news/");
  registrations.RegistrationDisplayState = RegistrationDisplayState::Off;
  ScanShowing(u"http://example.com/news/");
  EXPECT_THAT(Moves(), IsEmpty());
  EXPECT_THAT(scanner.PreviousFittedBrowsers(), ElementsAre(FittedIE{kBrowser, u"example.com/news"}));
}

TEST_F(BrowserScan, AClaimOnAnAbsentMonitorRecordsNothingAndIsTriedAgain) {
  registrations.RegisteredUrls = {Url(u"example.com/news", 5, 0, 0, true, 0)};
  for (int scan = 0; scan < 2; ++scan) {
    ScanShowing(u"http://example.com/news/");
    EXPECT_THAT(desktop.journal, ElementsAre("address of 31", "pattern 0 on 5"));
    EXPECT_THAT(scanner.PreviousFittedBrowsers(), IsEmpty());
  }
}

TEST_F(BrowserScan, AScanStartedWhileABrowserIsAskedDoesNothing) {
  desktop.Add(11, u"NOTEPAD");
  registrations.RegisteredApps = {App(u"NOTEPAD", 1, 0, 1)};
  desktop.duringAddressRequest = [this] { Scan(); };
  ScanShowing(u"http://example.com/news/");
  EXPECT_THAT(Moves(), ElementsAre(Move(kBrowser, kMonitor1TopLeft), Move(11, kMonitor1TopRight)));
  EXPECT_THAT(scanner.PreviousFittedBrowsers(), ElementsAre(FittedIE{kBrowser, u"example.com/news"}));
  EXPECT_EQ(scanned.PreviousScannedWindows(), (std::vector<WindowId>{11}));
}

// Today's browsers are claimed by the same registrations, matched against their address field.
TEST_F(BrowserScan, WindowsOfOtherBrowsersFollowTheirAddressFieldBetweenTheRegisteredAreas) {
  constexpr WindowId kChrome = 41;
  constexpr WindowId kFirefox = 42;
  desktop.Close(kBrowser);
  desktop.Add(kChrome, u"CHROME").address = u"example.com/news/sport";  // scheme and slash hidden
  desktop.Add(kFirefox, u"FIREFOX").address = u"https://example.com/news/";
  registrations.RegisteredApps = {App(u"CHROME", 1, 0, 3)};  // the whole of Chrome
  Scan();
  EXPECT_THAT(desktop.Entries("address"), ElementsAre("address of 41 by field", "address of 42 by field"));
  EXPECT_THAT(Moves(), ElementsAre(Move(kChrome, kMonitor2Right), Move(kFirefox, kMonitor1TopLeft)));

  desktop.Window(kChrome).address = u"elsewhere.org";
  desktop.Window(kFirefox).address = u"elsewhere.org";
  desktop.journal.clear();
  Scan();
  // Chrome goes to the area of its own registration; Firefox has none and stays.
  EXPECT_THAT(Moves(), ElementsAre(Move(kChrome, kMonitor1BottomRight)));
  EXPECT_THAT(scanner.PreviousFittedBrowsers(), ElementsAre(FittedIE{kChrome, u"[nothing]"}));
  EXPECT_THAT(scanned.PreviousScannedWindows(), IsEmpty());
}

TEST_F(BrowserScan, FindsTheRecordOfTheLastScanOnly) {
  ScanShowing(u"http://example.com/news/");
  std::u16string url;
  EXPECT_TRUE(scanner.LookupFittedBrowser(kBrowser, url));
  EXPECT_EQ(url, u"example.com/news");
  desktop.Close(kBrowser);
  Scan();
  EXPECT_FALSE(scanner.LookupFittedBrowser(kBrowser, url));
}

}  // namespace
}  // namespace quadrelle

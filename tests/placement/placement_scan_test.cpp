// The placement scan over ordinary applications: which windows it places, when it leaves them
// alone, and which names it collects for registration.

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fake_scan_desktop.h"
#include "placement/placement_scan.h"
#include "support/case_names.h"

namespace quadrelle {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::App;
using testing::FakeWindow;
using testing::ScanWorld;

struct PlacementScanTest : ::testing::Test, ScanWorld {};
template <typename Case>
struct ScanCases : ::testing::TestWithParam<Case>, ScanWorld {};

struct ApplicationScan : PlacementScanTest {
  ApplicationScan() { registrations.RegisteredApps = {App(u"NOTEPAD", 1, 0, 1), App(u"CALC", 2, 0, 0)}; }
};

TEST_F(ApplicationScan, PlacesAWindowOfARegisteredApplicationWhenItFirstAppears) {
  desktop.Add(11, u"NOTEPAD");
  desktop.Add(12, u"WORDPAD");  // not registered
  desktop.Add(13, u"CALC");
  Scan();

  EXPECT_THAT(desktop.journal, ElementsAre("pattern 0 on 1", Move(11, kMonitor1TopRight), "pattern 0 on 2",
                                           Move(13, kMonitor2Left)));
  EXPECT_EQ(scanned.ScannedWindows(), (std::vector<WindowId>{11, 13}));
  EXPECT_EQ(scanned.PreviousScannedWindows(), (std::vector<WindowId>{11, 13}));
  EXPECT_EQ(scanner.ScanWindow(12), ScanOutcome::Unregistered);
}

// A placed window is remembered as a fitted one: the hotkeys put it back or bring it to the
// front, and dragged out of its area it gets back its size.
TEST_F(ApplicationScan, RemembersEveryPlacedWindowWithItsAreaAndEarlierSize) {
  FittedWindows fitted;
  scanner.RememberPlacementsIn(fitted);
  desktop.Add(11, u"NOTEPAD").frame.windowRect = Rect{100, 100, 740, 580};
  desktop.Add(12, u"WORDPAD");
  Scan();
  ASSERT_NE(fitted.Find(11), nullptr);
  EXPECT_EQ(fitted.Find(11)->area, (AreaRef{1, 1}));
  EXPECT_EQ(fitted.Find(11)->fittedRect, kMonitor1TopRight);
  EXPECT_EQ(fitted.Find(11)->sizeBefore, (Size{640, 480}));
  EXPECT_EQ(fitted.LastFittedInto({1, 1}), WindowId{11});
  EXPECT_EQ(fitted.Find(12), nullptr);

  // Closed, it is forgotten there too: its handle may come back for a window never fitted.
  desktop.Close(11);
  Scan();
  EXPECT_EQ(fitted.Find(11), nullptr);
  EXPECT_EQ(fitted.LastFittedInto({1, 1}), std::nullopt);
}

TEST_F(ApplicationScan, LeavesARecordedWindowWhereTheUserPutsItWhileItStaysOpen) {
  desktop.Add(11, u"NOTEPAD");
  Scan();
  desktop.journal.clear();
  for (int scan = 0; scan < 3; ++scan) Scan();

  EXPECT_THAT(desktop.journal, IsEmpty());
  EXPECT_EQ(scanned.PreviousScannedWindows(), (std::vector<WindowId>{11}));
}

TEST_F(ApplicationScan, PlacesEveryWindowOfTheApplicationIntoTheSameArea) {
  desktop.Add(11, u"NOTEPAD");
  Scan();
  desktop.Add(21, u"NOTEPAD");  // a second window opened later
  desktop.journal.clear();
  Scan();

  EXPECT_THAT(desktop.Entries("move"), ElementsAre(Move(21, kMonitor1TopRight)));
  EXPECT_EQ(scanned.PreviousScannedWindows(), (std::vector<WindowId>{11, 21}));
}

TEST_F(ApplicationScan, RestoresAMaximisedWindowBeforeMovingIt) {
  desktop.Add(11, u"NOTEPAD").maximized = true;
  Scan();
  EXPECT_THAT(desktop.journal, ElementsAre("pattern 0 on 1", "restore 11", Move(11, kMonitor1TopRight)));
}

// As a snapped window: the visible frame fills the area, and a window that cannot be as small
// as its area stays inside the work area rather than hanging out past it.
TEST_F(ApplicationScan, FitsTheVisibleFrameAndKeepsAMinimumSizeInsideTheWorkArea) {
  // Invisible borders of 7 pixels at the left, right and bottom; at least 1214 x 600.
  desktop.Add(11, u"NOTEPAD").frame = WindowFrame{{93, 100, 747, 587}, Rect{100, 100, 740, 580}, Size{1214, 600}};
  Scan();
  EXPECT_THAT(desktop.Entries("move"), ElementsAre(Move(11, Rect{713, 0, 1927, 600})));
}

TEST_F(ApplicationScan, PlacesAWindowAgainWhenItComesBackAfterBeingHiddenOrClosed) {
  desktop.Add(11, u"NOTEPAD");
  desktop.Add(12, u"CALC");
  Scan();
  desktop.Window(11).visible = false;
  desktop.Close(12);
  Scan();
  EXPECT_THAT(scanned.PreviousScannedWindows(), IsEmpty());

  desktop.Window(11).visible = true;
  desktop.journal.clear();
  Scan();
  EXPECT_THAT(desktop.Entries("move"), ElementsAre(Move(11, kMonitor1TopRight)));
}

TEST_F(ApplicationScan, TakesTheAreaFromTheLayoutOfTheRegisteredPattern) {
  // Monitor 1 shows quadrants; NOTEPAD was registered in pattern 4, three columns.
  registrations.RegisteredApps = {App(u"NOTEPAD", 1, 4, 2)};
  desktop.layouts[1][4] = {{0, 0, 640, 1040}, {640, 0, 1280, 1040}, {1280, 0, 1920, 1040}};
  desktop.Add(11, u"NOTEPAD");
  Scan();
  EXPECT_THAT(desktop.journal, ElementsAre("pattern 4 on 1", Move(11, Rect{1280, 0, 1920, 1040})));
}

TEST_F(ApplicationScan, ShowsTheRegisteredPatternWhileARecordedWindowIsInTheForeground) {
  desktop.Add(11, u"NOTEPAD");
  desktop.Add(13, u"CALC");
  Scan();
  desktop.journal.clear();
  desktop.foreground = 13;
  Scan();
  desktop.foreground = 99;  // some other window
  Scan();
  EXPECT_THAT(desktop.journal, ElementsAre("pattern 0 on 2"));
}

TEST_F(ApplicationScan, InRegistrationModeRecordsNewWindowsWithoutMovingThem) {
  desktop.Add(11, u"NOTEPAD").maximized = true;
  registrations.RegistrationDisplayState = RegistrationDisplayState::Picking;
  Scan();
  EXPECT_THAT(desktop.Entries("move"), IsEmpty());
  EXPECT_THAT(desktop.Entries("restore"), IsEmpty());
  EXPECT_EQ(scanned.PreviousScannedWindows(), (std::vector<WindowId>{11}));

  // Once the mode ends, the window is known and stays where it was.
  registrations.RegistrationDisplayState = RegistrationDisplayState::Off;
  Scan();
  EXPECT_THAT(desktop.Entries("move"), IsEmpty());
}

TEST_F(ApplicationScan, InRegistrationModeShowsNoOtherPattern) {
  registrations.RegisteredApps = {App(u"NOTEPAD", 1, 4, 2)};
  desktop.layouts[1][4] = {{0, 0, 640, 1040}, {640, 0, 1280, 1040}, {1280, 0, 1920, 1040}};
  registrations.RegistrationDisplayState = RegistrationDisplayState::Picking;
  desktop.Add(11, u"NOTEPAD");
  desktop.foreground = 11;
  Scan();
  Scan();
  EXPECT_THAT(desktop.journal, IsEmpty()) << "the shown grid window keeps the pattern the user picks in";
  EXPECT_EQ(scanned.PreviousScannedWindows(), (std::vector<WindowId>{11}));
}

TEST_F(ApplicationScan, ARegistrationOfAPatternNotInTheListPlacesNothing) {
  desktop.patternCount = 8;  // a hand-edited or stale "RegistPattern" of 9
  registrations.RegisteredApps = {App(u"NOTEPAD", 1, 9, 0), App(u"IEXPLORE", 1, 9, 0, 0)};
  desktop.Add(11, u"NOTEPAD");
  desktop.Add(12, u"IEXPLORE");
  Scan();
  EXPECT_THAT(desktop.journal, IsEmpty());
  EXPECT_THAT(scanned.PreviousScannedWindows(), IsEmpty());
  EXPECT_EQ(scanner.ScanWindow(11), ScanOutcome::NoSuchPattern);
  EXPECT_EQ(scanner.ScanWindow(12), ScanOutcome::NoSuchPattern);
}

// Registrations whose monitor or area the area table does not have place nothing, record
// nothing and stop nothing: the scan goes on with the next window, and tries again next time.
struct UnusableRegistration {
  const char* what;
  int monitor;
  int area;
};

struct UnusableRegistrationScan : ScanCases<UnusableRegistration> {
  UnusableRegistrationScan() { registrations.RegisteredApps = {App(u"NOTEPAD", 1, 0, 1), App(u"CALC", 2, 0, 0)}; }
};

TEST_P(UnusableRegistrationScan, PlacesNothingAndLooksAgainNextScan) {
  registrations.RegisteredApps = {App(u"NOTEPAD", GetParam().monitor, 0, GetParam().area), App(u"CALC", 2, 0, 1)};
  // Monitor 1's last two areas lie wholly under task bars: nothing of them is left.
  table.Replace(MonitorAreas{1,
                             0,
                             0,
                             {{0, 0, 960, 1040}, {960, 0, 1920, 1040}, {0, 1040, 1920, 1040}, {1880, 0, 1880, 1040}},
                             Rect{0, 0, 1880, 1040}});
  desktop.Add(11, u"NOTEPAD");
  desktop.Add(13, u"CALC");
  Scan();
  Scan();

  EXPECT_THAT(desktop.Entries("move"), ElementsAre(Move(13, kMonitor2Right))) << GetParam().what;
  EXPECT_EQ(scanned.PreviousScannedWindows(), (std::vector<WindowId>{13}));
  EXPECT_EQ(scanner.ScanWindow(11), ScanOutcome::NoSuchArea);
}

INSTANTIATE_TEST_SUITE_P(AbsentOrInvalid, UnusableRegistrationScan,
                         ::testing::Values(UnusableRegistration{"absent monitor", 7, 0},
                                           UnusableRegistration{"area past the layout", 1, 4},
                                           UnusableRegistration{"far too large an area", 1, 2147483647},
                                           UnusableRegistration{"negative area", 1, -1},
                                           UnusableRegistration{"area without height", 1, 2},
                                           UnusableRegistration{"area without width", 1, 3}),
                         test_names::CaseNamedBy<&UnusableRegistration::what>());

// Windows the scan never places and whose names it never offers, even when their name is
// registered.
struct RefusedWindow {
  const char* what;
  std::u16string appName;
  std::u16string className;
  std::uint32_t style;
  bool visible;
  ScanOutcome outcome;
};

constexpr std::uint32_t kPlaceable = kStyleSystemMenu | kStyleSizingFrame;

struct RefusedWindowScan : ScanCases<RefusedWindow> {};

TEST_P(RefusedWindowScan, IsNeitherPlacedNorOffered) {
  const RefusedWindow& c = GetParam();
  registrations.RegisteredApps = {App(c.appName, 1, 0, 0)};
  FakeWindow& window = desktop.Add(11, c.appName);
  window.className = c.className;
  window.style = c.style;
  window.visible = c.visible;

  EXPECT_EQ(scanner.ScanWindow(11), c.outcome) << c.what;
  Scan();
  EXPECT_THAT(desktop.journal, IsEmpty()) << c.what;
  EXPECT_THAT(scanned.PreviousScannedWindows(), IsEmpty()) << c.what;
  EXPECT_THAT(appNames, IsEmpty()) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedWindowScan,
    ::testing::Values(
        RefusedWindow{"fixed-size dialog", u"NOTEPAD", u"#32770", kStyleSystemMenu, true, ScanOutcome::NotPlaceable},
        RefusedWindow{"tool window without system menu", u"NOTEPAD", u"Tool", kStyleSizingFrame, true,
                      ScanOutcome::NotPlaceable},
        RefusedWindow{"hidden window", u"NOTEPAD", u"Notepad", kPlaceable, false, ScanOutcome::NotPlaceable},
        RefusedWindow{"process not in the snapshot", u"", u"Notepad", kPlaceable, true, ScanOutcome::NoProcess},
        RefusedWindow{"control panel host", u"RUNDLL32", u"RunDLL", kPlaceable, true, ScanOutcome::SystemHelper},
        RefusedWindow{"LCD control", u"LCDCTRL", u"LcdWnd", kPlaceable, true, ScanOutcome::SystemHelper},
        RefusedWindow{"the desktop", u"EXPLORER", u"Progman", kPlaceable, true, ScanOutcome::ShellWindow},
        RefusedWindow{"the task bar", u"EXPLORER", u"Shell_TrayWnd", kPlaceable, true, ScanOutcome::ShellWindow},
        RefusedWindow{"folder class in other case", u"EXPLORER", u"cabinetwclass", kPlaceable, true,
                      ScanOutcome::ShellWindow}),
    test_names::CaseNamedBy<&RefusedWindow::what>());

TEST_F(PlacementScanTest, NeverAsksTheNameOfAWindowItCannotPlace) {
  desktop.Add(11, u"NOTEPAD").visible = false;
  desktop.Add(12, u"NOTEPAD").style = kStyleSystemMenu;
  desktop.Add(13, u"NOTEPAD");
  Scan();
  Scan();
  EXPECT_THAT(desktop.nameCalls, ElementsAre("start scan", "name of 13", "start scan", "name of 13"));
}

// The shell's folder windows and its picture viewer are placed under their own names.
struct ShellWindow {
  std::u16string className;
  Rect expected;
  std::u16string offeredName;
};

struct ShellWindowScan : ScanCases<ShellWindow> {};

TEST_P(ShellWindowScan, IsPlacedUnderItsName) {
  registrations.RegisteredApps = {App(u"EXPLORER", 1, 0, 0), App(u"SHIMGVW", 1, 0, 3)};
  desktop.Add(11, u"EXPLORER").className = GetParam().className;
  Scan();
  EXPECT_THAT(desktop.Entries("move"), ElementsAre(Move(11, GetParam().expected)));
  EXPECT_THAT(appNames, ElementsAre(GetParam().offeredName));
}

INSTANTIATE_TEST_SUITE_P(Classes, ShellWindowScan,
                         ::testing::Values(ShellWindow{u"CabinetWClass", ScanWorld::kMonitor1TopLeft, u"EXPLORER"},
                                           ShellWindow{u"ExploreWClass", ScanWorld::kMonitor1TopLeft, u"EXPLORER"},
                                           ShellWindow{u"ShImgVw:CPreviewWnd", ScanWorld::kMonitor1BottomRight,
                                                       u"SHIMGVW"}),
                         test_names::CaseNamedBy<&ShellWindow::className>());

TEST_F(PlacementScanTest, OffersEveryApplicationItSeesOnceAfterTheNamesAlreadyKnown) {
  appNames = {u"NOTEPAD", u"IEXPLORE"};
  registrations.RegisteredApps = {App(u"NOTEPAD", 1, 0, 0)};
  desktop.Add(11, u"WORDPAD");
  desktop.Add(12, u"NOTEPAD");
  desktop.Add(13, u"WORDPAD");
  desktop.Add(14, u"MSPAINT").style = kStyleSystemMenu;
  desktop.Add(15, u"CALC");
  Scan();
  Scan();
  EXPECT_THAT(appNames, ElementsAre(u"NOTEPAD", u"IEXPLORE", u"WORDPAD", u"CALC"));
}

TEST_F(PlacementScanTest, OffersTheRunningApplicationsAgainWhenTheListIsBuiltAnewWithNothingElseChanged) {
  desktop.Add(11, u"WORDPAD");
  Scan();
  appNames = {u"NOTEPAD"};  // the configuration was loaded again
  ScanChanges();
  EXPECT_THAT(appNames, ElementsAre(u"NOTEPAD", u"WORDPAD"));
}

}  // namespace
}  // namespace quadrelle

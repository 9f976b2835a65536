/*
 * Tests three ways of removing registrations: by pattern, by target area, and by monitors missing
 * from the list of present ones. Register puts a record in memory and in the INI file; a test then
 * runs a removal and looks at both sides. Browser records carry an index that names their
 * IEXPLORE<n> section, so freeing an index has to move later records and sections down and lower
 * browserSectionCount. Register writes the file as well, so it has to run before a test makes
 * writes fail or notes the replacement count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/configuration_fixture.h"
#include "registration/registration_printers.h"
#include "registration/stored_registrations.h"
#include "settings/registration_removal.h"

namespace quadrelle {
namespace {

using RegAppList = CGlobalVariable::RegAppList;
using RegUrlList = CGlobalVariable::RegUrlList;

// Registrations in memory and, key by key as the dialogs write them, in activeFile.
class RegistrationRemoval : public ::testing::Test {
 protected:
  // App records read name, monitor, area, pattern, browser index. An index of -1 gives the program
  // a section under its own name; 0 and up put the record in IEXPLORE<n>.
  void Register(const RegAppList& record) { testing::StoreRegistration(registrations, store(), record); }
  // URL records read URL, monitor, area, pattern, browser index and the flag stored as SpecifyURL.
  // They share one run of indexes with the whole-browser record in RegisteredApps, so no two
  // records may use the same index.
  void Register(const RegUrlList& record) { testing::StoreRegistration(registrations, store(), record); }

  SettingsStore& store() { return config.store; }
  std::u16string Url(int browserIndex) { return config.Value(store().activeFile, BrowserSectionName(browserIndex), u"RegistURL"); }
  bool Has(std::u16string_view section) { return config.HasSection(store().activeFile, section); }
  std::vector<std::u16string> AppNames() const {
    std::vector<std::u16string> names;
    for (const auto& record : registrations.RegisteredApps) names.push_back(record.name);
    return names;
  }
  std::vector<std::u16string> Urls() const {
    std::vector<std::u16string> urls;
    for (const auto& record : registrations.RegisteredUrls) urls.push_back(record.url);
    return urls;
  }

  testing::ConfigurationFixture config;
  CGlobalVariable registrations;
};

// The three browser records of indexes 0, 1 and 2; the removal under test frees index 1.
enum class Removal { ByPattern, ByTargetArea, ByAbsentMonitorWithFile };

class FreeingTheMiddleBrowserIndex : public RegistrationRemoval, public ::testing::WithParamInterface<Removal> {};

TEST_P(FreeingTheMiddleBrowserIndex, ClosesTheGapInMemoryAndInTheSections) {
  Register(RegAppList{u"IEXPLORE", 1, 0, 8, 0});
  // The only record on monitor 3, pattern 9 and area 1, so each kind of removal picks this one and
  // leaves the records on either side of it.
  Register(RegUrlList{u"http://one/", 3, 1, 9, 1, true});
  Register(RegUrlList{u"http://two/", 1, 2, 8, 2, true});
  ASSERT_EQ(store().browserSectionCount, 3);

  switch (GetParam()) {
    case Removal::ByPattern:
      EXPECT_TRUE(RemovePatternRegistrations(registrations, store(), 9));
      break;
    case Removal::ByTargetArea:
      // The target reads monitor, pattern, area, while a record lists area before pattern: {3, 9,
      // 1} here matches the record's 3, 1, 9.
      registrations.RegistrationTarget = {3, 9, 1};
      registrations.TargetAreaNames[1][0] = u"IEXPLORE";  // the area shows the browser among its names
      registrations.TargetAreaUrls[1][0] = u"http://one/";
      RemoveTargetAreaRegistrations(registrations, store());
      break;
    case Removal::ByAbsentMonitorWithFile:
      // The list names the monitors that are present, so monitor 3 counts as absent; true asks for
      // the file to change too.
      RemoveAbsentMonitorRegistrations(registrations, store(), {1, 2}, true);
      break;
  }

  ASSERT_EQ(registrations.RegisteredApps.size(), 1u);
  EXPECT_EQ(registrations.RegisteredApps[0].browserIndex, 0);
  EXPECT_EQ(registrations.RegisteredUrls, (std::vector<RegUrlList>{{u"http://two/", 1, 2, 8, 1, true}}));
  EXPECT_EQ(store().browserSectionCount, 2);
  EXPECT_EQ(Url(0), u"");
  EXPECT_EQ(config.Value(store().activeFile, u"IEXPLORE0", u"RegistArea"), u"0");
  EXPECT_EQ(Url(1), u"http://two/");
  EXPECT_EQ(config.Value(store().activeFile, u"IEXPLORE1", u"RegistArea"), u"2");
  EXPECT_FALSE(Has(u"IEXPLORE2"));
}

std::string RemovalName(const ::testing::TestParamInfo<Removal>& testCase) {
  // Indexed by the enumerator's value, so the names must keep the order of Removal, and a new
  // enumerator needs a name here to keep the lookup in bounds.
  constexpr const char* kNames[] = {"ByPattern", "ByTargetArea", "ByAbsentMonitorWithFile"};
  return kNames[static_cast<int>(testCase.param)];
}

INSTANTIATE_TEST_SUITE_P(EveryRemoval, FreeingTheMiddleBrowserIndex,
                         ::testing::Values(Removal::ByPattern, Removal::ByTargetArea, Removal::ByAbsentMonitorWithFile),
                         RemovalName);

TEST_F(RegistrationRemoval, PatternRegistrationsGoOnEveryMonitor) {
  Register(RegAppList{u"NOTEPAD", 1, 0, 9, -1});
  Register(RegAppList{u"CALC", 2, 1, 8, -1});
  Register(RegAppList{u"MSPAINT", 3, 2, 9, -1});  // monitor 3 does not show pattern 9 now: still removed
  Register(RegAppList{u"IEXPLORE", 2, 0, 9, 0});
  Register(RegUrlList{u"http://a/", 1, 1, 8, 1, true});
  Register(RegUrlList{u"http://b/", 2, 3, 9, 2, false});
  const int before = config.files.replacements;

  EXPECT_TRUE(RemovePatternRegistrations(registrations, store(), 9));
  EXPECT_EQ(config.files.replacements, before + 1) << "one replacement of the file for all of them";

  EXPECT_EQ(AppNames(), (std::vector<std::u16string>{u"CALC"}));
  EXPECT_EQ(registrations.RegisteredUrls, (std::vector<RegUrlList>{{u"http://a/", 1, 1, 8, 0, true}}));
  EXPECT_FALSE(Has(u"NOTEPAD"));
  EXPECT_FALSE(Has(u"MSPAINT"));
  EXPECT_TRUE(Has(u"CALC"));
  EXPECT_EQ(store().browserSectionCount, 1);
  EXPECT_EQ(Url(0), u"http://a/");
  EXPECT_FALSE(Has(u"IEXPLORE1"));
}

// The false result is what tells the caller that memory and file now differ: NOTEPAD has left the
// list, but its section is still in the file.
TEST_F(RegistrationRemoval, PatternRemovalReportsAFailedFileChangeAndStillChangesMemory) {
  Register(RegAppList{u"NOTEPAD", 1, 0, 9, -1});
  Register(RegAppList{u"CALC", 1, 0, 8, -1});
  config.files.failWrites = true;

  EXPECT_FALSE(RemovePatternRegistrations(registrations, store(), 9));

  EXPECT_EQ(AppNames(), (std::vector<std::u16string>{u"CALC"}));
  EXPECT_TRUE(Has(u"NOTEPAD")) << "the file is left as it was";
}

TEST_F(RegistrationRemoval, PatternWithoutRegistrationsChangesNothing) {
  Register(RegAppList{u"NOTEPAD", 1, 0, 8, -1});
  const int before = config.files.replacements;
  EXPECT_TRUE(RemovePatternRegistrations(registrations, store(), 12));
  EXPECT_EQ(config.files.replacements, before);
  EXPECT_EQ(AppNames(), (std::vector<std::u16string>{u"NOTEPAD"}));
}

TEST_F(RegistrationRemoval, AbsentMonitorWithFileUpdatesRemovesRecordsSectionsAndMonitorSection) {
  ASSERT_TRUE(store().WriteSetPattern(store().activeFile, 3, 2));
  ASSERT_TRUE(store().WriteSetPattern(store().activeFile, 1, 1));
  ASSERT_TRUE(store().WriteSetPattern(store().activeFile, 4, 0));
  Register(RegAppList{u"NOTEPAD", 3, 0, 2, -1});
  Register(RegAppList{u"CALC", 1, 0, 1, -1});
  Register(RegUrlList{u"http://a/", 3, 1, 2, 0, true});
  Register(RegUrlList{u"http://b/", 4, 1, 2, 1, true});  // a monitor seen only among the URLs
  Register(RegUrlList{u"http://c/", 2, 1, 2, 2, true});

  RemoveAbsentMonitorRegistrations(registrations, store(), {1, 2}, true);

  EXPECT_EQ(AppNames(), (std::vector<std::u16string>{u"CALC"}));
  EXPECT_EQ(Urls(), (std::vector<std::u16string>{u"http://c/"}));
  EXPECT_EQ(registrations.RegisteredUrls[0].browserIndex, 0);
  EXPECT_FALSE(Has(u"NOTEPAD"));
  EXPECT_FALSE(Has(u"Monitor3"));
  EXPECT_FALSE(Has(u"Monitor4"));
  EXPECT_TRUE(Has(u"Monitor1"));
  EXPECT_EQ(store().browserSectionCount, 1);
  EXPECT_EQ(Url(0), u"http://c/");
  EXPECT_FALSE(Has(u"IEXPLORE1"));
}

// The even indexes 0 to 18 are freed and the odd ones stay. A surviving index n has (n + 1) / 2
// freed ones below it and so ends at n / 2 rounded down: 7 loses 0, 2, 4 and 6 and becomes 3.
TEST_F(RegistrationRemoval, ManyAbsentBrowserRegistrationsLeaveTheSectionsNumberedInOneReplacement) {
  // Every other browser record is on the absent monitor 5; the whole browser is index 3.
  for (int index = 0; index < 20; ++index) {
    const int monitor = index % 2 == 0 ? 5 : 1;
    if (index == 3) {
      Register(RegAppList{u"IEXPLORE", monitor, 0, 0, index});
    } else {
      Register(RegUrlList{u"http://page/" + DecimalText(index), monitor, index % 4, 0, index, true});
    }
  }
  ASSERT_EQ(store().browserSectionCount, 20);
  const int before = config.files.replacements;

  RemoveAbsentMonitorRegistrations(registrations, store(), {1, 2}, true);

  EXPECT_EQ(config.files.replacements, before + 1);
  EXPECT_EQ(store().browserSectionCount, 10);
  ASSERT_EQ(registrations.RegisteredApps.size(), 1u);
  EXPECT_EQ(registrations.RegisteredApps[0].browserIndex, 1) << "index 3, after the freed 0 and 2";
  ASSERT_EQ(registrations.RegisteredUrls.size(), 9u);
  for (const RegUrlList& record : registrations.RegisteredUrls) {
    const int original = std::stoi(Utf16ToUtf8(record.url.substr(12)));
    EXPECT_EQ(record.browserIndex, original / 2) << Utf16ToUtf8(record.url);
    EXPECT_EQ(Url(record.browserIndex), record.url);
  }
  EXPECT_EQ(Url(1), u"") << "the whole browser's section";
  EXPECT_FALSE(Has(u"IEXPLORE10"));
  EXPECT_FALSE(Has(u"Monitor5"));
}

TEST_F(RegistrationRemoval, AbsentMonitorInMemoryOnlyLeavesTheFileAndCountsDown) {
  Register(RegAppList{u"NOTEPAD", 3, 0, 2, -1});
  Register(RegAppList{u"IEXPLORE", 3, 0, 2, 0});
  Register(RegUrlList{u"http://a/", 1, 1, 2, 1, true});
  Register(RegUrlList{u"http://b/", 3, 1, 2, 2, true});
  const int before = config.files.replacements;

  RemoveAbsentMonitorRegistrations(registrations, store(), {1, 2}, false);

  EXPECT_EQ(config.files.replacements, before) << "nothing is written";
  EXPECT_TRUE(registrations.RegisteredApps.empty());
  EXPECT_EQ(registrations.RegisteredUrls, (std::vector<RegUrlList>{{u"http://a/", 1, 1, 2, 0, true}}));
  EXPECT_EQ(store().browserSectionCount, 1);
}

TEST_F(RegistrationRemoval, AllMonitorsPresentKeepsEverything) {
  Register(RegAppList{u"NOTEPAD", 2, 0, 2, -1});
  Register(RegUrlList{u"http://a/", 1, 1, 2, 0, true});
  RemoveAbsentMonitorRegistrations(registrations, store(), {1, 2}, true);
  EXPECT_EQ(AppNames().size(), 1u);
  EXPECT_EQ(Urls().size(), 1u);
  EXPECT_TRUE(Has(u"NOTEPAD"));
}

TEST_F(RegistrationRemoval, TargetAreaKeepsAWholeBrowserRecordOfAnotherArea) {
  Register(RegAppList{u"IEXPLORE", 1, 0, 7, 0});   // another area of the same monitor and pattern
  Register(RegAppList{u"NOTEPAD", 1, 2, 7, -1});
  Register(RegAppList{u"CALC", 1, 3, 7, -1});
  Register(RegUrlList{u"http://a/", 1, 2, 7, 1, true});
  Register(RegUrlList{u"http://b/", 1, 2, 7, 2, false});
  Register(RegUrlList{u"http://c/", 1, 3, 7, 3, true});
  registrations.RegistrationTarget = {1, 7, 2};
  registrations.TargetAreaNames[2] = {u"NOTEPAD", u"IEXPLORE", u"", u"CALC", u""};  // CALC lies after the end
  registrations.TargetAreaUrls[2][0] = u"http://a/";
  registrations.TargetAreaUrls[2][1] = u"http://b/";

  RemoveTargetAreaRegistrations(registrations, store());

  EXPECT_EQ(AppNames(), (std::vector<std::u16string>{u"IEXPLORE", u"CALC"}));
  EXPECT_EQ(registrations.RegisteredUrls, (std::vector<RegUrlList>{{u"http://c/", 1, 3, 7, 1, true}}));
  EXPECT_FALSE(Has(u"NOTEPAD"));
  EXPECT_TRUE(Has(u"CALC"));
  EXPECT_EQ(store().browserSectionCount, 2);
  EXPECT_EQ(Url(0), u"");
  EXPECT_EQ(Url(1), u"http://c/");
  EXPECT_FALSE(Has(u"IEXPLORE2"));
}

struct WholeBrowserPlace {
  int monitor;
  int pattern;
  int area;
  bool removed;
};

class TargetAreaWholeBrowser : public RegistrationRemoval, public ::testing::WithParamInterface<WholeBrowserPlace> {};

TEST_P(TargetAreaWholeBrowser, GoesOnlyWhenMonitorPatternAndAreaAllAreTheTarget) {
  const WholeBrowserPlace& place = GetParam();
  Register(RegAppList{u"IEXPLORE", place.monitor, place.area, place.pattern, 0});
  Register(RegUrlList{u"http://c/", 1, 2, 7, 1, true});
  registrations.RegistrationTarget = {1, 7, 2};
  registrations.TargetAreaNames[2][0] = u"IEXPLORE";
  registrations.TargetAreaUrls[2][0] = u"http://c/";

  RemoveTargetAreaRegistrations(registrations, store());

  EXPECT_TRUE(registrations.RegisteredUrls.empty());
  EXPECT_EQ(registrations.RegisteredApps.empty(), place.removed);
  EXPECT_EQ(store().browserSectionCount, place.removed ? 0 : 1);
  EXPECT_EQ(Has(u"IEXPLORE0"), !place.removed);
  EXPECT_FALSE(Has(u"IEXPLORE1"));
}

std::string PlaceName(const ::testing::TestParamInfo<WholeBrowserPlace>& testCase) {
  const WholeBrowserPlace& p = testCase.param;
  return "Monitor" + std::to_string(p.monitor) + "Pattern" + std::to_string(p.pattern) + "Area" + std::to_string(p.area);
}

// The first place is the target itself. Each of the others differs from it in a single field, so a
// removal that skipped one of the three comparisons would fail exactly one of these runs.
INSTANTIATE_TEST_SUITE_P(Places, TargetAreaWholeBrowser,
                         ::testing::Values(WholeBrowserPlace{1, 7, 2, true}, WholeBrowserPlace{2, 7, 2, false},
                                           WholeBrowserPlace{1, 8, 2, false}, WholeBrowserPlace{1, 7, 3, false}),
                         PlaceName);

// With area 0 the target is exactly where NOTEPAD is registered, yet the record stays, because the
// area's list holds a different name.
TEST_F(RegistrationRemoval, TargetAreaThatIsEmptyOrOutOfRangeChangesNothing) {
  Register(RegAppList{u"NOTEPAD", 1, 0, 7, -1});
  registrations.TargetAreaNames[0][0] = u"Unregistered";
  // The last three values are outside the range of areas; used as an index without a check, they
  // would reach beyond the lists.
  for (const int area : {0, -1, 16, 1 << 30}) {
    registrations.RegistrationTarget = {1, 7, area};
    RemoveTargetAreaRegistrations(registrations, store());
    EXPECT_EQ(AppNames(), (std::vector<std::u16string>{u"NOTEPAD"})) << area;
  }
  EXPECT_TRUE(Has(u"NOTEPAD"));
}

}  // namespace
}  // namespace quadrelle

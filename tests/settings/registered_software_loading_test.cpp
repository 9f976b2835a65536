#include <gtest/gtest.h>

#include "settings/sequence_fixture.h"
#include "registration/registration_printers.h"
#include "settings/registered_software_loader.h"

namespace quadrelle {
namespace {

using RegAppList = CGlobalVariable::RegAppList;
using RegUrlList = CGlobalVariable::RegUrlList;
using testing::IniText;

class RegisteredSoftwareLoading : public ::testing::Test, public testing::SequenceFixture {
 protected:
  void Load() { LoadRegisteredSoftware(dialog, store, registrations); }
};

TEST_F(RegisteredSoftwareLoading, ConfigurationFileGivesRecordsInReverseSectionOrderAndDropsIncompleteOnes) {
  WriteRaw(store.activeFile,
           IniText({"[Monitor1]", "SetPattern=2",
                    "[NOTEPAD]", "RegistMonitor=1", "RegistPattern=2", "RegistArea=0", "RegistURL=", "SpecifyURL=0",
                    "[CALC]", "RegistMonitor=2", "RegistPattern=0", "RegistArea=1",
                    "[IEXPLORE0]", "RegistMonitor=1", "RegistPattern=2", "RegistArea=1", "RegistURL=",
                    "[IEXPLORE1]", "RegistMonitor=1", "RegistPattern=2", "RegistArea=1",
                    "RegistURL=  http://example.com/  ", "SpecifyURL=1",
                    "[NOAREA]", "RegistMonitor=1", "RegistPattern=2", "RegistArea=",
                    "[PerfMonitor.exe]", "RegistMonitor=1", "RegistPattern=2", "RegistArea=0",
                    "[MSPAINT]", "RegistMonitor=1", "RegistPattern=3", "RegistArea=2"}));

  Load();

  EXPECT_EQ(registrations.RegisteredApps, (std::vector<RegAppList>{{u"MSPAINT", 1, 2, 3, -1},
                                                                  {u"IEXPLORE", 1, 1, 2, 0},
                                                                  {u"CALC", 2, 1, 0, -1},
                                                                  {u"NOTEPAD", 1, 0, 2, -1}}));
  EXPECT_EQ(registrations.RegisteredUrls, (std::vector<RegUrlList>{{u"http://example.com/", 1, 1, 2, 1, true}}));
  EXPECT_EQ(store.RegisteredAppNames,
            (std::vector<std::u16string>{u"NOTEPAD", u"CALC", u"IEXPLORE", u"MSPAINT"}));
  EXPECT_EQ(store.browserSectionCount, 2);
}

TEST_F(RegisteredSoftwareLoading, SecondWholeBrowserSectionAndRepeatedNamesYieldNoSecondRecord) {
  WriteRaw(store.activeFile,
           IniText({"[IEXPLORE0]", "RegistMonitor=1", "RegistPattern=0", "RegistArea=0",
                    "[IEXPLORE1]", "RegistMonitor=2", "RegistPattern=0", "RegistArea=3",
                    "[NOTEPAD]", "RegistMonitor=1", "RegistPattern=0", "RegistArea=0",
                    "[NOTEPAD]", "RegistMonitor=2", "RegistPattern=0", "RegistArea=1"}));
  Load();
  EXPECT_EQ(registrations.RegisteredApps, (std::vector<RegAppList>{{u"NOTEPAD", 1, 0, 0, -1},
                                                                  {u"IEXPLORE", 1, 0, 0, 0}}));
  EXPECT_EQ(store.browserSectionCount, 2);
}

TEST_F(RegisteredSoftwareLoading, AnApplicationWhoseNameHoldsTheBrowsersNameKeepsItsRegistration) {
  WriteRaw(store.activeFile,
           IniText({"[MYIEXPLOREHELPER]", "RegistMonitor=1", "RegistPattern=0", "RegistArea=0",
                    "[IEXPLORE0]", "RegistMonitor=2", "RegistPattern=0", "RegistArea=1", "RegistURL="}));
  Load();
  EXPECT_EQ(registrations.RegisteredApps, (std::vector<RegAppList>{{u"IEXPLORE", 2, 1, 0, 0},
                                                                  {u"MYIEXPLOREHELPER", 1, 0, 0, -1}}));
  EXPECT_EQ(store.browserSectionCount, 1);
}

TEST_F(RegisteredSoftwareLoading, BrowserNameLeavesTheListWhenNoBrowserSectionIsComplete) {
  WriteRaw(store.activeFile, IniText({"[IEXPLORE0]", "RegistMonitor=1", "RegistURL=http://a/",
                                      "[CALC]", "RegistMonitor=1", "RegistPattern=0", "RegistArea=0"}));
  Load();
  EXPECT_EQ(store.RegisteredAppNames, (std::vector<std::u16string>{u"CALC"}));
  EXPECT_TRUE(registrations.RegisteredUrls.empty());
}

TEST_F(RegisteredSoftwareLoading, SetingsIniImportsNamesWithoutTrailingCommaUrlsAndCountsBrowserIndexes) {
  WriteRaw(store.legacyFile,
           IniText({"[Monitor1]", "SetPattern=3", "[Monitor2]", "SetPattern=5",
                    "[RegistApplication]", "ApplicationName=a.exe,IEXPLORE,missing.exe,b.exe",
                    "[a.exe]", "Monitor=1", "RectNumber=2",
                    "[IEXPLORE]", "Monitor=2", "RectNumber=0",
                    "[missing.exe]", "Monitor=1",
                    "[b.exe]", "Monitor=2", "RectNumber=1",
                    "[URL]", "URL0=http://one/", "URL1=http://two/", "URL3=http://after-the-gap/",
                    "[URL:http://one/]", "Monitor=1", "RectNumber=1", "SpecifyURL=1",
                    "[URL:http://two/]", "Monitor=2", "RectNumber=3"}));

  Load();

  EXPECT_EQ(registrations.RegisteredApps, (std::vector<RegAppList>{{u"a.exe", 1, 2, 3, -1},
                                                                  {u"IEXPLORE", 2, 0, 5, 0},
                                                                  {u"b.exe", 2, 1, 5, -1}}));
  EXPECT_EQ(registrations.RegisteredUrls, (std::vector<RegUrlList>{{u"http://one/", 1, 1, 3, 1, true},
                                                                  {u"http://two/", 2, 3, 5, 2, false}}));
  EXPECT_EQ(store.RegisteredAppNames, (std::vector<std::u16string>{u"a.exe", u"IEXPLORE", u"b.exe"}));
  EXPECT_EQ(store.browserSectionCount, 3);
  EXPECT_FALSE(store.FileExists(store.activeFile)) << "the import writes nothing";
}

TEST_F(RegisteredSoftwareLoading, SetingsIniWithOnlyAUrlNamesTheBrowserAtTheEnd) {
  WriteRaw(store.legacyFile, IniText({"[RegistApplication]", "ApplicationName=a.exe,", "[a.exe]", "Monitor=1",
                                      "RectNumber=0", "[URL]", "URL0=http://one/", "[URL:http://one/]", "Monitor=1",
                                      "RectNumber=1"}));
  Load();
  EXPECT_EQ(store.RegisteredAppNames, (std::vector<std::u16string>{u"a.exe", u"IEXPLORE"}));
  EXPECT_EQ(store.browserSectionCount, 1);
  EXPECT_EQ(registrations.RegisteredUrls, (std::vector<RegUrlList>{{u"http://one/", 1, 1, 0, 0, false}}));
}

TEST_F(RegisteredSoftwareLoading, SetingsIniRepeatsTakeNoBrowserIndexSoTheIndexesHaveNoGap) {
  WriteRaw(store.legacyFile,
           IniText({"[RegistApplication]", "ApplicationName=IEXPLORE,IEXPLORE,a.exe,a.exe,", "[IEXPLORE]", "Monitor=1",
                    "RectNumber=0", "[a.exe]", "Monitor=1", "RectNumber=0", "[URL]", "URL0=http://one/",
                    "URL1=http://one/", "URL2=http://two/", "[URL:http://one/]", "Monitor=1", "RectNumber=1",
                    "[URL:http://two/]", "Monitor=1", "RectNumber=2"}));
  Load();
  EXPECT_EQ(store.RegisteredAppNames, (std::vector<std::u16string>{u"IEXPLORE", u"a.exe"}));
  ASSERT_EQ(registrations.RegisteredUrls.size(), 2u);
  EXPECT_EQ(registrations.RegisteredApps[0].browserIndex, 0);
  EXPECT_EQ(registrations.RegisteredUrls[0].browserIndex, 1);
  EXPECT_EQ(registrations.RegisteredUrls[1].browserIndex, 2);
  EXPECT_EQ(store.browserSectionCount, 3);
}

TEST_F(RegisteredSoftwareLoading, SetingsIniNameListOfSeparatorsOnlyImportsNothing) {
  WriteRaw(store.legacyFile, IniText({"[RegistApplication]", "ApplicationName=,,,,", "[URL]"}));
  Load();
  EXPECT_TRUE(registrations.RegisteredApps.empty());
  EXPECT_TRUE(store.RegisteredAppNames.empty());
  EXPECT_EQ(store.browserSectionCount, 0);
}

}  // namespace
}  // namespace quadrelle

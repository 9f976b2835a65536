#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "registration/application_name.h"
#include "registration/browser_claim.h"
#include "registration/registration_index.h"
#include "registration/global_variable.h"
#include "registration/registration_printers.h"
#include "platform/text.h"

namespace quadrelle {
namespace {

using RegAppList = CGlobalVariable::RegAppList;
using RegUrlList = CGlobalVariable::RegUrlList;

TEST(AddRegistration, KeepsTheFirstRecordOfANameAndComparesExactly) {
  CGlobalVariable registrations;
  registrations.AddRegisteredApp({u"NOTEPAD", 1, 0, 7, -1});
  registrations.AddRegisteredApp({u"NOTEPAD", 2, 3, 8, -1});
  registrations.AddRegisteredApp({u"Notepad", 2, 3, 8, -1});
  registrations.AddRegisteredUrl({u"http://a/", 1, 0, 0, 0, true});
  registrations.AddRegisteredUrl({u"http://a/", 2, 1, 1, 1, false});
  registrations.AddRegisteredUrl({u"HTTP://A/", 2, 1, 1, 1, false});

  EXPECT_EQ(registrations.RegisteredApps,
            (std::vector<RegAppList>{{u"NOTEPAD", 1, 0, 7, -1}, {u"Notepad", 2, 3, 8, -1}}));
  EXPECT_EQ(registrations.RegisteredUrls,
            (std::vector<RegUrlList>{{u"http://a/", 1, 0, 0, 0, true}, {u"HTTP://A/", 2, 1, 1, 1, false}}));
}

struct RenumberCase {
  const char* title;
  int wholeBrowserIndex;  // -1: no whole-browser record
  std::vector<int> urlIndexes;
  int freed;
  int expectedWholeBrowser;
  std::vector<int> expectedUrls;
};

class RenumberBrowserIndexes : public ::testing::TestWithParam<RenumberCase> {};

TEST_P(RenumberBrowserIndexes, MovesOnlyTheIndexesAboveTheFreedOne) {
  const RenumberCase& c = GetParam();
  CGlobalVariable registrations;
  registrations.RegisteredApps.push_back({u"NOTEPAD", 1, 0, 0, -1});
  if (c.wholeBrowserIndex >= 0) registrations.RegisteredApps.push_back({u"IEXPLORE", 1, 0, 0, c.wholeBrowserIndex});
  for (size_t i = 0; i < c.urlIndexes.size(); ++i) {
    registrations.RegisteredUrls.push_back({u"u" + std::u16string(1, char16_t(u'0' + i)), 1, 0, 0, c.urlIndexes[i], true});
  }

  registrations.RenumberBrowserIndexes(c.freed);

  EXPECT_EQ(registrations.RegisteredApps[0].browserIndex, -1) << "an ordinary application has no browser index";
  if (c.wholeBrowserIndex >= 0) {
    EXPECT_EQ(registrations.RegisteredApps[1].browserIndex, c.expectedWholeBrowser);
  }
  std::vector<int> urls;
  for (const auto& record : registrations.RegisteredUrls) urls.push_back(record.browserIndex);
  EXPECT_EQ(urls, c.expectedUrls);
}

// A table case's title as its test name.
auto TitleAsTestName() {
  return [](const auto& testCase) {
    std::string name = testCase.param.title;
    for (char& ch : name) {
      if (ch == ' ') ch = '_';
    }
    return name;
  };
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RenumberBrowserIndexes,
    ::testing::Values(RenumberCase{"middle freed", 0, {2}, 1, 0, {1}},
                      RenumberCase{"first freed", 1, {2, 3}, 0, 0, {1, 2}},
                      RenumberCase{"nothing above", 0, {1}, 2, 0, {1}},
                      RenumberCase{"urls out of list order", -1, {3, 1, 2}, 0, -1, {2, 0, 1}},
                      RenumberCase{"the freed index itself stays", 1, {1, 0}, 1, 1, {1, 0}}),
    TitleAsTestName());

TEST(RenumberBrowserIndexes, LowersOnlyTheFirstWholeBrowserRecord) {
  // Two browser records cannot arise through the add operations; if a caller pushed one, only
  // the record that searches find is kept in step with the sections.
  CGlobalVariable registrations;
  registrations.RegisteredApps = {{u"IEXPLORE", 1, 0, 0, 2}, {u"IEXPLORE", 1, 0, 0, 3}};
  registrations.RenumberBrowserIndexes(0);
  EXPECT_EQ(registrations.RegisteredApps[0].browserIndex, 1);
  EXPECT_EQ(registrations.RegisteredApps[1].browserIndex, 3);
}

TEST(CopyAreaTables, CopiesTheFirstAreasUpToTheFirstEmptySlotAndClearsTheRest) {
  CGlobalVariable registrations;
  for (auto& slots : registrations.TargetAreaNames) slots.fill(u"stale");
  for (auto& slots : registrations.TargetAreaUrls) slots.fill(u"stale");
  AreaNameTable names{};
  AreaUrlTable urls{};
  names[0] = {u"A", u"B", u"", u"D", u""};  // D lies after a gap and is not copied
  names[1] = {u"Unregistered", u"", u"", u"", u""};
  names[2] = {u"BEYOND", u"", u"", u"", u""};  // area 2 is beyond the area count
  urls[0] = {u"http://1/", u"http://2/", u"", u"http://4/"};
  for (auto& url : urls[1]) url = u"http://full/";

  registrations.CopyAreaTables(names, urls, 2);

  EXPECT_EQ(registrations.TargetAreaNames[0], (std::array<std::u16string, 5>{u"A", u"B", u"", u"", u""}));
  EXPECT_EQ(registrations.TargetAreaNames[1][0], u"Unregistered");
  EXPECT_EQ(registrations.TargetAreaUrls[0][1], u"http://2/");
  EXPECT_EQ(registrations.TargetAreaUrls[0][3], u"");
  EXPECT_EQ(registrations.TargetAreaUrls[1][9], u"http://full/");
  for (size_t area = 2; area < kMaxAreaCount; ++area) {
    for (const auto& slot : registrations.TargetAreaNames[area]) EXPECT_EQ(slot, u"") << area;
    for (const auto& slot : registrations.TargetAreaUrls[area]) EXPECT_EQ(slot, u"") << area;
  }
}

TEST(CopyAreaTables, AreaCountOutsideTheTableIsLimitedToIt) {
  CGlobalVariable registrations;
  AreaNameTable names{};
  AreaUrlTable urls{};
  for (auto& slots : names) slots[0] = u"X";
  registrations.CopyAreaTables(names, urls, 1000);
  EXPECT_EQ(registrations.TargetAreaNames[15][0], u"X");
  registrations.CopyAreaTables(names, urls, -3);
  EXPECT_EQ(registrations.TargetAreaNames[0][0], u"");
}

struct ClaimCase {
  const char* title;
  std::u16string address;
  bool withWholeBrowser;
  int expectedArea;  // -1: no claim
  std::u16string expectedText;
};

class ClaimBrowserAddress : public ::testing::TestWithParam<ClaimCase> {};

TEST_P(ClaimBrowserAddress, FollowsTheClaimOrder) {
  const ClaimCase& c = GetParam();
  CGlobalVariable registrations;
  registrations.RegisteredUrls = {
      {u"example.com", 1, 1, 3, 0, true},
      {u"example.com/docs", 1, 2, 3, 1, true},
      {u"example.com/blog", 1, 3, 3, 2, true},   // as long as ...
      {u"example.com/shop", 1, 4, 3, 3, true},   // ... this one: the first in list order wins
      {u"kept-but-unused", 2, 5, 4, 4, false},
      {u"Upper.org", 1, 6, 3, 5, true},
  };
  if (c.withWholeBrowser) registrations.RegisteredApps = {{u"NOTEPAD", 1, 9, 3, -1}, {u"IEXPLORE", 2, 7, 4, 6}};

  const auto claim = quadrelle::ClaimBrowserWindow(registrations, u"IEXPLORE", c.address);

  if (c.expectedArea < 0) {
    EXPECT_FALSE(claim.has_value());
    return;
  }
  ASSERT_TRUE(claim.has_value());
  EXPECT_EQ(claim->area, c.expectedArea);
  EXPECT_EQ(claim->recordedText, c.expectedText);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClaimBrowserAddress,
    ::testing::Values(
        ClaimCase{"longer url wins", u"http://example.com/docs/intro", true, 2, u"example.com/docs"},
        ClaimCase{"shorter url alone", u"https://example.com/", true, 1, u"example.com"},
        ClaimCase{"equal lengths first in list", u"example.com/blog example.com/shop", true, 3, u"example.com/blog"},
        ClaimCase{"equal lengths first in list wherever it occurs", u"example.com/shop example.com/blog", true, 3,
                  u"example.com/blog"},
        ClaimCase{"longest at the end of the address", u"http://x/?from=example.com/docs", true, 2, u"example.com/docs"},
        ClaimCase{"case sensitive falls to whole browser", u"http://upper.org/", true, 7, u"[nothing]"},
        ClaimCase{"exact case matches", u"http://Upper.org/", false, 6, u"Upper.org"},
        ClaimCase{"no url then non specify record", u"http://other/", false, 5, u"[nothing]"},
        ClaimCase{"unreadable address", u"", true, 7, u"[nothing]"},
        ClaimCase{"a non specify url is never matched by text", u"kept-but-unused", true, 7, u"[nothing]"}),
    TitleAsTestName());

TEST(ClaimBrowserAddress, NothingRegisteredClaimsNothing) {
  CGlobalVariable registrations;
  registrations.RegisteredApps = {{u"NOTEPAD", 1, 0, 0, -1}};
  registrations.RegisteredUrls = {{u"example.com", 1, 0, 0, 0, true}};
  EXPECT_FALSE(quadrelle::ClaimBrowserWindow(registrations, u"IEXPLORE", u"http://other/").has_value());
}

// Browsers read from their address field, which may hide the scheme and a trailing "/".
struct FieldClaimCase {
  const char* title;
  std::u16string app;
  std::u16string address;
  int expectedArea;  // -1: no claim
  std::u16string expectedText;
};

class ClaimByAddressField : public ::testing::TestWithParam<FieldClaimCase> {};

TEST_P(ClaimByAddressField, ComparesWithoutSchemeAndTrailingSlash) {
  const FieldClaimCase& c = GetParam();
  CGlobalVariable registrations;
  registrations.RegisteredUrls = {
      {u"example.com/news", 1, 1, 3, 0, true},
      {u"https://example.com/news/sport/", 1, 2, 3, 1, true},  // typed with what a field may hide
      {u"Shop.example.com", 1, 3, 3, 2, true},
      {u"http://", 1, 4, 3, 3, true},                           // names no page of its own
      {u"kept-but-unused", 1, 5, 3, 4, false},
  };
  registrations.RegisteredApps = {{u"NOTEPAD", 1, 9, 3, -1}, {u"CHROME", 1, 6, 3, -1}};

  const auto claim = ClaimBrowserWindow(registrations, c.app, c.address);

  if (c.expectedArea < 0) {
    EXPECT_FALSE(claim.has_value());
    return;
  }
  ASSERT_TRUE(claim.has_value());
  EXPECT_EQ(claim->area, c.expectedArea);
  EXPECT_EQ(claim->recordedText, c.expectedText);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClaimByAddressField,
    ::testing::Values(
        FieldClaimCase{"scheme hidden", u"CHROME", u"example.com/news/today", 1, u"example.com/news"},
        FieldClaimCase{"scheme shown", u"CHROME", u"https://example.com/news/today", 1, u"example.com/news"},
        FieldClaimCase{"scheme in capitals", u"MSEDGE", u"HTTPS://example.com/news", 1, u"example.com/news"},
        FieldClaimCase{"trailing slash hidden", u"CHROME", u"example.com/news/sport", 2,
                       u"https://example.com/news/sport/"},
        FieldClaimCase{"trailing slash shown", u"BRAVE", u"http://example.com/news/sport/", 2,
                       u"https://example.com/news/sport/"},
        FieldClaimCase{"longest as compared wins", u"FIREFOX", u"example.com/news/sport/results", 2,
                       u"https://example.com/news/sport/"},
        FieldClaimCase{"letter case kept", u"CHROME", u"shop.example.com", 6, u"[nothing]"},
        FieldClaimCase{"exact case matches", u"VIVALDI", u"https://Shop.example.com/", 3, u"Shop.example.com"},
        FieldClaimCase{"unregistered page goes to the own registration", u"CHROME", u"elsewhere.org", 6,
                       u"[nothing]"},
        FieldClaimCase{"unreadable field", u"CHROME", u"", 6, u"[nothing]"},
        FieldClaimCase{"no own registration and no url claims nothing", u"OPERA", u"elsewhere.org", -1, u""},
        FieldClaimCase{"internet explorer keeps the full url rule", u"IEXPLORE", u"http://example.com/news/sport/x", 1,
                       u"example.com/news"},
        FieldClaimCase{"internet explorer matches even a bare scheme", u"IEXPLORE", u"http://elsewhere.org/", 4,
                       u"http://"},
        FieldClaimCase{"internet explorer whole browser record", u"IEXPLORE", u"ftp://elsewhere.org/", 5,
                       u"[nothing]"}),
    TitleAsTestName());

TEST(RegistrationIndex, AnswersFromWhatItWasBuiltWithUntilBuiltAgain) {
  CGlobalVariable registrations;
  registrations.RegisteredApps = {{u"NOTEPAD", 1, 2, 3, -1}, {u"NOTEPAD", 2, 5, 4, -1}};
  registrations.RegisteredUrls = {{u"example.com", 1, 1, 3, 0, true}};
  RegistrationIndex index;
  index.Rebuild(registrations);
  registrations.RegisteredApps.clear();
  registrations.RegisteredUrls.clear();

  ASSERT_NE(index.FindApp(u"NOTEPAD"), nullptr);
  EXPECT_EQ(index.FindApp(u"NOTEPAD")->area, 2);  // the first record of the name
  EXPECT_TRUE(index.AnyUrlClaimsByAddress());
  EXPECT_EQ(index.ClaimBrowserWindow(u"IEXPLORE", u"http://example.com/")->area, 1);

  index.Rebuild(registrations);
  EXPECT_EQ(index.FindApp(u"NOTEPAD"), nullptr);
  EXPECT_FALSE(index.AnyUrlClaimsByAddress());
  EXPECT_FALSE(index.ClaimBrowserWindow(u"IEXPLORE", u"http://example.com/").has_value());
}

TEST(BrowserFamilyOfApp, KnowsTheBrowsersByTheirExactApplicationNames) {
  EXPECT_EQ(BrowserFamilyOfApp(u"IEXPLORE"), BrowserFamily::InternetExplorer);
  for (const char16_t* name : {u"MSEDGE", u"CHROME", u"BRAVE", u"OPERA"}) {
    EXPECT_EQ(BrowserFamilyOfApp(name), BrowserFamily::Chromium) << Utf16ToUtf8(name);
  }
  EXPECT_EQ(BrowserFamilyOfApp(u"VIVALDI"), BrowserFamily::Vivaldi);
  EXPECT_EQ(BrowserFamilyOfApp(u"FIREFOX"), BrowserFamily::Firefox);
  for (const char16_t* name : {u"chrome", u"CHROMIUM", u"NOTEPAD", u""}) {
    EXPECT_EQ(BrowserFamilyOfApp(name), BrowserFamily::None) << Utf16ToUtf8(name);
  }
}

TEST(ApplicationNameOfExecutable, IsTheUpperCaseFileNameWithoutFolderAndLastExtension) {
  const std::vector<std::pair<std::u16string, std::u16string>> cases = {
      {u"C:\\Windows\\notepad.exe", u"NOTEPAD"},
      {u"iexplore.exe", u"IEXPLORE"},
      {u"/usr/bin/tool", u"TOOL"},
      {u"C:\\my.app\\runner", u"RUNNER"},        // a dot in the folder is not an extension
      {u"C:/mixed\\path/archive.tar.gz", u"ARCHIVE.TAR"},
      {u"trailing.", u"TRAILING"},
      {u"two..", u"TWO."},
      {u".hidden", u""},
      {u"C:\\folder\\", u""},
      {u"", u""},
      {u"C:\\Programme\\\u00e9diteur.exe", u"\u00c9DITEUR"},  // upper case as Windows gives file names
      {u"\u30e1\u30e2\u5e33.exe", u"\u30e1\u30e2\u5e33"},
  };
  for (const auto& [path, expected] : cases) {
    EXPECT_EQ(ApplicationNameOfExecutable(path), expected) << Utf16ToUtf8(path);
  }
}

}  // namespace
}  // namespace quadrelle

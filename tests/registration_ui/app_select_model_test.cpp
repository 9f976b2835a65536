#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "registration_ui/registration_write_back.h"
#include "registration_ui/selection_fixture.h"

namespace quadrelle {
namespace {

using RegAppList = CGlobalVariable::RegAppList;
using RegUrlList = CGlobalVariable::RegUrlList;
using Entries = std::vector<std::u16string>;

class AppSelection : public ::testing::Test, protected testing::SelectionFixture {};

TEST_F(AppSelection, MarksTheAreasNamesAndThoseRegisteredElsewhere) {
  Store(RegAppList{u"NOTEPAD", 1, 0, kPattern, -1});
  Store(RegAppList{u"CALC", 1, 2, kPattern, -1});
  Store(RegUrlList{u"http://here/", 1, 0, kPattern, 0, true});
  AppSelectModel model = Open(0, 1, {u"paint", u"PAINT", u"WORDPAD"});

  EXPECT_EQ(model.AppEntries(), (Entries{u"* NOTEPAD", u"! CALC", u"* IEXPLORE", u"paint", u"WORDPAD"}));
  EXPECT_EQ(model.UrlEntries(), (Entries{u"http://here/"}));
  EXPECT_EQ(model.SelectedEntry(), 0);
  EXPECT_TRUE(model.Controls().unregisterEnabled);
  EXPECT_FALSE(model.Controls().registerEnabled);
}

TEST_F(AppSelection, RegisteringAnApplicationOfAnotherAreaAsksAndMovesIt) {
  Store(RegAppList{u"NOTEPAD", 2, 3, kPattern, -1});
  AppSelectModel model = Open(1);
  Select(model, u"! NOTEPAD");

  prompts.moveAnswer = false;
  model.Register(prompts);
  EXPECT_EQ(prompts.asked, (std::vector<std::string>{"move NOTEPAD"}));
  EXPECT_FALSE(model.Changed());
  EXPECT_EQ(model.AppEntries(), (Entries{u"! NOTEPAD", u"IEXPLORE"}));

  prompts.moveAnswer = true;
  model.Register(prompts);
  EXPECT_TRUE(model.Changed());
  EXPECT_EQ(model.AppEntries(), (Entries{u"* NOTEPAD", u"IEXPLORE"}));
  EXPECT_EQ(model.Working().apps, (std::vector<RegAppList>{{u"NOTEPAD", 1, 1, kPattern, -1}}));
}

TEST_F(AppSelection, TheBrowserRegisteredAsAWholeElsewhereNeedsAUrl) {
  Store(RegAppList{u"IEXPLORE", 2, 3, kPattern, 0});
  AppSelectModel model = Open(0);
  Select(model, u"IEXPLORE");

  model.Register(prompts);  // the URL entry dialog is cancelled
  EXPECT_EQ(prompts.asked, (std::vector<std::string>{"url"}));
  EXPECT_FALSE(model.Changed());
  EXPECT_EQ(model.AppEntries(), (Entries{u"IEXPLORE"}));

  prompts.urlAnswer = u"http://a/";
  model.Register(prompts);
  EXPECT_EQ(model.AppEntries(), (Entries{u"* IEXPLORE"}));
  EXPECT_EQ(model.UrlEntries(), (Entries{u"http://a/"}));
  const SelectionControls controls = model.Controls();
  EXPECT_TRUE(controls.specifyUrlChecked);
  EXPECT_FALSE(controls.specifyUrlEnabled);
  EXPECT_TRUE(controls.addEnabled);
  EXPECT_EQ(model.Working().urls, (std::vector<RegUrlList>{{u"http://a/", 1, 0, kPattern, 1, true}}));
  EXPECT_EQ(model.Working().browserCount, 2);

  // More URLs for this area leave the other area's whole-browser registration alone.
  model.SetUrlText(u"http://b/");
  model.Add(prompts);
  EXPECT_EQ(model.Working().apps, (std::vector<RegAppList>{{u"IEXPLORE", 2, 3, kPattern, 0}}));
  EXPECT_EQ(model.Working().urls.size(), 2u);
  EXPECT_EQ(model.Working().browserCount, 3);
  EXPECT_FALSE(model.Controls().specifyUrlEnabled);
}

TEST(AppSelectionBrowserEntry, IsOfferedOnceWhateverIsStoredOrRunning) {
  const struct {
    const char* what;
    std::vector<RegAppList> apps;
    std::vector<RegUrlList> urls;
    std::vector<std::u16string> running;
    Entries entries;
  } cases[] = {
      {"nothing stored", {}, {}, {u"NOTEPAD"}, {u"NOTEPAD", u"IEXPLORE"}},
      {"Internet Explorer running", {}, {}, {u"IEXPLORE"}, {u"IEXPLORE"}},
      {"the whole browser here", {{u"IEXPLORE", 1, 0, 7, 0}}, {}, {}, {u"* IEXPLORE"}},
      {"the whole browser elsewhere", {{u"IEXPLORE", 2, 3, 7, 0}}, {}, {}, {u"IEXPLORE"}},
      {"a URL here", {}, {{u"http://a/", 1, 0, 7, 0, true}}, {}, {u"* IEXPLORE"}},
      {"a URL elsewhere", {}, {{u"http://a/", 2, 1, 7, 0, true}}, {}, {u"IEXPLORE"}},
  };
  for (const auto& c : cases) {
    testing::SelectionFixture fixture;
    for (const RegAppList& app : c.apps) fixture.Store(app);
    for (const RegUrlList& url : c.urls) fixture.Store(url);
    const AppSelectModel model = fixture.Open(0, 1, c.running);
    EXPECT_EQ(model.AppEntries(), c.entries) << c.what;
  }
}

TEST_F(AppSelection, SpecifyUrlOnTheBrowsersEntryRegistersItByItsFirstUrlAlone) {
  Store(RegAppList{u"NOTEPAD", 1, 2, kPattern, -1});
  AppSelectModel model = Open(0);
  Select(model, u"IEXPLORE");
  SelectionControls controls = model.Controls();
  EXPECT_TRUE(controls.registerEnabled);
  EXPECT_TRUE(controls.specifyUrlEnabled);
  EXPECT_FALSE(controls.specifyUrlChecked);
  EXPECT_FALSE(controls.urlFieldEnabled);

  model.SetSpecifyUrl(true);
  controls = model.Controls();
  EXPECT_TRUE(controls.specifyUrlChecked);
  EXPECT_TRUE(controls.urlFieldEnabled);
  EXPECT_TRUE(controls.addEnabled);
  EXPECT_FALSE(controls.registerEnabled) << "the tick has chosen registration by URL";
  EXPECT_FALSE(controls.deleteEnabled);
  EXPECT_TRUE(model.TakeUrlFieldFocusRequest());
  EXPECT_FALSE(model.Changed()) << "nothing is registered before a URL";

  model.SetUrlText(u" example.com/docs ");
  model.Add(prompts);
  EXPECT_TRUE(prompts.asked.empty());
  EXPECT_EQ(model.AppEntries(), (Entries{u"! NOTEPAD", u"* IEXPLORE"}));
  EXPECT_EQ(model.UrlEntries(), (Entries{u"example.com/docs"}));
  EXPECT_EQ(model.UrlText(), u"example.com/docs");
  EXPECT_TRUE(model.Controls().specifyUrlChecked);
  EXPECT_EQ(model.Working().apps, (std::vector<RegAppList>{{u"NOTEPAD", 1, 2, kPattern, -1}}));
  EXPECT_EQ(model.Working().urls, (std::vector<RegUrlList>{{u"example.com/docs", 1, 0, kPattern, 0, true}}));
  EXPECT_EQ(model.Working().browserCount, 1);

  using Kind = RegistrationWrite::Kind;
  EXPECT_EQ(PlanWriteBack(registrations, store().browserSectionCount, model.Working()),
            (std::vector<RegistrationWrite>{{Kind::RegistMonitor, u"IEXPLORE0", 1, u""},
                                            {Kind::RegistPattern, u"IEXPLORE0", kPattern, u""},
                                            {Kind::RegistArea, u"IEXPLORE0", 0, u""},
                                            {Kind::RegistURL, u"IEXPLORE0", 0, u"example.com/docs"},
                                            {Kind::SpecifyURL, u"IEXPLORE0", 1, u""}}))
      << "one URL section, and no whole-browser section before it";
}

TEST_F(AppSelection, SpecifyUrlTakenBackOrLeftBeforeAUrlRegistersNothing) {
  AppSelectModel model = Open(0, 1, {u"NOTEPAD"});
  Select(model, u"IEXPLORE");
  model.SetSpecifyUrl(true);
  model.SetUrlText(u"typed/");
  model.SetSpecifyUrl(false);
  EXPECT_FALSE(model.Controls().specifyUrlChecked);
  EXPECT_TRUE(model.Controls().registerEnabled);
  EXPECT_EQ(model.UrlText(), u"");
  model.SetUrlText(u"typed/");
  model.Add(prompts);
  EXPECT_TRUE(model.UrlEntries().empty()) << "Add is disabled without the tick";

  model.SetSpecifyUrl(true);
  Select(model, u"NOTEPAD");
  Select(model, u"IEXPLORE");
  EXPECT_FALSE(model.Controls().specifyUrlChecked) << "picking another entry drops the tick";
  EXPECT_FALSE(model.Changed());
  EXPECT_EQ(model.AppEntries(), (Entries{u"NOTEPAD", u"IEXPLORE"}));
}

TEST_F(AppSelection, SpecifyUrlOnTheBrowsersEntryFollowsTheOtherBrowserRules) {
  Store(RegAppList{u"IEXPLORE", 2, 3, kPattern, 0});
  AppSelectModel model = Open(0);
  Select(model, u"IEXPLORE");
  model.SetSpecifyUrl(true);
  model.SetUrlText(u"http://a/");
  model.Add(prompts);
  EXPECT_TRUE(prompts.asked.empty()) << "no URL entry dialog: the field has the URL";
  EXPECT_EQ(model.Working().apps, (std::vector<RegAppList>{{u"IEXPLORE", 2, 3, kPattern, 0}}));
  EXPECT_EQ(model.Working().urls, (std::vector<RegUrlList>{{u"http://a/", 1, 0, kPattern, 1, true}}));
  EXPECT_FALSE(model.Controls().specifyUrlEnabled) << "another area keeps the whole browser";

  testing::SelectionFixture full;
  for (const char16_t* name : {u"A1", u"A2", u"A3", u"A4", u"A5"}) full.Store(RegAppList{name, 1, 0, kPattern, -1});
  AppSelectModel fullArea = full.Open(0);
  full.Select(fullArea, u"IEXPLORE");
  EXPECT_FALSE(fullArea.Controls().specifyUrlEnabled) << "five names are the limit of an area";
  fullArea.SetSpecifyUrl(true);
  EXPECT_FALSE(fullArea.Controls().addEnabled);
}

TEST_F(AppSelection, SpecifyUrlTurnsTheWholeBrowserIntoAUrlRecordAndBack) {
  Store(RegAppList{u"NOTEPAD", 1, 0, kPattern, -1});
  Store(RegAppList{u"IEXPLORE", 1, 0, kPattern, 0});
  Store(RegUrlList{u"http://other/", 2, 1, kPattern, 1, true});
  AppSelectModel model = Open(0);
  Select(model, u"* IEXPLORE");
  EXPECT_FALSE(model.Controls().specifyUrlChecked);
  EXPECT_TRUE(model.Controls().specifyUrlEnabled);
  EXPECT_FALSE(model.Controls().urlFieldEnabled);

  model.SetSpecifyUrl(true);
  model.SetUrlText(u"  http://mine/\r\n");
  model.Add(prompts);
  EXPECT_EQ(model.UrlEntries(), (Entries{u"http://mine/"}));
  EXPECT_EQ(model.UrlText(), u"http://mine/") << "the field shows the URL it took";
  EXPECT_EQ(model.Working().apps, (std::vector<RegAppList>{{u"NOTEPAD", 1, 0, kPattern, -1}}));
  EXPECT_EQ(model.Working().urls, (std::vector<RegUrlList>{{u"http://other/", 2, 1, kPattern, 0, true},
                                                           {u"http://mine/", 1, 0, kPattern, 1, true}}));

  model.SetUrlText(u"HTTP://MINE/");  // typed in other letter case than its entry
  model.Delete(prompts);
  EXPECT_TRUE(model.UrlEntries().empty());
  EXPECT_TRUE(prompts.asked.empty());
  EXPECT_EQ(model.Working().apps,
            (std::vector<RegAppList>{{u"NOTEPAD", 1, 0, kPattern, -1}, {u"IEXPLORE", 1, 0, kPattern, 1}}));
  EXPECT_EQ(model.Working().urls, (std::vector<RegUrlList>{{u"http://other/", 2, 1, kPattern, 0, true}}));
  EXPECT_EQ(model.Working().browserCount, 2);
}

TEST_F(AppSelection, DeletingTheLastUrlBesideAWholeBrowserElsewhereAsksForAnother) {
  Store(RegAppList{u"IEXPLORE", 2, 3, kPattern, 0});
  Store(RegUrlList{u"http://a/", 1, 0, kPattern, 1, true});
  AppSelectModel model = Open(0);
  Select(model, u"* IEXPLORE");

  model.SetUrlText(u"http://a/");
  model.Delete(prompts);  // and the URL entry dialog is cancelled
  EXPECT_EQ(prompts.asked, (std::vector<std::string>{"url"}));
  EXPECT_EQ(model.AppEntries(), (Entries{u"IEXPLORE"}));
  EXPECT_EQ(model.Working().apps, (std::vector<RegAppList>{{u"IEXPLORE", 2, 3, kPattern, 0}}));
  EXPECT_TRUE(model.Working().urls.empty());
  EXPECT_EQ(model.Working().browserCount, 1);
}

TEST_F(AppSelection, UrlsAreComparedWithoutRegardToCase) {
  Store(RegUrlList{u"http://mine/", 1, 0, kPattern, 0, true});
  Store(RegUrlList{u"http://other/", 2, 1, kPattern, 1, true});
  const struct {
    const char* what;
    std::u16string typed;
    std::vector<std::string> asked;
    std::u16string fieldAfter;
    std::size_t urlsAfter;
    bool focused;
  } cases[] = {
      {"another area's URL in upper case is refused, the text stays", u"HTTP://OTHER/", {"taken"}, u"HTTP://OTHER/", 2,
       true},
      {"the area's own URL in upper case only clears the field", u"HTTP://MINE/", {}, u"", 2, false},
      {"blanks only clear the field", u" \t ", {}, u"", 2, false},
      {"a line break inside cannot be kept in the file", u"http://a/\nb", {"refused http://a/\nb"}, u"http://a/\nb", 2,
       true},
      {"a URL longer than the file keeps is refused", std::u16string(2048, u'u'),
       {"refused " + std::string(2048, 'u')}, std::u16string(2048, u'u'), 2, true},
      {"a new URL is added and stays in the field", u" http://new/ ", {}, u"http://new/", 3, true},
  };
  for (const auto& c : cases) {
    AppSelectModel model = Open(0);
    Select(model, u"* IEXPLORE");
    prompts.asked.clear();
    model.SetUrlText(c.typed);
    model.Add(prompts);
    EXPECT_EQ(prompts.asked, c.asked) << c.what;
    EXPECT_EQ(model.UrlText(), c.fieldAfter) << c.what;
    EXPECT_EQ(model.Working().urls.size(), c.urlsAfter) << c.what;
    EXPECT_EQ(model.TakeUrlFieldFocusRequest(), c.focused) << c.what;
  }
}

TEST_F(AppSelection, FiveNamesAndTenUrlsAreTheLimitsOfAnArea) {
  for (const char16_t* name : {u"A1", u"A2", u"A3", u"A4"}) Store(RegAppList{name, 1, 0, kPattern, -1});
  for (int i = 0; i < 9; ++i) Store(RegUrlList{u"http://" + DecimalText(i) + u"/", 1, 0, kPattern, i, true});
  AppSelectModel model = Open(0, 1, {u"SPARE"});

  Select(model, u"SPARE");
  EXPECT_FALSE(model.Controls().registerEnabled) << "four names and the browser are five, even for an unmarked entry";
  model.Register(prompts);
  EXPECT_FALSE(model.Changed());

  Select(model, u"* IEXPLORE");
  model.SetUrlText(u"http://9/");
  model.Add(prompts);
  EXPECT_EQ(model.UrlEntries().size(), 10u);
  EXPECT_FALSE(model.Controls().addEnabled);
  model.SetUrlText(u"http://10/");
  model.Add(prompts);  // [Enter] in the URL field while Add is disabled
  EXPECT_EQ(model.UrlEntries().size(), 10u);
  EXPECT_EQ(model.Working().urls.size(), 10u);

  Select(model, u"* A1");
  model.Unregister();
  Select(model, u"SPARE");
  EXPECT_TRUE(model.Controls().registerEnabled);
  model.Register(prompts);
  EXPECT_EQ(model.AppEntries(), (Entries{u"A1", u"* A2", u"* A3", u"* A4", u"* IEXPLORE", u"* SPARE"}));
}

TEST_F(AppSelection, NamesThatCannotBeSectionNamesAreRefused) {
  const struct {
    std::u16string name;
    bool refused;
  } cases[] = {
      {u"IEXPLORE2", true},
      {u"IEXPLORE10", true},
      {std::u16string(u"BAD\0NAME", 8), true},
      {u"TWO\r\nLINES", true},
      {u"SETUP[1]", false},
      {u"MYIEXPLOREHELPER", false},
      {u"IEXPLORE2X", false},
  };
  for (const auto& c : cases) {
    AppSelectModel model = Open(0, 1, {c.name});
    Select(model, c.name);
    prompts.asked.clear();
    model.Register(prompts);
    EXPECT_EQ(model.Changed(), !c.refused) << Utf16ToUtf8(c.name);
    EXPECT_EQ(prompts.asked.size(), c.refused ? 1u : 0u) << Utf16ToUtf8(c.name);
    EXPECT_EQ(model.Working().apps.size(), c.refused ? 0u : 1u) << Utf16ToUtf8(c.name);
  }
}

TEST(UrlEntry, TrimsAndRefusesUrlsOfOtherAreasWithoutRegardToCase) {
  const std::vector<RegUrlList> stored{{u"http://Taken/", 1, 0, 7, 0, true}};
  using Kind = UrlEntryVerdict::Kind;
  const struct {
    std::u16string typed;
    Kind kind;
    std::u16string url;
  } cases[] = {
      {u" \thttp://a/ \r\n", Kind::Accepted, u"http://a/"},
      {u"", Kind::KeepOpen, u""},
      {u" \r\n\t", Kind::KeepOpen, u""},
      {u"HTTP://TAKEN/", Kind::Taken, u""},
      {u"http://a/\r\nhttp://b/", Kind::Refused, u""},
      {std::u16string(2047, u'x'), Kind::Accepted, std::u16string(2047, u'x')},
      {std::u16string(2048, u'x'), Kind::Refused, u""},
  };
  for (const auto& c : cases) {
    const UrlEntryVerdict verdict = JudgeEnteredUrl(c.typed, stored);
    EXPECT_EQ(verdict.kind, c.kind) << Utf16ToUtf8(c.typed);
    EXPECT_EQ(verdict.url, c.url) << Utf16ToUtf8(c.typed);
  }
}

}  // namespace
}  // namespace quadrelle

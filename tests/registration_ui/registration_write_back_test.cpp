#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "registration_ui/registration_write_back.h"
#include "registration_ui/selection_fixture.h"
#include "settings/registered_software_loader.h"

namespace quadrelle {
namespace {

using RegAppList = CGlobalVariable::RegAppList;
using RegUrlList = CGlobalVariable::RegUrlList;
using Kind = RegistrationWrite::Kind;

class WriteBack : public ::testing::Test, protected testing::SelectionFixture {
 protected:
  // What a fresh start of the program reads from the file, in a canonical order.
  CGlobalVariable Reloaded() {
    CGlobalVariable loaded;
    LoadRegisteredSoftwareFromActiveFile(store(), loaded);
    Sort(loaded);
    return loaded;
  }
  static void Sort(CGlobalVariable& r) {
    std::sort(r.RegisteredApps.begin(), r.RegisteredApps.end(),
              [](const RegAppList& a, const RegAppList& b) { return a.name < b.name; });
    std::sort(r.RegisteredUrls.begin(), r.RegisteredUrls.end(),
              [](const RegUrlList& a, const RegUrlList& b) { return a.browserIndex < b.browserIndex; });
  }
};

TEST_F(WriteBack, WritesOnlyTheKeysThatDiffer) {
  Store(RegAppList{u"NOTEPAD", 2, 3, kPattern, -1});
  Store(RegAppList{u"CALC", 1, 0, kPattern, -1});
  AppSelectModel model = Open(0, 1, {u"WORDPAD"});
  Select(model, u"! NOTEPAD");
  model.Register(prompts);
  Select(model, u"* CALC");
  model.Unregister();
  Select(model, u"WORDPAD");
  model.Register(prompts);

  const std::vector<RegistrationWrite> expected{
      {Kind::RemoveSection, u"CALC", 0, u""},
      {Kind::RegistMonitor, u"NOTEPAD", 1, u""},
      {Kind::RegistArea, u"NOTEPAD", 0, u""},
      {Kind::RegistMonitor, u"WORDPAD", 1, u""},
      {Kind::RegistPattern, u"WORDPAD", kPattern, u""},
      {Kind::RegistArea, u"WORDPAD", 0, u""},
      {Kind::RegistURL, u"WORDPAD", 0, u""},
      {Kind::SpecifyURL, u"WORDPAD", 0, u""},
  };
  EXPECT_EQ(PlanWriteBack(registrations, store().browserSectionCount, model.Working()), expected);
}

// Sessions of the selection dialog after which the file, read again at the next start, must hold
// exactly what memory holds.
TEST_F(WriteBack, TheFileReadAgainHoldsWhatMemoryHolds) {
  const struct {
    const char* what;
    std::function<void(testing::SelectionFixture&)> stored;
    int area;
    std::function<void(AppSelectModel&, testing::ScriptedPrompts&)> session;
  } cases[] = {
      {"the whole browser unregistered and registered again beside another area's URL",
       [](auto& f) {
         f.Store(RegAppList{u"IEXPLORE", 1, 0, kPattern, 0});
         f.Store(RegUrlList{u"http://b/", 1, 2, kPattern, 1, true});
       },
       0,
       [](AppSelectModel& m, testing::ScriptedPrompts& p) {
         Select(m, u"* IEXPLORE");
         m.Unregister();
         Select(m, u"IEXPLORE");
         m.Register(p);
       }},
      {"three URLs of this area unregistered between URLs of other areas",
       [](auto& f) {
         f.Store(RegUrlList{u"http://x0/", 2, 1, kPattern, 0, true});
         f.Store(RegUrlList{u"http://a/", 1, 0, kPattern, 1, true});
         f.Store(RegUrlList{u"http://x2/", 2, 1, kPattern, 2, true});
         f.Store(RegUrlList{u"http://b/", 1, 0, kPattern, 3, true});
         f.Store(RegUrlList{u"http://c/", 1, 0, kPattern, 4, true});
         f.Store(RegAppList{u"IEXPLORE", 2, 3, kPattern, 5});
       },
       0,
       [](AppSelectModel& m, testing::ScriptedPrompts&) {
         Select(m, u"* IEXPLORE");
         m.Unregister();
       }},
      {"the whole browser of this area becomes a URL record, a second URL follows, the first goes",
       [](auto& f) {
         f.Store(RegUrlList{u"http://x/", 2, 1, kPattern, 0, true});
         f.Store(RegAppList{u"IEXPLORE", 1, 0, kPattern, 1});
         f.Store(RegAppList{u"NOTEPAD", 1, 0, kPattern, -1});
       },
       0,
       [](AppSelectModel& m, testing::ScriptedPrompts& p) {
         Select(m, u"* IEXPLORE");
         m.SetSpecifyUrl(true);
         m.SetUrlText(u"http://one/");
         m.Add(p);
         m.SetUrlText(u"http://two/");
         m.Add(p);
         m.SetUrlText(u"http://one/");
         m.Delete(p);
         Select(m, u"* NOTEPAD");
         m.Unregister();
       }},
      {"a URL for this area beside a whole browser elsewhere, then its whole-browser area moved",
       [](auto& f) {
         f.Store(RegAppList{u"IEXPLORE", 2, 3, kPattern, 0});
         f.Store(RegAppList{u"CALC", 2, 3, kPattern, -1});
       },
       1,
       [](AppSelectModel& m, testing::ScriptedPrompts& p) {
         p.urlAnswer = u"http://page/";
         Select(m, u"IEXPLORE");
         m.Register(p);
         Select(m, u"! CALC");
         m.Register(p);
       }},
  };
  for (const auto& c : cases) {
    testing::SelectionFixture f;
    c.stored(f);
    AppSelectModel model = f.Open(c.area);
    c.session(model, f.prompts);
    ASSERT_TRUE(model.Changed()) << c.what;
    const auto writes = PlanWriteBack(f.registrations, f.store().browserSectionCount, model.Working());
    ASSERT_EQ(ApplyWriteBack(f.store(), f.registrations, model.Working(), writes), WriteBackResult::Written) << c.what;

    CGlobalVariable memory = f.registrations;
    Sort(memory);
    const int count = f.store().browserSectionCount;
    CGlobalVariable loaded;
    LoadRegisteredSoftwareFromActiveFile(f.store(), loaded);
    Sort(loaded);
    EXPECT_EQ(loaded.RegisteredApps, memory.RegisteredApps) << c.what;
    EXPECT_EQ(loaded.RegisteredUrls, memory.RegisteredUrls) << c.what;
    EXPECT_EQ(f.store().browserSectionCount, count) << c.what;
  }
}

TEST_F(WriteBack, AnApplicationWithBracketsInItsNameIsWrittenAndReadBack) {
  AppSelectModel model = Open(0, 1, {u"SETUP[1]"});
  Select(model, u"SETUP[1]");
  model.Register(prompts);
  const auto writes = PlanWriteBack(registrations, store().browserSectionCount, model.Working());
  ASSERT_EQ(ApplyWriteBack(store(), registrations, model.Working(), writes), WriteBackResult::Written);
  EXPECT_EQ(Reloaded().RegisteredApps, (std::vector<RegAppList>{{u"SETUP[1]", 1, 0, kPattern, -1}}));
}

TEST_F(WriteBack, AFileThatCannotBeReplacedLeavesMemoryAsTheFileIs) {
  Store(RegAppList{u"NOTEPAD", 1, 0, kPattern, -1});
  Store(RegAppList{u"IEXPLORE", 1, 0, kPattern, 0});
  AppSelectModel model = Open(0);
  Select(model, u"* NOTEPAD");
  model.Unregister();
  Select(model, u"* IEXPLORE");
  model.Unregister();
  const CGlobalVariable before = registrations;

  config.files.failWrites = true;
  const auto writes = PlanWriteBack(registrations, store().browserSectionCount, model.Working());
  EXPECT_EQ(ApplyWriteBack(store(), registrations, model.Working(), writes), WriteBackResult::NotWritten);
  EXPECT_EQ(registrations.RegisteredApps, before.RegisteredApps);
  EXPECT_EQ(store().browserSectionCount, 1);
  EXPECT_EQ(Reloaded().RegisteredApps.size(), 2u);
}

TEST_F(WriteBack, AWriteTheFileRefusesLeavesMemoryAsTheFileIsNow) {
  Store(RegAppList{u"NOTEPAD", 1, 0, kPattern, -1});
  Store(RegAppList{u"CALC", 1, 1, kPattern, -1});
  AppSelectModel model = Open(0);
  Select(model, u"* NOTEPAD");
  model.Unregister();
  // A name no dialog lets through (a line break cannot be in a section name) beside a removal
  // that the file takes.
  WorkingRegistrations working = model.Working();
  working.apps.push_back(RegAppList{u"TWO\nLINES", 1, 2, kPattern, -1});

  const CGlobalVariable before = registrations;

  const auto writes = PlanWriteBack(registrations, store().browserSectionCount, working);
  // One refused write drops the whole write-back: the file and memory both stay as they were.
  EXPECT_EQ(ApplyWriteBack(store(), registrations, working, writes), WriteBackResult::NotWritten);
  EXPECT_EQ(registrations.RegisteredApps, before.RegisteredApps);
  EXPECT_EQ(Reloaded().RegisteredApps.size(), 2u);
}

TEST_F(WriteBack, DeleteOfTheAreaIsOneReplacementOrNothing) {
  Store(RegAppList{u"NOTEPAD", 1, 0, kPattern, -1});
  Store(RegUrlList{u"http://a/", 1, 0, kPattern, 0, true});
  Store(RegUrlList{u"http://b/", 2, 1, kPattern, 1, true});
  Open(0);

  config.files.failWrites = true;
  EXPECT_FALSE(DeleteTargetAreaRegistrations(registrations, store()));
  EXPECT_EQ(registrations.RegisteredApps.size(), 1u);
  EXPECT_EQ(registrations.RegisteredUrls.size(), 2u);
  EXPECT_EQ(store().browserSectionCount, 2);

  config.files.failWrites = false;
  const int replacements = config.files.replacements;
  EXPECT_TRUE(DeleteTargetAreaRegistrations(registrations, store()));
  EXPECT_EQ(config.files.replacements, replacements + 1);
  EXPECT_TRUE(registrations.RegisteredApps.empty());
  EXPECT_EQ(registrations.RegisteredUrls, (std::vector<RegUrlList>{{u"http://b/", 2, 1, kPattern, 0, true}}));
  const CGlobalVariable loaded = Reloaded();
  EXPECT_EQ(loaded.RegisteredUrls, registrations.RegisteredUrls);
  EXPECT_TRUE(loaded.RegisteredApps.empty());
}

}  // namespace
}  // namespace quadrelle

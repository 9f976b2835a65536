#include "grid/area_texts.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace quadrelle {
namespace {

struct App {
  std::u16string name;
  int monitor;
  int area;
  int pattern;
};
struct Url {
  std::u16string url;
  int monitor;
  int area;
  int pattern;
};

CGlobalVariable Registrations(const std::vector<App>& apps, const std::vector<Url>& urls) {
  CGlobalVariable registrations;
  for (const App& app : apps) registrations.RegisteredApps.push_back({app.name, app.monitor, app.area, app.pattern, -1});
  int browserIndex = 0;
  for (const Url& url : urls) {
    registrations.RegisteredUrls.push_back({url.url, url.monitor, url.area, url.pattern, browserIndex++, true});
  }
  return registrations;
}

constexpr char16_t kUnregistered[] = u"Unregistered";

// Monitor 2 showing pattern 7 (four areas).
AreaTexts Build(const std::vector<App>& apps, const std::vector<Url>& urls = {}, int areaCount = 4) {
  return BuildAreaTexts(Registrations(apps, urls), 2, 7, areaCount, kUnregistered);
}

TEST(BuildAreaTexts, AreasWithoutRegistrationsSayUnregistered) {
  const AreaTexts texts = Build({});
  for (std::size_t area = 0; area < 4; ++area) {
    EXPECT_EQ(texts.summaries[area], kUnregistered);
    EXPECT_EQ(texts.names[area][0], kUnregistered);
    EXPECT_EQ(texts.names[area][1], u"");
  }
  EXPECT_EQ(texts.summaries[4], u"");  // beyond the layout's areas
}

TEST(BuildAreaTexts, ListsApplicationsInListOrderOneLineEach) {
  const AreaTexts texts = Build({{u"NOTEPAD", 2, 1, 7}, {u"CALC", 2, 1, 7}, {u"MSPAINT", 2, 1, 7}});
  EXPECT_EQ(texts.summaries[1], u"NOTEPAD\nCALC\nMSPAINT\n");
  EXPECT_EQ(texts.names[1][0], u"NOTEPAD");
  EXPECT_EQ(texts.names[1][2], u"MSPAINT");
  EXPECT_EQ(texts.names[1][3], u"");
  EXPECT_EQ(texts.summaries[0], kUnregistered);
}

TEST(BuildAreaTexts, ShowsTheBrowserOnceHoweverManyAddresses) {
  {
    const AreaTexts texts = Build({}, {{u"a.example", 2, 3, 7}, {u"b.example", 2, 3, 7}});
    EXPECT_EQ(texts.summaries[3], u"IEXPLORE\n");
    EXPECT_EQ(texts.names[3][0], u"IEXPLORE");
    EXPECT_EQ(texts.names[3][1], u"");
    EXPECT_EQ(texts.urls[3][0], u"a.example");
    EXPECT_EQ(texts.urls[3][1], u"b.example");
  }
  {
    // A whole-browser registration in the same area is not listed twice.
    const AreaTexts texts = Build({{u"NOTEPAD", 2, 3, 7}, {u"IEXPLORE", 2, 3, 7}}, {{u"a.example", 2, 3, 7}});
    EXPECT_EQ(texts.summaries[3], u"NOTEPAD\nIEXPLORE\n");
    EXPECT_EQ(texts.names[3][2], u"");
    EXPECT_EQ(texts.urls[3][0], u"a.example");
  }
}

TEST(BuildAreaTexts, LeavesOutRegistrationsThisLayoutDoesNotShow) {
  const AreaTexts texts = Build({{u"OTHERMONITOR", 1, 0, 7},
                                 {u"OTHERPATTERN", 2, 0, 3},
                                 {u"AREAFOUR", 2, 4, 7},
                                 {u"NEGATIVEAREA", 2, -3, 7},
                                 {u"HUGEAREA", 2, 2147483647, 7}},
                                {{u"x.example", 2, 9, 7}, {u"y.example", 2, -1, 7}});
  for (std::size_t area = 0; area < std::size_t{kMaxAreaCount}; ++area) {
    EXPECT_EQ(texts.summaries[area], area < 4 ? kUnregistered : u"") << area;
    EXPECT_EQ(texts.urls[area][0], u"") << area;
  }
}

// A hand-edited configuration can register more software to one area than the dialogs allow.
TEST(BuildAreaTexts, KeepsWithinTheSlotsWhenAnAreaHoldsTooMuch) {
  std::vector<App> apps;
  std::vector<Url> urls;
  for (int i = 0; i < 8; ++i) apps.push_back({u"APP" + std::u16string(1, char16_t(u'0' + i)), 2, 0, 7});
  for (int i = 0; i < 14; ++i) urls.push_back({u"u" + std::u16string(1, char16_t(u'a' + i)), 2, 0, 7});
  const AreaTexts texts = BuildAreaTexts(Registrations(apps, urls), 2, 7, 40, kUnregistered);
  EXPECT_EQ(texts.names[0][4], u"APP4");
  EXPECT_EQ(texts.urls[0][9], u"uj");
  EXPECT_EQ(texts.summaries[0], u"APP0\nAPP1\nAPP2\nAPP3\nAPP4\nAPP5\nAPP6\nAPP7\nIEXPLORE\n");
  EXPECT_EQ(texts.summaries[15], kUnregistered);  // an area count beyond 16 is cut to 16
}

}  // namespace
}  // namespace quadrelle

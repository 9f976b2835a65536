#include "grid/registration_text_layout.h"

#include <gtest/gtest.h>

namespace quadrelle {
namespace {

// Ten pixels per character.
class FixedWidthMeasure : public TextMeasure {
 public:
  int TextWidth(std::u16string_view text) override { return static_cast<int>(text.size()) * 10; }
};

TEST(RegistrationTextRect, CentresTheBlockOrStartsItBelowTheTopOfALowArea) {
  struct Case {
    const char* what;
    Rect area;
    int widest;
    int lines;
    Rect expected;
  };
  const Case cases[] = {
      {"one line centred", {0, 0, 960, 540}, 120, 1, {420, 246, 960, 540}},
      {"three lines centred", {960, 0, 1920, 540}, 200, 3, {1340, 186, 1920, 540}},
      {"three lines just fit", {0, 0, 400, 169}, 100, 3, {150, 0, 400, 169}},
      {"three lines do not fit", {0, 100, 400, 268}, 100, 3, {150, 104, 400, 268}},
      {"text wider than the area", {0, 0, 100, 540}, 100, 1, {0, 246, 100, 540}},
  };
  for (const Case& c : cases) EXPECT_EQ(RegistrationTextRect(c.area, c.widest, c.lines), c.expected) << c.what;
}

TEST(LayoutRegistrationTexts, MeasuresTheNamesUpToTheFirstEmptySlot) {
  AreaTexts texts;
  texts.names[0] = {u"Unregistered"};
  texts.summaries[0] = u"Unregistered";
  texts.names[1] = {u"NOTEPAD", u"CALCULATOR", u"", u"IGNORED-AFTER-A-GAP"};
  texts.summaries[1] = u"NOTEPAD\nCALCULATOR\n";
  FixedWidthMeasure measure;
  const auto placed = LayoutRegistrationTexts({Rect{0, 0, 960, 1080}, Rect{960, 0, 1920, 1080}}, texts, measure);
  ASSERT_EQ(placed.size(), 2u);
  EXPECT_EQ(placed[0].rect, (Rect{420, 516, 960, 1080}));
  EXPECT_EQ(placed[0].summary, u"Unregistered");
  EXPECT_EQ(placed[1].rect, (Rect{1390, 486, 1920, 1080}));  // two lines, 100 pixels wide
  EXPECT_EQ(placed[1].summary, u"NOTEPAD\nCALCULATOR\n");
}

TEST(LayoutRegistrationTexts, NeverPlacesMoreThanSixteenAreas) {
  AreaTexts texts;
  FixedWidthMeasure measure;
  EXPECT_EQ(LayoutRegistrationTexts(std::vector<Rect>(40, Rect{0, 0, 10, 10}), texts, measure).size(), 16u);
}

}  // namespace
}  // namespace quadrelle

#include "patterns/divider_text.h"

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "decimal_comma_locale.h"
#include "platform/text.h"
#include "support/case_names.h"

namespace quadrelle {

void PrintTo(const Divider& d, std::ostream* out) {
  *out << "(" << d.x1 << "," << d.y1 << ")-(" << d.x2 << "," << d.y2 << ")";
}

namespace {

Divider Line(int x1, int y1, int x2, int y2) {
  Divider divider;
  divider.x1 = x1;
  divider.y1 = y1;
  divider.x2 = x2;
  divider.y2 = y2;
  return divider;
}

std::u16string Repeat(const std::u16string& text, int times) {
  std::u16string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// ---- Reading ----

struct ParseCase {
  const char* what;
  std::u16string text;
  int width;
  int height;
  std::vector<Divider> dividers;
};

class ParseDividerTextTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseDividerTextTest, GivesThePixelDividers) {
  const ParseCase& c = GetParam();
  EXPECT_EQ(ParseDividerText(c.text, c.width, c.height), c.dividers) << c.what;
}

const std::u16string kHalf = u"(0.50,0.00,0.50,1.00)";

INSTANTIATE_TEST_SUITE_P(
    Texts, ParseDividerTextTest,
    ::testing::Values(
        ParseCase{"no-divider text", u"(null)", 1920, 1080, {}}, ParseCase{"empty", u"", 1920, 1080, {}},
        ParseCase{"no group", u"0.5,0,0.5,1", 1920, 1080, {}},
        ParseCase{"two columns", kHalf, 1920, 1080, {Line(960, 0, 960, 1080)}},
        ParseCase{"thirds truncate", u"(0.33,0.00,0.33,1.00)(0.66,0.00,0.66,1.00)", 1920, 1080,
                  {Line(633, 0, 633, 1080), Line(1267, 0, 1267, 1080)}},
        ParseCase{"written form", u"(0.000,0.500,1.000,0.500)", 1280, 1024, {Line(0, 512, 1280, 512)}},
        ParseCase{"toward zero, not down", u"(-0.001,0,-0.001,1)", 1920, 1080, {Line(-1, 0, -1, 1080)}},
        ParseCase{"not clamped or reordered", u"(1.5,1,0.5,-0.25)", 1920, 1080, {Line(2880, 1080, 960, -270)}},
        ParseCase{"blanks, signs, exponents", u"( +0.5 ,\t0e0, 5e-1,1.)", 1920, 1080, {Line(960, 0, 960, 1080)}},
        ParseCase{"empty field reads 0", u"(,0.5,1,0.5)", 1920, 1080, {Line(0, 540, 1920, 540)}},
        ParseCase{"no infinity or hex", u"(inf,0,0x1,1)", 1920, 1080, {Line(0, 0, 0, 1080)}},
        ParseCase{"extra numbers ignored", u"(0.5,0,0.5,1,7,8)", 1920, 1080, {Line(960, 0, 960, 1080)}},
        ParseCase{"text after the last group", kHalf + u"junk(0.25", 1920, 1080, {Line(960, 0, 960, 1080)}},
        ParseCase{"group of three skipped", u"(0.25,0,0.25)" + kHalf, 1920, 1080, {Line(960, 0, 960, 1080)}},
        ParseCase{"semicolons give one number", u"(0.5;0;0.5;1)", 1920, 1080, {}},
        ParseCase{"close before open", u")" + kHalf, 1920, 1080, {Line(960, 0, 960, 1080)}},
        ParseCase{"stray close between groups", kHalf + u")(0.25,0,0.25,1)", 1920, 1080,
                  {Line(960, 0, 960, 1080), Line(480, 0, 480, 1080)}},
        ParseCase{"nested open", u"((0.5,0,0.5,1)", 1920, 1080, {Line(0, 0, 960, 1080)}},
        ParseCase{"largest that fits", u"(1e6,0,1e6,1)", 1920, 1080, {Line(1920000000, 0, 1920000000, 1080)}},
        ParseCase{"beyond int skipped", u"(2e6,0,2e6,1)(1e300,0,1e300,1)(-1e300,0,0,1)" + kHalf, 1920, 1080,
                  {Line(960, 0, 960, 1080)}},
        ParseCase{"beyond double skipped", u"(1e400,0,1e400,1)" + kHalf, 1920, 1080, {Line(960, 0, 960, 1080)}},
        ParseCase{"zero-sized monitor", u"(1e300,0,0.5,1)", 0, 0, {Line(0, 0, 0, 0)}},
        ParseCase{"at most six", Repeat(kHalf, 9), 1920, 1080, std::vector<Divider>(6, Line(960, 0, 960, 1080))}),
    test_names::CaseNamedBy<&ParseCase::what>());

TEST(ParseDividerText, ComparesTheNoDividerTextExactly) {
  // Only the exact text is special; any other spelling is read as a (malformed) group.
  EXPECT_TRUE(ParseDividerText(u"(NULL)", 1920, 1080).empty());
  EXPECT_EQ(ParseDividerText(u"(null)" + kHalf, 1920, 1080), std::vector<Divider>{Line(960, 0, 960, 1080)});
}

TEST(ParseDividerText, ReadsLongHostileTextsSafely) {
  // Each shape defeats a different shortcut of the reader: many "(", many ")", one huge
  // group of commas, digits that never end.
  const std::vector<std::u16string> texts = {
      std::u16string(200000, u'('), std::u16string(200000, u')') + u"(",
      u"(" + std::u16string(200000, u',') + u")", u"(" + std::u16string(200000, u'9') + u")",
      Repeat(u"()", 100000), Repeat(u")(", 100000) + u")" + kHalf,
  };
  for (const std::u16string& text : texts) {
    const std::vector<Divider> dividers = ParseDividerText(text, 1920, 1080);
    EXPECT_LE(dividers.size(), static_cast<size_t>(kMaxDividers));
    EXPECT_TRUE(IsPatternTextInvalid(text));  // too long, whatever else it is
  }
  EXPECT_EQ(ParseDividerText(Repeat(u")(", 100000) + u")" + kHalf, 1920, 1080), std::vector<Divider>{Line(960, 0, 960, 1080)});
}

// ---- Checking stored texts ----

struct CheckCase {
  const char* what;
  std::u16string text;
  bool invalid;
};

class IsPatternTextInvalidTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(IsPatternTextInvalidTest, Decides) {
  EXPECT_EQ(IsPatternTextInvalid(GetParam().text), GetParam().invalid) << GetParam().what;
}

const std::u16string kRow = u"(0.00,0.50,1.00,0.50)";

INSTANTIATE_TEST_SUITE_P(
    Texts, IsPatternTextInvalidTest,
    ::testing::Values(
        CheckCase{"empty", u"", false}, CheckCase{"no-divider text", u"(null)", false},
        CheckCase{"no group at all", u"nothing here", false}, CheckCase{"vertical", kHalf, false},
        CheckCase{"horizontal", kRow, false}, CheckCase{"written form", u"(0.500,0.000,0.500,1.000)", false},
        CheckCase{"slanted", u"(0.20,0.10,0.80,0.90)", true},
        CheckCase{"nearly vertical", u"(0.200,0.100,0.2005,0.900)", false},
        CheckCase{"nearly horizontal", u"(0.1,0.3,0.9,0.3009)", false},
        CheckCase{"slanted after a good one", kHalf + u"(0.1,0.1,0.2,0.2)", true},
        CheckCase{"six groups", Repeat(kHalf, 3) + Repeat(kRow, 3), false},
        CheckCase{"seven groups", Repeat(kHalf, 4) + Repeat(kRow, 3), true},
        CheckCase{"vertical with three numbers", u"(0.5,0,0.5)", true},
        CheckCase{"one number", u"(0.5)", true}, CheckCase{"misspelt no-divider text", u"(NULL)", true},
        CheckCase{"close before open", u")" + kHalf, true},
        CheckCase{"beyond a double", u"(1e400,0,1e400,1)", true},
        CheckCase{"huge but representable", u"(1e300,0,1e300,1)", false},
        CheckCase{"text after the last group", kHalf + u"tail(0.3", false},
        CheckCase{"longest stored text", kHalf + std::u16string(kMaxPatternTextLength - kHalf.size(), u' '), false},
        CheckCase{"one character too long", kHalf + std::u16string(kMaxPatternTextLength + 1 - kHalf.size(), u' '),
                  true}),
    test_names::CaseNamedBy<&CheckCase::what>());

// ---- Writing ----

struct FormatCase {
  const char* what;
  std::vector<Divider> dividers;
  int width;
  int height;
  const char* text;
};

class FormatDividerTextTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatDividerTextTest, WritesOneGroupPerDivider) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(Utf16ToUtf8(FormatDividerText(c.dividers, c.width, c.height)), c.text) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Dividers, FormatDividerTextTest,
    ::testing::Values(
        FormatCase{"none", {}, 1920, 1080, ""},
        FormatCase{"half", {Line(960, 0, 960, 1080)}, 1920, 1080, "(0.500,0.000,0.500,1.000)"},
        FormatCase{"two in order", {Line(0, 512, 1280, 512), Line(640, 0, 640, 512)}, 1280, 1024,
                   "(0.000,0.500,1.000,0.500)(0.500,0.000,0.500,0.500)"},
        FormatCase{"rounds", {Line(633, 0, 1267, 1080)}, 1920, 1080, "(0.330,0.000,0.660,1.000)"},
        FormatCase{"tie to even", {Line(1, 0, 1, 16)}, 16, 16, "(0.062,0.000,0.062,1.000)"},
        FormatCase{"outside the monitor", {Line(-960, 0, 3840, 0)}, 1920, 1080, "(-0.500,0.000,2.000,0.000)"},
        FormatCase{"zero-sized client", {Line(5, 7, 5, 9)}, 0, 0, "(0.000,0.000,0.000,0.000)"}),
    test_names::CaseNamedBy<&FormatCase::what>());

// A pixel position written and read back: exact where the fraction truncates back onto it,
// one pixel off where rounding to three decimals moved it (nothing compensates for that).
struct RoundTripCase {
  int pixel;
  int size;
  int readBack;
};

class DividerRoundTripTest : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(DividerRoundTripTest, ComesBackWithinAPixel) {
  const RoundTripCase& c = GetParam();
  const std::u16string text = FormatDividerText({Line(c.pixel, 0, c.pixel, c.size)}, c.size, c.size);
  EXPECT_FALSE(IsPatternTextInvalid(text));
  const std::vector<Divider> back = ParseDividerText(text, c.size, c.size);
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0].x1, c.readBack) << Utf16ToUtf8(text);
}

INSTANTIATE_TEST_SUITE_P(Pixels, DividerRoundTripTest,
                         ::testing::Values(RoundTripCase{960, 1920, 960}, RoundTripCase{633, 1920, 633},
                                           RoundTripCase{640, 1920, 639}, RoundTripCase{1267, 1920, 1267},
                                           RoundTripCase{341, 1024, 340}, RoundTripCase{0, 1080, 0},
                                           RoundTripCase{1080, 1080, 1080}),
                         [](const ::testing::TestParamInfo<RoundTripCase>& testCase) {
                           return "Pixel" + std::to_string(testCase.param.pixel) + "Of" + std::to_string(testCase.param.size);
                         });

TEST(DividerText, IgnoresALocaleWithADecimalComma) {
  testing::DecimalCommaLocale locale;
  if (!locale.Active()) GTEST_SKIP() << "no locale with a decimal comma on this machine";
  EXPECT_EQ(Utf16ToUtf8(FormatDividerText({Line(960, 0, 960, 1080)}, 1920, 1080)), "(0.500,0.000,0.500,1.000)");
  EXPECT_EQ(ParseDividerText(u"(0.33,0.00,0.33,1.00)", 1920, 1080), std::vector<Divider>{Line(633, 0, 633, 1080)});
  EXPECT_TRUE(IsPatternTextInvalid(u"(0.20,0.10,0.80,0.90)"));
}

}  // namespace
}  // namespace quadrelle

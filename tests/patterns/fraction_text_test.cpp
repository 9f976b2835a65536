#include "patterns/fraction_text.h"

#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "decimal_comma_locale.h"
#include "platform/text.h"
#include "support/case_names.h"

namespace quadrelle {
namespace {

struct ReadCase {
  const char16_t* text;
  double value;
  bool representable;
};

class ReadFractionTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadFractionTest, ReadsTheLongestDecimalPrefix) {
  const ReadCase& c = GetParam();
  const FractionReading reading = ReadFraction(c.text, 0);
  EXPECT_DOUBLE_EQ(reading.value, c.value) << Utf16ToUtf8(c.text);
  EXPECT_EQ(reading.representable, c.representable) << Utf16ToUtf8(c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ReadFractionTest,
    ::testing::Values(ReadCase{u"0.5", 0.5, true}, ReadCase{u"0.50,0.00", 0.5, true},
                      ReadCase{u" \t\n.25)", 0.25, true},  // blanks skipped, no leading digit
                      ReadCase{u"5.", 5.0, true}, ReadCase{u"-0.25", -0.25, true},
                      ReadCase{u"+1e2", 100.0, true}, ReadCase{u"1.5E-1", 0.15, true},
                      ReadCase{u"-.5e1", -5.0, true},
                      ReadCase{u"1e", 1.0, true},    // an exponent without digits is not part of it
                      ReadCase{u"1e+)", 1.0, true},  // nor is one with a sign only
                      ReadCase{u"0.5.7", 0.5, true}, ReadCase{u"0,5", 0.0, true},
                      // No number starts here: 0.0, as the C reader gives.
                      ReadCase{u"", 0.0, true}, ReadCase{u".", 0.0, true}, ReadCase{u"-", 0.0, true},
                      ReadCase{u"+.e5", 0.0, true}, ReadCase{u"abc", 0.0, true},
                      ReadCase{u"\uFF15", 0.0, true},  // a full-width digit is no digit
                      // Only decimal forms count: no infinity, NaN or hexadecimal.
                      ReadCase{u"inf", 0.0, true}, ReadCase{u"nan", 0.0, true}, ReadCase{u"0x1p3", 0.0, true},
                      // Beyond a double's range either way.
                      ReadCase{u"1e400", 0.0, false}, ReadCase{u"-1e400", 0.0, false},
                      ReadCase{u"1e-400", 0.0, false}, ReadCase{u"1e99999999999999999999", 0.0, false},
                      ReadCase{u"1e300", 1e300, true}),
    test_names::CaseNumberedWith<&ReadCase::text>());

TEST(ReadFraction, StartsAtThePositionAndStaysInsideTheText) {
  const std::u16string text = u"(0.25,0.75";
  EXPECT_DOUBLE_EQ(ReadFraction(text, 1).value, 0.25);
  EXPECT_DOUBLE_EQ(ReadFraction(text, 6).value, 0.75);
  // The view ends inside the digits: only what lies inside it is read.
  EXPECT_DOUBLE_EQ(ReadFraction(std::u16string_view(text).substr(0, 9), 6).value, 0.7);
  EXPECT_DOUBLE_EQ(ReadFraction(text, text.size()).value, 0.0);
  EXPECT_DOUBLE_EQ(ReadFraction(text, text.size() + 5).value, 0.0);
}

TEST(ReadFraction, ReadsAVeryLongRunOfDigits) {
  const std::u16string text = u"0." + std::u16string(100000, u'3');
  EXPECT_NEAR(ReadFraction(text, 0).value, 1.0 / 3.0, 1e-15);
}

struct FormatCase {
  double value;
  const char16_t* text;
};

class FormatFractionTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatFractionTest, PrintsLikeFivePointThreeF) {
  EXPECT_EQ(Utf16ToUtf8(FormatFraction(GetParam().value)), Utf16ToUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Values, FormatFractionTest,
    ::testing::Values(FormatCase{0.5, u"0.500"}, FormatCase{0.0, u"0.000"}, FormatCase{1.0, u"1.000"},
                      FormatCase{2.0 / 3.0, u"0.667"}, FormatCase{0.3296875, u"0.330"},
                      // Rounding of the exact binary value: a tie goes to even, 1.0005 lies below.
                      FormatCase{0.0625, u"0.062"}, FormatCase{1.0005, u"1.000"}, FormatCase{0.0005, u"0.001"},
                      FormatCase{-0.5, u"-0.500"}, FormatCase{-5e-10, u"-0.000"},
                      FormatCase{12345.6789, u"12345.679"}, FormatCase{2147483647.0, u"2147483647.000"},
                      FormatCase{std::numeric_limits<double>::infinity(), u"  inf"}),
    test_names::CaseNumberedWith<&FormatCase::text>());  // padded to five characters

TEST(FractionText, IgnoresALocaleWithADecimalComma) {
  testing::DecimalCommaLocale locale;
  if (!locale.Active()) GTEST_SKIP() << "no locale with a decimal comma on this machine";
  EXPECT_EQ(Utf16ToUtf8(FormatFraction(0.5)), "0.500");
  EXPECT_DOUBLE_EQ(ReadFraction(u"0.75", 0).value, 0.75);
  EXPECT_DOUBLE_EQ(ReadFraction(u"0,75", 0).value, 0.0);
}

}  // namespace
}  // namespace quadrelle

#include "patterns/built_in_patterns.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "patterns/divider_text.h"
#include "platform/text.h"
#include "support/case_names.h"

namespace quadrelle {
namespace {

struct BuiltInCase {
  int number;
  const char16_t* name;
  const char16_t* data;
  size_t dividerCount;
};

class BuiltInPatternTest : public ::testing::TestWithParam<BuiltInCase> {};

TEST_P(BuiltInPatternTest, HasItsNumberNameAndDividers) {
  const BuiltInCase& c = GetParam();
  const std::vector<Pattern> patterns = MakeBuiltInPatterns(u"Pattern", u"None");
  ASSERT_EQ(patterns.size(), static_cast<size_t>(kBuiltInPatternCount));
  const Pattern& pattern = patterns[static_cast<size_t>(c.number)];
  EXPECT_EQ(pattern.number, c.number);
  EXPECT_EQ(Utf16ToUtf8(pattern.name), Utf16ToUtf8(c.name));
  EXPECT_EQ(Utf16ToUtf8(pattern.data), Utf16ToUtf8(c.data));
  EXPECT_FALSE(IsPatternTextInvalid(pattern.data));
  EXPECT_EQ(ParseDividerText(pattern.data, 1920, 1080).size(), c.dividerCount);
}

INSTANTIATE_TEST_SUITE_P(
    AllEight, BuiltInPatternTest,
    ::testing::Values(BuiltInCase{0, u"None", u"(null)", 0},
                      BuiltInCase{1, u"Pattern1", u"(0.50,0.00,0.50,1.00)", 1},
                      BuiltInCase{2, u"Pattern2", u"(0.00,0.50,1.00,0.50)", 1},
                      BuiltInCase{3, u"Pattern3", u"(0.33,0.00,0.33,1.00)(0.66,0.00,0.66,1.00)", 2},
                      BuiltInCase{4, u"Pattern4", u"(0.00,0.33,1.00,0.33)(0.00,0.66,1.00,0.66)", 2},
                      BuiltInCase{5, u"Pattern5", u"(0.50,0.00,0.50,1.00)(0.00,0.50,0.50,0.50)", 2},
                      BuiltInCase{6, u"Pattern6", u"(0.50,0.00,0.50,1.00)(0.50,0.50,1.00,0.50)", 2},
                      BuiltInCase{7, u"Pattern7", u"(0.50,0.00,0.50,1.00)(0.00,0.50,1.00,0.50)", 2}),
    test_names::CaseNamedBy<&BuiltInCase::name>());

TEST(BuiltInPatterns, TakeTheirNamesFromTheUserInterfaceLanguage) {
  const std::vector<Pattern> patterns = MakeBuiltInPatterns(u"パターン", u"なし");
  EXPECT_EQ(patterns[0].name, u"なし");
  EXPECT_EQ(patterns[3].name, u"パターン3");
  EXPECT_EQ(patterns[7].name, u"パターン7");
}

TEST(BuiltInPatterns, KeepNamesWithinARecordAndTheirNumber) {
  const std::u16string longWord(40, u'W');
  const std::vector<Pattern> patterns = MakeBuiltInPatterns(longWord, longWord);
  EXPECT_EQ(patterns[0].name, std::u16string(kMaxPatternNameLength, u'W'));
  EXPECT_EQ(patterns[5].name, std::u16string(kMaxPatternNameLength - 1, u'W') + u"5");

  // A cut never leaves half of a character that needs two UTF-16 units.
  std::u16string astral;
  for (int i = 0; i < 20; ++i) astral += u"\U0001F600";
  const std::vector<Pattern> cut = MakeBuiltInPatterns(astral, astral);
  EXPECT_EQ(cut[0].name, astral.substr(0, kMaxPatternNameLength - 1));
  EXPECT_EQ(cut[1].name, astral.substr(0, kMaxPatternNameLength - 1) + u"1");
}

}  // namespace
}  // namespace quadrelle

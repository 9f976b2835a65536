#include "app/pattern_button_rules.h"

#include <gtest/gtest.h>

namespace quadrelle {
namespace {

TEST(PatternButtons, OnlyUserPatternsCanBeDeleted) {
  for (int position = 0; position <= 7; ++position) EXPECT_FALSE(IsPatternDeletable(position)) << position;
  for (int position = 8; position <= 12; ++position) EXPECT_TRUE(IsPatternDeletable(position)) << position;
  EXPECT_FALSE(IsPatternDeletable(13));
  EXPECT_FALSE(IsPatternDeletable(-1));
}

struct EditCase {
  int position;
  int patternCount;
  bool editable;
};

class PatternEditButton : public testing::TestWithParam<EditCase> {};

TEST_P(PatternEditButton, NeedsRoomForSaveAsOnlyForBuiltInPatterns) {
  const EditCase& c = GetParam();
  EXPECT_EQ(IsPatternEditable(c.position, c.patternCount), c.editable) << c.position << " of " << c.patternCount;
}

INSTANTIATE_TEST_SUITE_P(Cases, PatternEditButton,
                         testing::Values(EditCase{0, 8, true}, EditCase{7, 12, true}, EditCase{7, 13, false},
                                         EditCase{0, 13, false}, EditCase{8, 13, true}, EditCase{12, 13, true},
                                         EditCase{8, 9, true}),
                         [](const testing::TestParamInfo<EditCase>& testCase) {
                           return "Position" + std::to_string(testCase.param.position) + "Of" + std::to_string(testCase.param.patternCount);
                         });

}  // namespace
}  // namespace quadrelle

namespace quadrelle {
namespace {

TEST(PatternList, EveryPatternHasAPictureOfItsOwn) {
  EXPECT_EQ(PatternImageIndex(0, false), 0);
  EXPECT_EQ(PatternImageIndex(7, false), 7);
  EXPECT_EQ(PatternImageIndex(0, true), 9);
  EXPECT_EQ(PatternImageIndex(7, true), 16);
  EXPECT_EQ(PatternImageIndex(8, false), 18) << "after the 18 drawn pictures";
  EXPECT_EQ(PatternImageIndex(8, true), 19);
  EXPECT_EQ(PatternImageIndex(11, true), 25);
  EXPECT_EQ(PatternImageIndex(12, false), 26);
  EXPECT_EQ(PatternImageIndex(12, true), 27);
  EXPECT_EQ(PatternImageIndex(13, false), 8) << "no position of its own: the User picture";
  EXPECT_EQ(PatternImageIndex(-1, true), 17);
}

TEST(PatternList, ApplyIsOfferedForAnotherPatternOnly) {
  EXPECT_FALSE(IsPatternApplicable(7, 7));
  EXPECT_TRUE(IsPatternApplicable(3, 7));
}

}  // namespace
}  // namespace quadrelle

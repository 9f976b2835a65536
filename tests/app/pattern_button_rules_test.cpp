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
                                         EditCase{8, 9, true}));

}  // namespace
}  // namespace quadrelle

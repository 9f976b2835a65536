#include "grid/pattern_name.h"

#include <gtest/gtest.h>

namespace quadrelle {
namespace {

TEST(PatternName, KeepsTheFirstTenCharacters) {
  EXPECT_EQ(AcceptedPatternName(u"Fifteen chars!!"), u"Fifteen ch");
  EXPECT_EQ(AcceptedPatternName(u"Short"), u"Short");
  EXPECT_EQ(AcceptedPatternName(u"作業用のレイアウト二番目"), u"作業用のレイアウト二");
  EXPECT_EQ(AcceptedPatternName(u" a "), u" a ") << "blanks around a name are the user's";
}

TEST(PatternName, RefusesANameOfNothingButBlanks) {
  EXPECT_EQ(AcceptedPatternName(u""), std::nullopt);
  EXPECT_EQ(AcceptedPatternName(u"   "), std::nullopt);
  EXPECT_EQ(AcceptedPatternName(u"\t\u3000"), std::nullopt) << "a tab and an ideographic space";
  EXPECT_EQ(AcceptedPatternName(u"          x"), std::nullopt) << "what is kept, ten blanks, is blank";
}

}  // namespace
}  // namespace quadrelle

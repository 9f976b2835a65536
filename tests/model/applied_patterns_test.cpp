#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/applied_patterns.h"

namespace quadrelle {
namespace {

// Patterns 0..count-1 whose data names their original number, so that a copy can be traced.
std::vector<Pattern> PatternList(int count) {
  std::vector<Pattern> patterns;
  for (int number = 0; number < count; ++number) {
    patterns.push_back(Pattern{number, u"data of " + std::u16string(1, static_cast<char16_t>(u'A' + number)), u""});
  }
  return patterns;
}

// The list after the pattern at `position` was removed and the later ones numbered down.
std::vector<Pattern> Without(std::vector<Pattern> patterns, int position) {
  patterns.erase(patterns.begin() + position);
  for (size_t i = 0; i < patterns.size(); ++i) patterns[i].number = static_cast<int>(i);
  return patterns;
}

TEST(AppliedPatterns, AShownPatternLeavesTheAppliedOneAsItWas) {
  const std::vector<Pattern> patterns = PatternList(10);
  AppliedPatterns applied;
  applied.Apply(1, patterns, 9);
  applied.Show(1, 3);
  EXPECT_EQ(applied.AppliedNumber(1), 9);
  EXPECT_EQ(applied.ShownPosition(1), 3);
  // A monitor never set: "None" and position 0, without an entry being made.
  EXPECT_EQ(applied.AppliedNumber(2), 0);
  EXPECT_EQ(applied.ShownPosition(2), 0);
  EXPECT_EQ(applied.Applied(2), nullptr);
}

TEST(AppliedPatterns, RenumberingMovesAllAtOnceSoThatASwapLosesNothing) {
  const std::vector<Pattern> patterns = PatternList(10);
  AppliedPatterns applied;
  applied.Apply(1, patterns, 1);
  applied.Apply(2, patterns, 2);
  applied.Show(2, 7);
  applied.Apply(5, patterns, 5);
  applied.Renumber({{1, 2}, {2, 3}, {3, 1}});  // 3 holds nothing: number 1 is left without a pattern
  EXPECT_EQ(applied.Applied(1), nullptr);
  EXPECT_EQ(applied.AppliedNumber(2), 1);
  EXPECT_EQ(applied.AppliedNumber(3), 2);
  EXPECT_EQ(applied.ShownPosition(3), 7);
  EXPECT_EQ(applied.ShownPosition(2), 1);
  EXPECT_EQ(applied.AppliedNumber(5), 5) << "a number that does not move keeps its pattern";
}

TEST(AppliedPatterns, FallingBackToNoneFillsOnlyMonitorsWithoutAnAppliedPattern) {
  const std::vector<Pattern> patterns = PatternList(10);
  AppliedPatterns applied;
  applied.Apply(1, patterns, 7);
  applied.Apply(2, {}, 4);  // an empty list: only the position is kept
  applied.FallBackToNone(1, patterns);
  applied.FallBackToNone(2, patterns);
  applied.FallBackToNone(3, {});
  EXPECT_EQ(applied.AppliedNumber(1), 7);
  ASSERT_NE(applied.Applied(2), nullptr);
  EXPECT_EQ(*applied.Applied(2), patterns[0]);
  EXPECT_EQ(applied.ShownPosition(2), 4);
  EXPECT_EQ(applied.Applied(3), nullptr);
}

// Twelve patterns, number 9 deleted; each monitor starts with an applied and a shown pattern.
TEST(AppliedPatterns, ADeletionFallsBackToNoneAndMovesLaterPatternsDown) {
  struct Case {
    int display;
    int applied, shown;                 // before
    int appliedAfter, shownAfter;       // after
    bool appliedChanged, shownChanged;
  };
  const Case cases[] = {
      {1, 9, 9, 0, 0, true, true},     // applied and shown: undivided
      {2, 11, 9, 10, 10, true, true},  // showed it over another applied one: shows that, moved down
      {3, 10, 10, 9, 9, true, true},   // later pattern: one lower
      {4, 3, 8, 3, 8, false, false},   // earlier patterns: untouched
      {5, 9, 2, 0, 2, true, false},    // applied only
  };
  const std::vector<Pattern> before = PatternList(12);
  AppliedPatterns applied;
  for (const Case& c : cases) {
    applied.Apply(c.display, before, c.applied);
    applied.Show(c.display, c.shown);
  }
  const std::vector<Pattern> after = Without(before, 9);

  const std::vector<AppliedPatternChange> changes = applied.RemovePattern(9, after);

  std::vector<AppliedPatternChange> expected;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.display);
    EXPECT_EQ(applied.AppliedNumber(c.display), c.appliedAfter);
    EXPECT_EQ(applied.ShownPosition(c.display), c.shownAfter);
    // No stale copy: the applied pattern is the one now at its number's position.
    ASSERT_NE(applied.Applied(c.display), nullptr);
    EXPECT_EQ(*applied.Applied(c.display), after[static_cast<size_t>(c.appliedAfter)]);
    if (c.appliedChanged || c.shownChanged) expected.push_back({c.display, c.appliedChanged, c.shownChanged});
  }
  EXPECT_EQ(changes, expected);
}

}  // namespace
}  // namespace quadrelle

#include "app/pattern_thumbnail.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "patterns/built_in_patterns.h"

namespace quadrelle {
namespace {

bool SameColour(ThumbnailColour a, ThumbnailColour b) {
  return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

std::string Text(const std::vector<ThumbnailBlock>& blocks) {
  std::string text;
  for (const ThumbnailBlock& b : blocks) {
    text += "(" + std::to_string(b.rect.left) + "," + std::to_string(b.rect.top) + "," + std::to_string(b.rect.right) +
            "," + std::to_string(b.rect.bottom) + ")";
  }
  return text;
}

// The drawn pictures of the built-in patterns: their areas in sixths of the screen, in area
// order, each block one pixel inside its area.
const std::vector<std::vector<Rect>> kDrawnAreasInSixths{
    {{0, 0, 6, 6}},
    {{0, 0, 3, 6}, {3, 0, 6, 6}},
    {{0, 0, 6, 3}, {0, 3, 6, 6}},
    {{0, 0, 2, 6}, {2, 0, 4, 6}, {4, 0, 6, 6}},
    {{0, 0, 6, 2}, {0, 2, 6, 4}, {0, 4, 6, 6}},
    {{0, 0, 3, 3}, {0, 3, 3, 6}, {3, 0, 6, 6}},
    {{0, 0, 3, 6}, {3, 0, 6, 3}, {3, 3, 6, 6}},
    {{0, 0, 3, 3}, {3, 0, 6, 3}, {0, 3, 3, 6}, {3, 3, 6, 6}},
};

Rect DrawnBlock(const Rect& sixths) {
  const Rect& s = kThumbnailScreen;
  const auto x = [&](int v) { return s.left + s.Width() * v / 6; };
  const auto y = [&](int v) { return s.top + s.Height() * v / 6; };
  return Rect{x(sixths.left) + 1, y(sixths.top) + 1, x(sixths.right) - 1, y(sixths.bottom) - 1};
}

int Difference(const Rect& a, const Rect& b) {
  return std::abs(a.left - b.left) + std::abs(a.top - b.top) + std::abs(a.right - b.right) +
         std::abs(a.bottom - b.bottom);
}

TEST(PatternThumbnail, TheBuiltInPatternsComeOutAsTheirDrawnPictures) {
  const std::vector<Pattern> builtIn = MakeBuiltInPatterns(u"Pattern", u"None");
  ASSERT_EQ(builtIn.size(), kDrawnAreasInSixths.size());
  for (std::size_t p = 0; p < builtIn.size(); ++p) {
    const std::vector<ThumbnailBlock> blocks = ThumbnailBlocks(builtIn[p].data);
    ASSERT_EQ(blocks.size(), kDrawnAreasInSixths[p].size()) << "pattern " << p;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
      EXPECT_TRUE(SameColour(blocks[i].colour, kThumbnailAreaColours[i % 4])) << "the colours go in area order";
    }
    // Each drawn block has its made block. Thirds fall between pixels: the drawn pictures round
    // down, the text's 0.333 and 0.667 may come out one pixel the other way.
    for (const Rect& sixths : kDrawnAreasInSixths[p]) {
      const Rect drawn = DrawnBlock(sixths);
      bool found = false;
      for (const ThumbnailBlock& b : blocks) found = found || Difference(b.rect, drawn) <= 2;
      EXPECT_TRUE(found) << "pattern " << p << ": " << Text(blocks);
    }
  }
}

TEST(PatternThumbnail, UserPatternsOfDifferentDividersLookDifferent) {
  EXPECT_EQ(Text(ThumbnailBlocks(u"(0.250,0.000,0.250,1.000)")), "(11,8,21,35)(23,8,57,35)");
  EXPECT_EQ(Text(ThumbnailBlocks(u"(0.750,0.000,0.750,1.000)")), "(11,8,45,35)(47,8,57,35)");
  EXPECT_EQ(Text(ThumbnailBlocks(u"(0.600,0.000,0.600,1.000)(0.000,0.500,0.600,0.500)(0.600,0.350,1.000,0.350)")),
            "(11,8,38,21)(40,8,57,16)(40,18,57,35)(11,23,38,35)")
      << "in the overlay's area order";
}

TEST(PatternThumbnail, DegenerateTextsGiveBlocksInsideTheScreen) {
  const Rect whole{kThumbnailScreen.left + 1, kThumbnailScreen.top + 1, kThumbnailScreen.right - 1,
                   kThumbnailScreen.bottom - 1};
  for (const std::u16string& text : std::vector<std::u16string>{u"", u"(null)", u"(garbage", u"(0.5,0.0)"}) {
    const std::vector<ThumbnailBlock> blocks = ThumbnailBlocks(text);
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(Text(blocks), Text({ThumbnailBlock{whole, kThumbnailAreaColours[0]}}));
  }
  // Areas thinner than a picture pixel keep no block; what is left stays inside the screen.
  const std::vector<ThumbnailBlock> thin =
      ThumbnailBlocks(u"(0.010,0.000,0.010,1.000)(0.020,0.000,0.020,1.000)(0.030,0.000,0.030,1.000)"
                      u"(5.000,0.000,5.000,1.000)(-1.000,0.000,-1.000,1.000)");
  ASSERT_FALSE(thin.empty());
  for (const ThumbnailBlock& b : thin) {
    EXPECT_GT(b.rect.Width(), 0);
    EXPECT_GT(b.rect.Height(), 0);
    EXPECT_GE(b.rect.left, kThumbnailScreen.left);
    EXPECT_LE(b.rect.right, kThumbnailScreen.right);
  }
}

}  // namespace
}  // namespace quadrelle

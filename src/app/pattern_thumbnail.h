#pragma once

#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace quadrelle {

// The pictures of the pattern list are 68 x 53 pixels: a grey monitor whose screen shows each
// layout area as a coloured block, one pixel of the dark screen left around each block. The
// built-in patterns have drawn pictures; a user pattern's picture is made from its dividers in
// the same look.
constexpr int kThumbnailWidth = 68;
constexpr int kThumbnailHeight = 53;
// Where the monitor's screen lies in the picture (right and bottom exclusive).
constexpr Rect kThumbnailScreen{10, 7, 58, 36};

struct ThumbnailColour {
  unsigned char red, green, blue;
};
// The dark screen between the blocks, and the colours the blocks take in area order, again
// from the first after the fourth.
constexpr ThumbnailColour kThumbnailScreenGap{48, 48, 48};
constexpr ThumbnailColour kThumbnailAreaColours[] = {{220, 40, 40}, {40, 170, 60}, {40, 90, 220}, {240, 200, 30}};

struct ThumbnailBlock {
  Rect rect;  // in picture pixels
  ThumbnailColour colour;
};

// The blocks of a pattern's stored divider text, in area order (as the overlay numbers them),
// on the picture's screen. A text without dividers gives one block over the whole screen; an
// area too small to show keeps no block.
std::vector<ThumbnailBlock> ThumbnailBlocks(std::u16string_view dividerText);

}  // namespace quadrelle

#pragma once

#include <string_view>
#include <vector>

#include "grid/area_texts.h"
#include "platform/geometry.h"

namespace quadrelle {

// Width in pixels of a text in the overlay's area font.
class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  virtual int TextWidth(std::u16string_view text) = 0;
};

// Height of one name line in the overlay's area font, with the gap below it.
constexpr int kRegistrationLineHeight = 60;
constexpr int kRegistrationLineGap = 12;
constexpr int kRegistrationTopInset = 4;

// The rectangle the summary of an area is drawn into: the block of `lines` names, the widest
// `widest` pixels, centred in the area; a block taller than the area starts just below its top.
// Right and bottom stay the area's, so that the text is cut off there.
Rect RegistrationTextRect(const Rect& area, int widest, int lines);

struct AreaTextPlacement {
  Rect rect;
  std::u16string_view summary;  // refers into the AreaTexts
};

// Places the summary of each area (monitor-relative rectangles, index = area number) by the
// names listed in its slots, from the first up to the first empty one.
std::vector<AreaTextPlacement> LayoutRegistrationTexts(const std::vector<Rect>& areas, const AreaTexts& texts,
                                                       TextMeasure& measure);

}  // namespace quadrelle

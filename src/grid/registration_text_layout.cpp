#include "grid/registration_text_layout.h"

#include <algorithm>
#include <cstdint>

namespace quadrelle {

Rect RegistrationTextRect(const Rect& area, int widest, int lines) {
  // 64-bit arithmetic: hand-edited dividers can make areas of any size.
  const std::int64_t width = std::int64_t{area.right} - area.left;
  const std::int64_t height = std::int64_t{area.bottom} - area.top;
  const std::int64_t blockHeight = std::int64_t{lines} * kRegistrationLineHeight - kRegistrationLineGap;
  Rect rect = area;
  if (widest < width) rect.left = static_cast<int>(area.left + (width - widest) / 2);
  if (blockHeight < height) {
    rect.top = static_cast<int>(area.top + (height - blockHeight) / 2);
  } else {
    rect.top = static_cast<int>(std::int64_t{area.top} + kRegistrationTopInset);
  }
  return rect;
}

std::vector<AreaTextPlacement> LayoutRegistrationTexts(const std::vector<Rect>& areas, const AreaTexts& texts,
                                                       TextMeasure& measure) {
  std::vector<AreaTextPlacement> placements;
  const std::size_t count = std::min(areas.size(), std::size_t{kMaxAreaCount});
  placements.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    int lines = 0;
    int widest = 0;
    for (const std::u16string& name : texts.names[i]) {
      if (name.empty()) break;
      widest = std::max(widest, measure.TextWidth(name));
      ++lines;
    }
    placements.push_back(AreaTextPlacement{RegistrationTextRect(areas[i], widest, lines), texts.summaries[i]});
  }
  return placements;
}

}  // namespace quadrelle

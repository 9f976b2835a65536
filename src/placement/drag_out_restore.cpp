#include "placement/drag_out_restore.h"

#include <algorithm>

namespace quadrelle {

Rect RestoredRectAtCursor(const Size& before, const Rect& now, Point cursor) {
  const long long width = std::max(1, before.width);
  const long long height = std::max(1, before.height);
  const long long nowWidth = std::max(1, now.Width());
  const long long along = std::clamp<long long>(static_cast<long long>(cursor.x) - now.left, 0, nowWidth);
  const long long left = cursor.x - along * width / nowWidth;
  const long long down = std::clamp<long long>(static_cast<long long>(cursor.y) - now.top, 0, height - 1);
  const long long top = cursor.y - down;
  return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(left + width), static_cast<int>(top + height)};
}

}  // namespace quadrelle

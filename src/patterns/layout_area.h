#pragma once

#include "platform/geometry.h"

namespace quadrelle {

// One layout area relative to its monitor's top-left corner, right and bottom exclusive. Its
// number is its index in the monitor's area list.
using LayoutArea = Rect;

// A layout area in screen pixels, with the work area of its monitor: a window too large for the
// area must still stay inside the work area.
struct ScreenArea {
  Rect rect;
  Rect work;
  friend bool operator==(const ScreenArea& a, const ScreenArea& b) { return a.rect == b.rect && a.work == b.work; }
  friend bool operator!=(const ScreenArea& a, const ScreenArea& b) { return !(a == b); }
};

// Six dividers cut a monitor into at most this many areas; the area search never gives more.
constexpr int kMaxAreas = 16;

}  // namespace quadrelle

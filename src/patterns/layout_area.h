#pragma once

#include "platform/geometry.h"

namespace quadrelle {

// One layout area relative to its monitor's top-left corner, right and bottom exclusive. Its
// number is its index in the monitor's area list.
using LayoutArea = Rect;

// Six dividers cut a monitor into at most this many areas; the area search never gives more.
constexpr int kMaxAreas = 16;

}  // namespace quadrelle

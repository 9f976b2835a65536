#pragma once

#include <climits>

namespace quadrelle {

// Geometry from hand-edited dividers can reach any int; sums and differences are taken in
// long long and brought back into range here instead of overflowing.
inline int SaturateToInt(long long value) {
  if (value < INT_MIN) return INT_MIN;
  if (value > INT_MAX) return INT_MAX;
  return static_cast<int>(value);
}

inline long long Magnitude(long long value) { return value < 0 ? -value : value; }

}  // namespace quadrelle

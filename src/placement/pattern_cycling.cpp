#include "placement/pattern_cycling.h"

namespace quadrelle {

std::optional<int> CycledPatternPosition(int current, int count, int steps) {
  if (count <= 0) return std::nullopt;
  long long from = current;
  if (current < 0 || current >= count) {
    if (steps == 0) return std::nullopt;
    from = steps > 0 ? -1 : count;
  }
  const long long moved = (from + steps) % count;
  return static_cast<int>(moved < 0 ? moved + count : moved);
}

int WheelNotches::Add(int delta) {
  rest_ += delta;
  const long long notches = rest_ / kWheelDelta;  // toward zero: a turn back cancels the rest
  rest_ -= notches * kWheelDelta;
  return static_cast<int>(notches);
}

}  // namespace quadrelle

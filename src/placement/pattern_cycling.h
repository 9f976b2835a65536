#pragma once

#include <optional>

namespace quadrelle {

// The position `steps` away from `current` in a pattern list of `count` patterns, wrapping
// around at both ends ("None", position 0, is one of them). A `current` outside the list (a
// pattern deleted meanwhile) counts as just before position 0 going forward and just after the
// last one going back. None for an empty list.
std::optional<int> CycledPatternPosition(int current, int count, int steps);

// Turns wheel deltas into whole notches (WHEEL_DELTA = 120 each), so that the fine steps of a
// smooth wheel add up instead of each counting as one.
class WheelNotches {
 public:
  static constexpr int kWheelDelta = 120;
  // The whole notches the delta completes: positive for a wheel turned away from the user.
  int Add(int delta);
  void Reset() { rest_ = 0; }

 private:
  long long rest_ = 0;
};

}  // namespace quadrelle

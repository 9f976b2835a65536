#pragma once

namespace quadrelle {

// Shows a registration's pattern on its monitor (without applying it to the monitor), so that
// the area table holds the layout the registration's area number belongs to. What the placement
// scan needs of the grid windows; `OverlayDisplay` is the one that does it.
class RegisteredPatternDisplay {
 public:
  virtual ~RegisteredPatternDisplay() = default;
  // True when the monitor's grid window changed pattern; refused while a divider edit or
  // registration mode holds the grid windows.
  virtual bool EnsureRegisteredPattern(int displayNumber, int patternPosition) = 0;
  // The pattern list has a pattern at that position; a registration of another one (a stale or
  // hand-edited "RegistPattern") names no layout and places nothing.
  virtual bool IsPatternListed(int patternPosition) const = 0;
};

}  // namespace quadrelle

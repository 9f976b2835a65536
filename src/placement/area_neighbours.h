#pragma once

#include <optional>
#include <vector>

#include "patterns/area_table.h"
#include "platform/geometry.h"

namespace quadrelle {

// One layout area of one monitor: the display number and the area's number in the monitor's
// area list (0-based, the area search's order; the user's area N is number N - 1).
struct AreaRef {
  int displayNumber = 0;
  int areaNumber = 0;
  friend bool operator==(const AreaRef& a, const AreaRef& b) {
    return a.displayNumber == b.displayNumber && a.areaNumber == b.areaNumber;
  }
  friend bool operator!=(const AreaRef& a, const AreaRef& b) { return !(a == b); }
};

enum class Direction { Left, Right, Up, Down };

// The box around the monitor's areas in screen pixels: the work area they were cut to.
Rect BoxAround(const MonitorAreas& record);

// The area numbered `areaNumber` (0-based) on the monitor; none when the monitor has no
// record or fewer areas.
std::optional<AreaRef> AreaByNumber(const AreaTable& table, int displayNumber, int areaNumber);

// The screen rectangle of the area.
std::optional<Rect> ScreenRectOf(const AreaTable& table, const AreaRef& area);

// The area a window with this screen rectangle is in: the one that holds its centre, else the
// one it overlaps most; none when it overlaps no area.
std::optional<AreaRef> AreaOfWindow(const AreaTable& table, const Rect& window);

// The area next to `from` in the direction: on the same monitor, the area beyond the edge
// `from` crosses that overlaps it along that edge (the nearest first, then the one sharing the
// longest stretch of the edge, then the one level with the middle of `from`, then the lower
// number); at the monitor's edge, the nearest monitor beyond it and there the area along the
// edge entered that is level with `from`, or nearest to level with it. A monitor's extent is
// the box around its areas, so monitors of any size and offset meet. None at the outer edge of
// the desktop.
std::optional<AreaRef> NeighbourArea(const AreaTable& table, const AreaRef& from, Direction direction);

}  // namespace quadrelle

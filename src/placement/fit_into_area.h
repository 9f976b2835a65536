#pragma once

#include "grid/grid_overlay.h"
#include "patterns/area_table.h"
#include "patterns/layout_area.h"
#include "placement/snap_outcomes.h"
#include "placement/window_system.h"
#include "platform/geometry.h"
#include "platform/window_id.h"

namespace quadrelle {

// The one way a window is put into a layout area, whatever chose the area (a Shift-drag, a
// registration, a key): the window's visible frame fills the area, and a window that cannot be
// as small as the area keeps its minimum size inside the work area (WindowRectForArea). A
// maximised window is restored first. An area without width or height fits nothing: a window
// is never shrunk to nothing.
FitOutcome FitIntoArea(WindowSystem& windows, WindowId window, const ScreenArea& area);
// Where a fit moved a window: its window rectangle before and the one it was given.
struct WindowMove {
  Rect from;
  Rect to;
};
// The same, also telling where the window was moved (when it was fitted), from the frame the
// fit reads anyway: reading it again costs another question to the window's program.
FitOutcome FitIntoArea(WindowSystem& windows, WindowId window, const ScreenArea& area, WindowMove& move);

// The area around a screen point, as the grid window of the point's monitor divides it.
FitOutcome FitIntoArea(WindowSystem& windows, WindowId window, GridOverlay& grid, Point screen);

// Area `areaNumber` of monitor `displayNumber`, as the area table holds it; NoSuchArea when it
// holds no such area.
FitOutcome FitIntoArea(WindowSystem& windows, WindowId window, const AreaTable& table, int displayNumber,
                       int areaNumber);

}  // namespace quadrelle

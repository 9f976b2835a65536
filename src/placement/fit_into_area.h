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
// The same, also telling the window rectangle the window was given (when it was fitted).
FitOutcome FitIntoArea(WindowSystem& windows, WindowId window, const ScreenArea& area, Rect& movedTo);

// The area around a screen point, as the grid window of the point's monitor divides it.
FitOutcome FitIntoArea(WindowSystem& windows, WindowId window, GridOverlay& grid, Point screen);

// Area `areaNumber` of monitor `displayNumber`, as the area table holds it; NoSuchArea when it
// holds no such area.
FitOutcome FitIntoArea(WindowSystem& windows, WindowId window, const AreaTable& table, int displayNumber,
                       int areaNumber);

}  // namespace quadrelle

#pragma once

#include <optional>

#include "grid/overlay_display.h"
#include "model/gesture_options.h"
#include "patterns/area_table.h"
#include "placement/area_neighbours.h"
#include "placement/fitted_windows.h"
#include "placement/snap_host.h"
#include "placement/snap_outcomes.h"
#include "placement/window_system.h"
#include "platform/geometry.h"
#include "platform/window_id.h"

namespace quadrelle {

// The hotkeys' work on other programs' windows: fitting the foreground window into area N of
// its monitor or into the neighbouring area, bringing the window last fitted into an area to
// the front, and putting every fitted window back. Areas are those of the pattern each monitor
// shows, as the area table holds them.
class KeyboardFitting {
 public:
  // `display` says when a divider edit or registration mode holds the grid windows: no hotkey
  // moves a window then.
  KeyboardFitting(const OverlayDisplay& display, const AreaTable& areas, WindowSystem& windows, SnapHost& host,
                  FittedWindows& fitted)
      : display_(display), areas_(areas), windows_(windows), host_(host), fitted_(fitted) {}

  HotkeyOutcome OnHotkey(HotkeyAction action);
  // Every window fitted or placed into an area that still exists goes back to it (after sleep
  // or a display change); the others are forgotten. The tray's item and its hotkey.
  HotkeyOutcome PutEveryWindowBack();

  // Fits the window into the area (FitIntoArea) and remembers it there. False when nothing
  // was moved.
  bool FitAndNote(WindowId window, const AreaRef& area);

 private:
  HotkeyOutcome FitForegroundInto(int areaNumber);
  HotkeyOutcome FitForegroundBeside(Direction direction);
  HotkeyOutcome BringToFront(int areaNumber);
  // The foreground window when hotkeys may move it, or the reason they may not.
  std::optional<HotkeyOutcome> RefuseForeground(WindowId window);
  // The display number of the monitor holding the window's middle, else of the area it
  // overlaps most.
  std::optional<int> MonitorOf(WindowId window);
  // The area the window is in: the one it was fitted into while it still has that rectangle,
  // else the one its rectangle lies in.
  std::optional<AreaRef> CurrentAreaOf(WindowId window);

  const OverlayDisplay& display_;
  const AreaTable& areas_;
  WindowSystem& windows_;
  SnapHost& host_;
  FittedWindows& fitted_;
};

}  // namespace quadrelle

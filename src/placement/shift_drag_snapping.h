#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "grid/grid_overlay.h"
#include "grid/overlay_display.h"
#include "hook/hook_messages.h"
#include "model/running_state.h"
#include "patterns/area_table.h"
#include "placement/area_neighbours.h"
#include "placement/fitted_windows.h"
#include "placement/pattern_cycling.h"
#include "placement/snap_host.h"
#include "placement/snap_outcomes.h"
#include "placement/window_system.h"
#include "platform/geometry.h"
#include "platform/window_id.h"

namespace quadrelle {

// The Shift-drag snapping: the main dialog hands it the hook library's messages, the end of
// windows' move loops and its timers; it shows the overlay of the monitor under the cursor while
// a window is dragged by its title bar with [Shift] held, marks the area under the cursor, and
// fits the window into that area once the button is released and the window's own move loop
// has ended.
class ShiftDragSnapping {
 public:
  // What the grid windows show is the display's to decide (the overlay, hide-all, registered
  // patterns, the blocking rule); the snapping turns the patterns of the monitor under a drag
  // and marks its areas on `grids`, and finds there the area a window is fitted into.
  ShiftDragSnapping(RunningState& state, WindowSystem& windows, GridOverlayList& grids, OverlayDisplay& display,
                    SnapHost& host)
      : state_(state), windows_(windows), grids_(grids), display_(display), host_(host) {}
  // With the area table and the record of fitted windows: the digits pick an area by number,
  // and every snap is remembered, so that a fitted window dragged out gets its size back and
  // the hotkeys find it.
  ShiftDragSnapping(RunningState& state, WindowSystem& windows, GridOverlayList& grids, OverlayDisplay& display,
                    SnapHost& host, const AreaTable& areas, FittedWindows& fitted)
      : state_(state),
        windows_(windows),
        grids_(grids),
        display_(display),
        host_(host),
        areas_(&areas),
        fitted_(&fitted) {}

  // HookMouseMessage, decoded. The overlay and the fit follow the event's own point. The wheel
  // during a drag with the overlay shown shows the next (towards the user) or previous pattern
  // on the monitor under the cursor; the stored "SetPattern" stays, and the monitor shows its
  // own pattern again after the snap.
  SnapMouseOutcome OnHookMouse(const HookMouseEvent& event);
  // HookKeyMessage, decoded. A key has no point of its own: a snap it makes fits the window at
  // the point of the last mouse event, whose area the overlay marks. The overlay key ("Option"
  // "OverlayKey", [Shift] unless set) going down during a title-bar drag shows the overlay;
  // while it shows during a drag, [Page Up] and [Page Down] turn the patterns as the wheel does,
  // a digit 1-9 picks that area of the monitor for the release, [Enter] applies the pattern
  // shown.
  SnapKeyOutcome OnHookKey(const HookKeyEvent& event);
  // SnapTimer expiry (the caller kills the one-shot timer first): the second fit.
  FitOutcome OnSnapTimer();
  // A window's move or size loop has ended.
  ReleaseFitOutcome OnWindowMoveEnded(WindowId window);
  // The release watch's timer: the released window's move loop may have ended unannounced.
  ReleaseFitOutcome OnReleaseWatchTick();

  // Shows the overlay of the monitor containing the point, first switching it to the pattern
  // in which a dragged window of a registered application was registered.
  void ShowGridWindowAtPoint(Point screen);
  // Fits the window into the layout area around the point (FitIntoArea), unless the gesture
  // leaves it alone.
  FitOutcome FitWindowAtPoint(WindowId window, Point screen);
  // What the hook messages told so far: a title-bar drag is under way, the overlay key is held.
  bool IsTitleDragging() const { return titleDragging_; }
  bool IsShiftDown() const { return shiftDown_; }
  WindowId SnapWindow() const { return snapWindow_; }
  Point SnapPoint() const { return snapPoint_; }
  bool IsReleaseFitPending() const { return releasePending_; }

  static constexpr unsigned kForegroundWaitMilliseconds = 200;
  static constexpr int kForegroundWaits = 3;
  // A move loop still reported after this many release-watch ticks is not waited for longer.
  static constexpr int kReleaseWatchTicks = 50;

 private:
  // The overlay key's virtual key.
  std::uint32_t OverlayVirtualKey() const;
  // Shows the overlay for the window in front, dragged at the point, or tells why not.
  SnapMouseOutcome StartOverlay(Point screen);
  bool IsForegroundFullScreen(WindowId window);
  // Moves the pattern shown on the monitor under the point by `steps` in the pattern list.
  bool TurnPattern(Point screen, int steps);
  bool PickArea(int areaNumber);
  bool ApplyShownPattern();
  // Shows each monitor's own pattern again where the wheel had turned it.
  void EndPatternPreview();
  // The drag of a fitted window without the overlay key: its earlier size once it leaves the area.
  SnapMouseOutcome RestoreSizeWhenDraggedOut(const HookMouseEvent& event);
  // The fit of a snap: into the picked area, else the area around the point; remembered.
  FitOutcome FitSnapped(WindowId window, Point screen);
  WindowId WaitForForegroundWindow();
  void ShowRegisteredPatternOfForeground();
  // The area to mark on a grid window for a cursor at `screen`: the fit's area, if it has any.
  std::optional<Rect> TargetAreaOf(GridOverlay& grid, Point screen);
  SnapMouseOutcome OnButtonReleased(Point screen);
  ReleaseFitOutcome FitReleasedWindow();
  void EndReleaseWait();
  // Fits the window into the area at the point, hides the overlays and starts the second fit.
  void Snap(WindowId window, Point screen);

  RunningState& state_;
  WindowSystem& windows_;
  GridOverlayList& grids_;
  OverlayDisplay& display_;
  SnapHost& host_;
  bool titleDragging_ = false;
  bool shiftDown_ = false;  // the overlay key, [Shift] unless set otherwise
  const AreaTable* areas_ = nullptr;
  FittedWindows* fitted_ = nullptr;
  WheelNotches wheel_;
  // Monitors whose pattern the wheel turned during this drag, and the position each showed before.
  std::map<int, int> previewedFrom_;
  // The area a digit picked during this drag.
  std::optional<AreaRef> pickedArea_;
  // The fitted window being dragged without the overlay key, until it leaves its area.
  WindowId dragOutWindow_ = kNoWindow;
  // The window whose overlay this drag showed: decided once, when the overlay first showed.
  WindowId overlayWindow_ = kNoWindow;
  WindowId snapWindow_ = kNoWindow;
  Point snapPoint_;
  // Where the last mouse event happened.
  Point lastEventPoint_;
  // The button went up with [Shift] held over an overlay: snapWindow_ and snapPoint_ say what
  // to fit where once the window's move loop has ended.
  bool releasePending_ = false;
  bool releaseWatchRunning_ = false;
  int releaseWatchTicks_ = 0;
  bool secondFitPending_ = false;
};

}  // namespace quadrelle

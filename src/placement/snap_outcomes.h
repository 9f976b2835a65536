#pragma once

namespace quadrelle {

// Why a hook mouse message did or did not show an overlay.
enum class SnapMouseOutcome {
  OverlayShown,         // the overlay of the cursor's monitor is shown (or stays shown)
  Blocked,              // a divider edit or registration mode is on
  NotShiftDragging,     // no title-bar drag with [Shift] held
  NothingToFollow,      // a move without a shown overlay, or a message the snapping ignores
  NoForegroundWindow,   // still none after three waits
  MediaCenterWindow,    // the "eHome Render Window" class is left alone
  NoSizingFrame,
  FullScreenForeground, // the window in front covers its monitor (a game, a video): nothing shows
  FittedOnRelease,      // the button went up with [Shift] held: the window was fitted
  FitAwaitsMoveEnd,     // the same, but the window's move loop still runs: fitted when it ends
  PatternTurned,        // the wheel showed another pattern on the overlay under the cursor
  SizeRestored,         // a window the program fitted, dragged out of its area, got its size back
};

// What a hook key message did.
enum class SnapKeyOutcome {
  Snapped,          // the window was fitted (or refused by the fit), overlays hidden, timer started
  Blocked,
  NoOverlayShown,
  Cancelled,        // [Shift] is up: the overlays are hidden
  StillDragging,    // the button has not been released yet
  FitAwaitsMoveEnd, // the button went up with [Shift] held: the fit waits for the move to end
  OverlayShown,     // the overlay key went down during a title-bar drag: the overlay shows
  PatternTurned,    // [Page Up] or [Page Down] showed another pattern during the drag
  AreaPicked,       // a digit picked the area the window goes into on release
  PatternApplied,   // [Enter] applied the pattern shown on the overlay under the cursor
};

// What the end of a window's move loop, or a check whether it has ended, did.
enum class ReleaseFitOutcome {
  Fitted,           // the window was fitted into the area where the button went up
  NothingPending,   // no release is waiting, or the event was about another window
  StillMoving,      // the window's move loop still runs: checked again later
  Dropped,          // the overlays were hidden meanwhile, or a divider edit or registration mode began
};

// Why a window was or was not fitted into an area.
enum class FitOutcome {
  Fitted,
  NoMonitorSelection,  // the monitor combo box has no selection
  OffAnyMonitor,
  NoGridWindow,
  NoWindow,
  MainDialog,
  EmptyArea,  // the area left by the work area has no width or no height
  NoSuchArea,  // the monitor has no area of that number, or no areas at all
};

// What a hotkey did.
enum class HotkeyOutcome {
  Fitted,              // the foreground window was fitted into the area
  BroughtToFront,      // the window last fitted into the area is in front
  PutBack,             // every remembered window went back to its area
  Blocked,             // a divider edit or registration mode is on
  NoForegroundWindow,
  NotFittable,         // the main dialog, or a window without a sizing frame
  NoSuchArea,          // the monitor's pattern has fewer areas
  NoNeighbour,         // no area beyond, on this monitor or the next
  NothingFittedThere,  // no window remembered for the area, or it is gone
};

}  // namespace quadrelle

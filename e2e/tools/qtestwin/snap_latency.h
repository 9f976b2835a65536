#pragma once

#include <windows.h>

#include <string>

// The snapping's latencies as the dragged window itself sees them, for e2e/measure-snap.sh:
// from the left button going up (a low-level mouse hook of the window's own) to the window's
// size changing (the fit), and from the pointer first crossing onto the second monitor during
// the drag to a visible window of the overlay's class there (looked for every millisecond on a
// thread of its own). Each figure is appended to the file as "release_to_fitted_ms=X" and
// "crossing_to_overlay_ms=X" ("..._ms=none" when it did not happen within two seconds).
namespace quadrelle::e2e {

struct SnapLatencyOptions {
  std::wstring path;
  std::wstring overlayClass;
  long secondMonitorLeft = 0;
};

// Starts the measurement of every drag of the window.
bool StartSnapLatencyReport(HWND window, const SnapLatencyOptions& options);
// WM_WINDOWPOSCHANGED of the window.
void SnapLatencyWindowMoved(HWND window);
// WM_EXITSIZEMOVE of the window: its own move loop has ended ("release_to_move_loop_end_ms",
// which tells the time the fit could not be faster than).
void SnapLatencyMoveLoopEnded(HWND window);
// WM_TIMER of the window with kSnapLatencyTimer.
void SnapLatencyTimedOut(HWND window);

constexpr UINT_PTR kSnapLatencyTimer = 7;

}  // namespace quadrelle::e2e

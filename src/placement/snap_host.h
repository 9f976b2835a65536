#pragma once

#include <optional>
#include <string>

#include "platform/geometry.h"
#include "platform/window_id.h"

namespace quadrelle {

// Where a registered application was registered: its monitor and pattern number.
struct RegisteredPlace {
  int displayNumber = 0;
  int patternNumber = 0;
};

// What the snapping needs from the main dialog and the process-wide state it owns.
class SnapHost {
 public:
  virtual ~SnapHost() = default;

  virtual WindowId MainDialogWindow() = 0;
  // The monitor combo box has a selection.
  virtual bool HasMonitorSelection() = 0;
  // The display number of the first monitor whose rectangle contains the point (left and top
  // edges inclusive, right and bottom exclusive); none when no monitor contains it.
  virtual std::optional<int> DisplayNumberAt(Point screen) = 0;
  // Starts (or restarts) the one-shot timer of the second fit.
  virtual void StartSnapTimer() = 0;
  virtual void StopSnapTimer() = 0;
  // The repeating timer that checks whether a released window's move loop has ended; each
  // tick calls OnReleaseWatchTick. Where the loop's end can be watched more finely, its end is
  // also told through OnWindowMoveEnded.
  virtual void StartReleaseWatch(WindowId window) = 0;
  virtual void StopReleaseWatch() = 0;
  // Writes the pattern as the monitor's "SetPattern"; a failed write leaves the pattern
  // applied in memory, and the next save of the monitor writes it again.
  virtual void StoreAppliedPattern(int displayNumber, int patternNumber) = 0;

  // The window was recorded by the last placement scan.
  virtual bool WasRecordedByLastScan(WindowId window) = 0;
  // The application name of the window's process; empty when the process is not found.
  virtual std::u16string AppNameOfWindow(WindowId window) = 0;
  // The first registered application, in list order, whose name equals the name exactly.
  virtual std::optional<RegisteredPlace> FirstRegistrationNamed(const std::u16string& appName) = 0;
};

}  // namespace quadrelle

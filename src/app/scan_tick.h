#pragma once

#include <optional>

#include "platform/geometry.h"

namespace quadrelle {

// Display and device changes wait here for the next scan tick, so that a burst of them gives
// one rebuild.
struct DisplayChangeFlags {
  bool displayChanged = false;
  bool deviceChanged = false;
};

// What one tick of the scan timer (every 200 ms) does, through the main dialog.
class ScanTickHost {
 public:
  virtual ~ScanTickHost() = default;
  // Windows 8 or later of the workstation kind, where the taskbar moves after a display change.
  virtual bool TaskbarSettlesAfterDisplayChange() = 0;
  // The taskbar's rectangle, or none when no taskbar answers.
  virtual std::optional<Rect> TaskbarRect() = 0;
  virtual void RebuildAfterDisplayChange() = 0;
  // A nested message loop runs on a window the rebuild would destroy: the rebuild waits.
  virtual bool RebuildMustWait() = 0;
  virtual void PlacementScan() = 0;
  // The placement scan has work that waits for ticks (windows to look at again, a browser to
  // ask after its pause, registrations to compare).
  virtual bool PlacementScanHasPendingWork() = 0;
  // Registration mode is picking an area (RegistrationDisplayState::Picking).
  virtual bool IsPickingRegistrationArea() = 0;
  virtual void RegistrationModeTick() = 0;
};

// One tick: a pending display change is rebuilt once the taskbar has a size again (the whole
// tick waits while it has none), then the placement scan and the registration-mode tick run.
// While the rebuild waits (for the taskbar or a nested loop) the placement scan does not run.
void RunScanTick(DisplayChangeFlags& flags, ScanTickHost& host);

// Whether the scan timer must run: while a display change waits for its rebuild, while
// registration mode is picking an area, and while the placement scan has pending work.
// Otherwise the timer stops, and the program sleeps until a window event or a message comes.
bool ScanTickNeeded(const DisplayChangeFlags& flags, ScanTickHost& host);

}  // namespace quadrelle

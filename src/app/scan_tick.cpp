#include "app/scan_tick.h"

namespace quadrelle {

namespace {

bool IsEmpty(const Rect& r) { return r.Width() == 0 || r.Height() == 0; }

}  // namespace

void RunScanTick(DisplayChangeFlags& flags, ScanTickHost& host) {
  if (flags.displayChanged && !host.RebuildMustWait()) {
    if (host.TaskbarSettlesAfterDisplayChange()) {
      // The taskbar is still being put in place: windows placed now would land under it.
      // Without any taskbar there is nothing to wait for.
      const std::optional<Rect> taskbar = host.TaskbarRect();
      if (taskbar && IsEmpty(*taskbar)) return;
    }
    flags.displayChanged = false;
    host.RebuildAfterDisplayChange();
  }
  flags.deviceChanged = false;
  // Until the rebuild the area table describes the monitors before the change, some of which
  // may be gone: nothing is placed by it.
  if (!flags.displayChanged) host.PlacementScan();
  if (host.IsPickingRegistrationArea()) host.RegistrationModeTick();
}

bool ScanTickNeeded(const DisplayChangeFlags& flags, ScanTickHost& host) {
  return flags.displayChanged || host.IsPickingRegistrationArea() || host.PlacementScanHasPendingWork();
}

}  // namespace quadrelle

#pragma once

#include <functional>
#include <string>

#include "platform/geometry.h"

namespace quadrelle {

// What the system tells about one monitor (GetMonitorInfoW's MONITORINFOEXW), in core terms.
struct SystemMonitorInfo {
  Rect monitor;               // rcMonitor, virtual-screen pixels
  Rect workArea;              // rcWork
  bool isPrimary = false;
  std::u16string deviceName;  // szDevice, at most 31 units
};

// The platform's own monitor listing (EnumDisplayMonitors) and the session kind.
class SystemMonitorSource {
 public:
  // Called once per monitor in the system's order: with the monitor's information, or with
  // nullptr when the system could not describe that monitor. Returning false stops the listing.
  using MonitorReport = std::function<bool(const SystemMonitorInfo*)>;

  virtual ~SystemMonitorSource() = default;

  // GetSystemMetrics(SM_REMOTESESSION) is nonzero.
  virtual bool IsRemoteSession() const = 0;
  // Lists every monitor through `report`; false when the system listing failed.
  virtual bool EnumerateDisplayMonitors(const MonitorReport& report) = 0;
};

}  // namespace quadrelle

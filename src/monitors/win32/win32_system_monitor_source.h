#pragma once

#include "monitors/system_monitor_source.h"

namespace quadrelle::win32 {

// The session kind from GetSystemMetrics(SM_REMOTESESSION) and the monitors from
// EnumDisplayMonitors with GetMonitorInfoW.
class Win32SystemMonitorSource final : public SystemMonitorSource {
 public:
  bool IsRemoteSession() const override;
  bool EnumerateDisplayMonitors(const MonitorReport& report) override;
};

}  // namespace quadrelle::win32

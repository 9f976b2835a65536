#include "monitors/win32/win32_system_monitor_source.h"

#include <windows.h>

#include <cwchar>

#include "platform/win32/win32_boundary.h"

namespace quadrelle::win32 {
namespace {

static_assert(sizeof(MONITORINFOEXW) == 104, "the record the monitor callback fills");

struct ListingState {
  const SystemMonitorSource::MonitorReport* report;
  bool reportFailed;  // the core could not take a report; the listing must not count as done
};

BOOL CALLBACK ReportMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM data) noexcept {
  auto& state = *reinterpret_cast<ListingState*>(data);
  try {
    MONITORINFOEXW info{};
    info.cbSize = sizeof info;
    if (!GetMonitorInfoW(monitor, &info)) return (*state.report)(nullptr) ? TRUE : FALSE;
    SystemMonitorInfo reported;
    reported.monitor = FromRECT(info.rcMonitor);
    reported.workArea = FromRECT(info.rcWork);
    reported.isPrimary = (info.dwFlags & MONITORINFOF_PRIMARY) != 0;
    // szDevice is zero-terminated by the system; the bound keeps a damaged record inside it.
    reported.deviceName = FromWide(info.szDevice, wcsnlen(info.szDevice, CCHDEVICENAME));
    return (*state.report)(&reported) ? TRUE : FALSE;
  } catch (...) {
    state.reportFailed = true;
    return FALSE;
  }
}

}  // namespace

bool Win32SystemMonitorSource::IsRemoteSession() const { return GetSystemMetrics(SM_REMOTESESSION) != 0; }

bool Win32SystemMonitorSource::EnumerateDisplayMonitors(const MonitorReport& report) {
  ListingState state{&report, false};
  const BOOL listed = EnumDisplayMonitors(nullptr, nullptr, ReportMonitor, reinterpret_cast<LPARAM>(&state));
  return listed != FALSE && !state.reportFailed;
}

}  // namespace quadrelle::win32

#include "patterns/win32/win32_monitor_queries.h"

#include <windows.h>

#include "platform/win32/win32_boundary.h"

namespace quadrelle::win32 {

std::optional<MonitorPlacement> Win32MonitorQueries::NearestMonitor(Point screen) const {
  HMONITOR monitor = MonitorFromPoint(ToPOINT(screen), MONITOR_DEFAULTTONEAREST);
  if (monitor == nullptr) return std::nullopt;
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (!GetMonitorInfoW(monitor, &info)) return std::nullopt;
  return MonitorPlacement{FromRECT(info.rcMonitor), FromRECT(info.rcWork)};
}

std::optional<Point> Win32MonitorQueries::CursorPosition() const {
  POINT cursor{};
  if (!GetCursorPos(&cursor)) return std::nullopt;
  return FromPOINT(cursor);
}

}  // namespace quadrelle::win32

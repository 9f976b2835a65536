#pragma once

#include "patterns/monitor_queries.h"

namespace quadrelle::win32 {

// The monitors and the cursor as Windows reports them now.
class Win32MonitorQueries final : public MonitorQueries {
 public:
  std::optional<MonitorPlacement> NearestMonitor(Point screen) const override;
  std::optional<Point> CursorPosition() const override;
};

}  // namespace quadrelle::win32

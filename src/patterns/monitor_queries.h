#pragma once

#include <optional>

#include "platform/geometry.h"

namespace quadrelle {

// A monitor as the system reports it now, in screen pixels.
struct MonitorPlacement {
  Rect monitor;
  Rect work;  // the monitor without its task bars
};

// What the area geometry asks of the system about monitors and the cursor.
class MonitorQueries {
 public:
  virtual ~MonitorQueries() = default;

  // The monitor nearest to the point (the one containing it when there is one); none only
  // when the system reports no monitor at all.
  virtual std::optional<MonitorPlacement> NearestMonitor(Point screen) const = 0;
  // None when the system cannot tell (for instance while another desktop has the input).
  virtual std::optional<Point> CursorPosition() const = 0;
};

}  // namespace quadrelle

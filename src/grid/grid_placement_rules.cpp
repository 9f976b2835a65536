#include "grid/grid_placement_rules.h"

#include <cstdint>
#include <cstdlib>
#include <limits>

namespace quadrelle {

namespace {

int Clamped(std::int64_t value) {
  if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  return static_cast<int>(value);
}

}  // namespace

Point CenteredOnMonitor(const MonitorEntry& monitor, int width, int height) {
  return Point{Clamped(std::int64_t{monitor.left} + monitor.width / 2 - width / 2),
               Clamped(std::int64_t{monitor.top} + monitor.height / 2 - height / 2)};
}

std::optional<int> AreaStrictlyContaining(const std::vector<Rect>& areas, Point p) {
  for (std::size_t i = 0; i < areas.size(); ++i) {
    const Rect& a = areas[i];
    if (a.left < p.x && p.x < a.right && a.top < p.y && p.y < a.bottom) return static_cast<int>(i);
  }
  return std::nullopt;
}

Point MonitorRelativeDistance(const MonitorEntry& monitor, Point screen) {
  return Point{Clamped(std::llabs(std::int64_t{monitor.left} - screen.x)),
               Clamped(std::llabs(std::int64_t{monitor.top} - screen.y))};
}

}  // namespace quadrelle

#pragma once

#include <cstdlib>
#include <optional>
#include <vector>

#include "patterns/monitor_queries.h"

namespace quadrelle::testing {

// Monitors and a cursor set up by the test. Like Windows, a point on no monitor belongs to the
// nearest one. Records every point it was asked about.
class FakeMonitorQueries : public MonitorQueries {
 public:
  void AddMonitor(Rect monitor, Rect work) { monitors_.push_back(MonitorPlacement{monitor, work}); }
  void SetWorkArea(std::size_t index, Rect work) { monitors_.at(index).work = work; }
  void SetCursor(std::optional<Point> cursor) { cursor_ = cursor; }

  std::optional<MonitorPlacement> NearestMonitor(Point screen) const override {
    askedPoints.push_back(screen);
    const MonitorPlacement* nearest = nullptr;
    long long nearestDistance = 0;
    for (const MonitorPlacement& placement : monitors_) {
      const long long distance = DistanceOutside(placement.monitor, screen);
      if (nearest == nullptr || distance < nearestDistance) nearest = &placement, nearestDistance = distance;
    }
    if (nearest == nullptr) return std::nullopt;
    return *nearest;
  }

  std::optional<Point> CursorPosition() const override { return cursor_; }

  mutable std::vector<Point> askedPoints;

 private:
  // How far the point lies outside the rectangle along each axis, summed; 0 inside.
  static long long DistanceOutside(const Rect& r, Point p) {
    const auto gap = [](long long value, long long low, long long highExclusive) {
      if (value < low) return low - value;
      if (value >= highExclusive) return value - highExclusive + 1;
      return 0LL;
    };
    return gap(p.x, r.left, r.right) + gap(p.y, r.top, r.bottom);
  }

  std::vector<MonitorPlacement> monitors_;
  std::optional<Point> cursor_;
};

}  // namespace quadrelle::testing

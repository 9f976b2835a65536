#pragma once

#include <optional>
#include <vector>

#include "patterns/layout_area.h"
#include "platform/geometry.h"

namespace quadrelle {

// The areas of one monitor as its grid window last computed them.
struct MonitorAreas {
  int displayNumber = 0;
  int left = 0;  // screen position of the monitor's top-left corner
  int top = 0;
  std::vector<LayoutArea> areas;  // index = area number
  Rect work;  // the monitor's work area in screen pixels, as the areas were computed for it
};

// The areas of every monitor, by display number, for the parts that place windows without
// asking a grid window. The main dialog owns the one table; grid windows write to it.
class AreaTable {
 public:
  // Drops the record of the same display number and appends this one at the end.
  void Replace(MonitorAreas record);

  // The record of the display number, or none. Valid until the table next changes.
  const MonitorAreas* Find(int displayNumber) const;

  // Area `areaNumber` of the monitor in screen pixels, with the monitor's work area: none when
  // the monitor has no record or the monitor has no such area (a stored area number may be
  // anything).
  std::optional<ScreenArea> ScreenAreaOf(int displayNumber, int areaNumber) const;

  const std::vector<MonitorAreas>& Records() const { return records_; }
  void Clear() { records_.clear(); }

 private:
  std::vector<MonitorAreas> records_;
};

}  // namespace quadrelle

#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "monitors/monitor_entry.h"
#include "patterns/area_table.h"
#include "patterns/layout_area.h"
#include "patterns/monitor_queries.h"
#include "patterns/pattern.h"
#include "platform/geometry.h"

namespace quadrelle {

// The layout areas of one monitor: what a grid window keeps of its monitor, its dividers and
// the areas they make. The system's monitors and the cursor come through `MonitorQueries`;
// every computed area list is also published in the `AreaTable`.
class AreaGeometry {
 public:
  // Both references must outlive the object.
  AreaGeometry(const MonitorEntry& monitor, int displayNumber, const MonitorQueries& queries, AreaTable& table);

  int DisplayNumber() const { return displayNumber_; }
  // The whole monitor in screen pixels, as its entry gives it.
  Rect MonitorRect() const;

  // Pixel dividers relative to the monitor's top-left corner. The areas follow them only at
  // the next ComputeAreas.
  void SetDividers(std::vector<Divider> dividers) { dividers_ = std::move(dividers); }
  const std::vector<Divider>& Dividers() const { return dividers_; }

  // The screen rectangle of the area around a screen point: the nearest divider on each side
  // whose span reaches the point (a point on a divider belongs to the area left of or above
  // it), else the monitor's edge; then cut to the work area on all four sides, so that no
  // task bar covers it. With the work area of the monitor nearest to the point.
  ScreenArea AreaAtPoint(Point screen);

  // The same area relative to the top-left corner of the monitor nearest to the point; none
  // when the system reports no monitor.
  std::optional<LayoutArea> AreaAtPointClient(Point screen);

  // Rebuilds the area list from the dividers: area 0 at the top-left corner of the monitor's
  // work area, then a depth-first search that looks right of each area before looking below
  // it, numbering areas as it first finds them, at most kMaxAreas. Then replaces this
  // monitor's AreaTable record, with the work area they were computed for.
  void ComputeAreas();

  // Recomputes the areas when the work area of the monitor under the cursor differs from the
  // one of the last ComputeAreas. True when it recomputed.
  bool RefreshAreasForWorkArea();

  const std::vector<LayoutArea>& Areas() const { return areas_; }
  const LayoutArea& FirstArea() const { return firstArea_; }
  const Rect& LastWorkRect() const { return lastWork_; }

 private:
  // What a position given to the area search stands for (see AreaAround).
  enum class Probe { Point, Pixel };

  // Also remembers the work area of the monitor nearest to the point, for the area search.
  ScreenArea AreaAround(Point screen, Probe probe);
  std::optional<LayoutArea> ClientAreaAround(Point screen, Probe probe);
  Point FirstAreaCorner() const;
  void SearchNeighbours(size_t areaIndex);
  void ProbeNeighbour(long long screenX, long long screenY);

  const MonitorQueries& queries_;
  AreaTable& table_;
  int displayNumber_;
  int left_;
  int top_;
  int width_;
  int height_;

  Rect work_;
  Rect lastWork_;
  std::vector<Divider> dividers_;
  std::vector<LayoutArea> areas_;
  LayoutArea firstArea_;
};

}  // namespace quadrelle

#include "patterns/area_geometry.h"

#include <algorithm>
#include <climits>

#include "patterns/saturating_int.h"

namespace quadrelle {

AreaGeometry::AreaGeometry(const MonitorEntry& monitor, int displayNumber, const MonitorQueries& queries,
                           AreaTable& table)
    : queries_(queries),
      table_(table),
      displayNumber_(displayNumber),
      left_(monitor.left),
      top_(monitor.top),
      width_(monitor.width),
      height_(monitor.height) {}

Rect AreaGeometry::MonitorRect() const {
  return Rect{left_, top_, SaturateToInt(static_cast<long long>(left_) + width_),
              SaturateToInt(static_cast<long long>(top_) + height_)};
}

ScreenArea AreaGeometry::AreaAtPoint(Point screen) { return AreaAround(screen, Probe::Point); }

std::optional<LayoutArea> AreaGeometry::AreaAtPointClient(Point screen) {
  return ClientAreaAround(screen, Probe::Point);
}

ScreenArea AreaGeometry::AreaAround(Point screen, Probe probe) {
  const std::optional<MonitorPlacement> nearest = queries_.NearestMonitor(screen);
  work_ = nearest ? nearest->work : Rect{};

  const long long rx = Magnitude(static_cast<long long>(screen.x) - left_);
  const long long ry = Magnitude(static_cast<long long>(screen.y) - top_);
  // A point on a divider lies left of or above it, and a span reaches it with both ends. A
  // pixel lies right of and below the lines through its top-left corner, and a span reaches
  // it only when it runs along the whole pixel, so that a divider that merely starts at the
  // pixel's edge, on the far side of a line the pixel touches, does not bound it.
  const bool pixel = probe == Probe::Pixel;
  const auto reaches = [pixel](long long from, long long to, long long at) {
    return from <= at && (pixel ? at < to : at <= to);
  };
  const auto before = [pixel](long long line, long long at) { return pixel ? line <= at : line < at; };
  long long left = 0;
  long long top = 0;
  long long right = Magnitude(width_);
  long long bottom = Magnitude(height_);
  long long bestLeft = LLONG_MAX;
  long long bestTop = LLONG_MAX;
  long long bestRight = LLONG_MAX;
  long long bestBottom = LLONG_MAX;

  // Only a strictly nearer divider replaces a side, so of equally near ones the first wins.
  for (const Divider& divider : dividers_) {
    if (divider.x1 == divider.x2 && reaches(divider.y1, divider.y2, ry)) {
      const long long distance = Magnitude(divider.x1 - rx);
      if (before(divider.x1, rx)) {
        if (distance < bestLeft) left = divider.x1, bestLeft = distance;
      } else if (distance < bestRight) {
        right = divider.x1, bestRight = distance;
      }
    } else if (reaches(divider.x1, divider.x2, rx)) {
      const long long distance = Magnitude(divider.y1 - ry);
      if (before(divider.y1, ry)) {
        if (distance < bestTop) top = divider.y1, bestTop = distance;
      } else if (distance < bestBottom) {
        bottom = divider.y1, bestBottom = distance;
      }
    }
  }

  long long screenLeft = left_ + left;
  long long screenTop = top_ + top;
  long long screenRight = screenLeft + Magnitude(right - left);
  long long screenBottom = screenTop + Magnitude(bottom - top);
  // Windows fitted into an area must not reach under a task bar or an application bar on any
  // side, on any monitor wherever it lies on the screen. An area that lies wholly beyond the
  // work area keeps no width or height rather than a negative one.
  if (nearest) {
    screenLeft = std::max<long long>(screenLeft, work_.left);
    screenTop = std::max<long long>(screenTop, work_.top);
    screenRight = std::max(screenLeft, std::min<long long>(screenRight, work_.right));
    screenBottom = std::max(screenTop, std::min<long long>(screenBottom, work_.bottom));
  }
  return ScreenArea{Rect{SaturateToInt(screenLeft), SaturateToInt(screenTop), SaturateToInt(screenRight),
                         SaturateToInt(screenBottom)},
                    work_};
}

std::optional<LayoutArea> AreaGeometry::ClientAreaAround(Point screen, Probe probe) {
  const Rect area = AreaAround(screen, probe).rect;
  const std::optional<MonitorPlacement> nearest = queries_.NearestMonitor(screen);
  if (!nearest) return std::nullopt;
  const long long left = Magnitude(static_cast<long long>(nearest->monitor.left) - area.left);
  const long long top = Magnitude(static_cast<long long>(nearest->monitor.top) - area.top);
  const long long width = static_cast<long long>(area.right) - area.left;
  const long long height = static_cast<long long>(area.bottom) - area.top;
  return LayoutArea{SaturateToInt(left), SaturateToInt(top), SaturateToInt(left + width), SaturateToInt(top + height)};
}

void AreaGeometry::ComputeAreas() {
  areas_.clear();
  firstArea_ = LayoutArea{};
  if (const std::optional<LayoutArea> first = AreaAtPointClient(FirstAreaCorner())) {
    areas_.push_back(*first);
    firstArea_ = *first;
    SearchNeighbours(0);
  }
  lastWork_ = work_;
  table_.Replace(MonitorAreas{displayNumber_, left_, top_, areas_, lastWork_});
}

// The monitor's top-left corner, or the work area's when a task bar lies at the left or the
// top: an area wholly under such a bar is no area a window could be fitted into.
Point AreaGeometry::FirstAreaCorner() const {
  const Point corner{left_, top_};
  const std::optional<MonitorPlacement> nearest = queries_.NearestMonitor(corner);
  if (!nearest || !MonitorRect().Contains(Point{nearest->work.left, nearest->work.top})) return corner;
  return Point{std::max(left_, nearest->work.left), std::max(top_, nearest->work.top)};
}

// Each level of the search appends one area, so it never goes deeper than kMaxAreas.
void AreaGeometry::SearchNeighbours(size_t areaIndex) {
  const LayoutArea area = areas_[areaIndex];  // a copy: the list grows below
  // The work area's right and bottom edges seen from the monitor's corner, so that a task bar
  // on the left or at the top does not hide the last column or row from the search.
  const long long rightBound = static_cast<long long>(work_.right) - left_;
  const long long bottomBound = static_cast<long long>(work_.bottom) - top_;
  // The neighbours are the areas of the pixels just right of the area's top-right corner and
  // just below its bottom-left corner.
  if (area.right < rightBound) {
    ProbeNeighbour(static_cast<long long>(left_) + area.right, static_cast<long long>(top_) + area.top);
  }
  if (area.bottom < bottomBound) {
    ProbeNeighbour(static_cast<long long>(left_) + area.left, static_cast<long long>(top_) + area.bottom);
  }
}

void AreaGeometry::ProbeNeighbour(long long screenX, long long screenY) {
  if (areas_.size() >= static_cast<size_t>(kMaxAreas)) return;
  const std::optional<LayoutArea> found =
      ClientAreaAround(Point{SaturateToInt(screenX), SaturateToInt(screenY)}, Probe::Pixel);
  if (!found || std::find(areas_.begin(), areas_.end(), *found) != areas_.end()) return;
  areas_.push_back(*found);
  SearchNeighbours(areas_.size() - 1);
}

bool AreaGeometry::RefreshAreasForWorkArea() {
  const std::optional<Point> cursor = queries_.CursorPosition();
  if (!cursor) return false;
  const std::optional<MonitorPlacement> nearest = queries_.NearestMonitor(*cursor);
  const Rect work = nearest ? nearest->work : Rect{};
  if (work == lastWork_) return false;
  work_ = work;
  ComputeAreas();
  return true;
}

}  // namespace quadrelle

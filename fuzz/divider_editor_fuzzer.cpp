// Random presses, moves, releases, deletes and focus losses on a monitor of random size. After
// every release the dividers must still form closed rectangles: at most six, each horizontal or
// vertical, each end on the monitor's edge or on a perpendicular divider; and what the saved
// text gives back must make areas inside the monitor that do not overlap.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "grid/divider_editor.h"
#include "grid/divider_snapping.h"
#include "monitors/monitor_entry.h"
#include "patterns/area_geometry.h"
#include "patterns/area_table.h"
#include "patterns/divider_text.h"

namespace {

using namespace quadrelle;

class OneMonitor final : public MonitorQueries {
 public:
  explicit OneMonitor(Rect monitor) : placement_{monitor, monitor} {}
  std::optional<MonitorPlacement> NearestMonitor(Point) const override { return placement_; }
  std::optional<Point> CursorPosition() const override { return Point{0, 0}; }

 private:
  MonitorPlacement placement_;
};

// The events of the current input, printed when an invariant fails so that the sequence can be
// read without decoding the input by hand.
std::string journal;

void Require(bool condition, const char* what, const std::vector<Divider>& dividers) {
  if (condition) return;
  std::fprintf(stderr, "invariant failed: %s\nevents:%s\ndividers:", what, journal.c_str());
  for (const Divider& d : dividers) std::fprintf(stderr, " (%d,%d)-(%d,%d)", d.x1, d.y1, d.x2, d.y2);
  std::fprintf(stderr, "\n");
  std::abort();
}

class Reader {
 public:
  Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool AtEnd() const { return at_ >= size_; }
  unsigned Byte() { return at_ < size_ ? data_[at_++] : 0u; }
  unsigned Word() { return Byte() | (Byte() << 8); }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

bool OnEdgeOrPerpendicular(int x, int y, DividerOrientation orientation, const std::vector<Divider>& dividers,
                           int width, int height) {
  for (const Divider& d : dividers) {
    const DividerOrientation other = OrientationOf(d);
    if (orientation == DividerOrientation::Horizontal && other == DividerOrientation::Vertical) {
      if (x == d.x1 && d.y1 <= y && y <= d.y2) return true;
    } else if (orientation == DividerOrientation::Vertical && other == DividerOrientation::Horizontal) {
      if (y == d.y1 && d.x1 <= x && x <= d.x2) return true;
    }
  }
  if (orientation == DividerOrientation::Horizontal) return x == 0 || x == width;
  return y == 0 || y == height;
}

void CheckClosed(const std::vector<Divider>& dividers, int width, int height) {
  Require(dividers.size() <= static_cast<std::size_t>(kMaxDividers), "at most six dividers", dividers);
  for (const Divider& d : dividers) {
    const DividerOrientation orientation = OrientationOf(d);
    Require(orientation != DividerOrientation::Slanted, "horizontal or vertical", dividers);
    Require(d.x1 <= d.x2 && d.y1 <= d.y2, "ends in order", dividers);
    Require(OnEdgeOrPerpendicular(d.x1, d.y1, orientation, dividers, width, height), "first end closed", dividers);
    Require(OnEdgeOrPerpendicular(d.x2, d.y2, orientation, dividers, width, height), "second end closed", dividers);
  }
}

bool Overlap(const LayoutArea& a, const LayoutArea& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

void CheckAreas(const std::vector<Divider>& dividers, int width, int height) {
  const std::vector<Divider> stored = ParseDividerText(FormatDividerText(dividers, width, height), width, height);
  MonitorEntry entry;
  entry.width = width;
  entry.height = height;
  const OneMonitor queries(Rect{0, 0, width, height});
  AreaTable table;
  AreaGeometry geometry(entry, 1, queries, table);
  geometry.SetDividers(stored);
  geometry.ComputeAreas();
  const std::vector<LayoutArea>& areas = geometry.Areas();
  for (std::size_t i = 0; i < areas.size(); ++i) {
    const LayoutArea& a = areas[i];
    Require(a.left >= 0 && a.top >= 0 && a.right <= width && a.bottom <= height, "area inside the monitor", stored);
    for (std::size_t j = i + 1; j < areas.size(); ++j) Require(!Overlap(a, areas[j]), "areas apart", stored);
  }
}

// A point near the middle of one of the dividers, so that presses often take one.
Point NearDivider(const std::vector<Divider>& dividers, unsigned pick, int offset) {
  if (dividers.empty()) return Point{offset, offset};
  const Divider& d = dividers[pick % dividers.size()];
  const bool vertical = OrientationOf(d) == DividerOrientation::Vertical;
  const int midX = static_cast<int>((static_cast<long long>(d.x1) + d.x2) / 2);
  const int midY = static_cast<int>((static_cast<long long>(d.y1) + d.y2) / 2);
  return vertical ? Point{midX + offset, midY} : Point{midX, midY + offset};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Reader in(data, size);
  const int width = 16 + static_cast<int>(in.Word() % 7680);
  const int height = 16 + static_cast<int>(in.Word() % 4320);
  // Drag distances as a system may set them, at 48 to 287 DPI; the snapping to the minimum area
  // width removes and replaces dividers, which the invariants must survive.
  const int dragWidth = static_cast<int>(in.Byte() % 24);
  const int dragHeight = static_cast<int>(in.Byte() % 24);
  const int dpi = 48 + static_cast<int>(in.Byte() % 240);
  journal = " monitor " + std::to_string(width) + "x" + std::to_string(height) + " drag " +
            std::to_string(dragWidth) + "x" + std::to_string(dragHeight) + " dpi " + std::to_string(dpi);
  DividerEditor editor(width, height, TolerancesFor(dragWidth, dragHeight, dpi));
  bool held = false;
  while (!in.AtEnd()) {
    const unsigned kind = in.Byte() % 7;
    Point point{static_cast<int>(in.Word() % static_cast<unsigned>(width + 21)) - 10,
                static_cast<int>(in.Word() % static_cast<unsigned>(height + 21)) - 10};
    // A press while the button is held stands for a release that went elsewhere (the capture
    // was taken away).
    switch (kind) {
      case 0:
        // A press reaches the window only over it; moves also come from outside, captured.
        point = Point{std::clamp(point.x, 0, width - 1), std::clamp(point.y, 0, height - 1)};
        editor.Press(point);
        held = true;
        break;
      case 1:
        point = NearDivider(editor.Dividers(), static_cast<unsigned>(point.x + 10),
                            static_cast<int>(point.y % 9) - 4);
        if (point.x < 0 || point.y < 0 || point.x >= width || point.y >= height) continue;
        editor.Press(point);
        held = true;
        break;
      case 2:
      case 3:
        editor.Move(point, held);
        break;
      case 4:
        editor.Release();
        held = false;
        break;
      case 5:
        editor.DeleteSelected();
        break;
      default:
        editor.FocusLost();
        break;
    }
    static const char* const kNames[] = {"press", "press-on", "move", "move", "release", "delete", "focus-loss"};
    journal += std::string(" ") + kNames[kind];
    if (kind <= 3) journal += "(" + std::to_string(point.x) + "," + std::to_string(point.y) + ")";
    if (kind == 4) {
      CheckClosed(editor.Dividers(), width, height);
      CheckAreas(editor.Dividers(), width, height);
    }
  }
  return 0;
}

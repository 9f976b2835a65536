// The fit with the real area geometry behind the grid windows: the rectangle a window gets is
// exactly the layout area, cut at a task bar at the right or the bottom.

#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "fake_snapping.h"
#include "patterns/area_geometry.h"
#include "patterns/divider_text.h"
#include "placement/fit_into_area.h"
#include "placement/shift_drag_snapping.h"

namespace quadrelle {
namespace {

using testing::Journal;
using testing::SnapFixture;

class FixedMonitors : public MonitorQueries {
 public:
  std::vector<MonitorPlacement> monitors;
  std::optional<MonitorPlacement> NearestMonitor(Point p) const override {
    for (const MonitorPlacement& m : monitors) {
      if (m.monitor.Contains(p)) return m;
    }
    return monitors.empty() ? std::nullopt : std::optional<MonitorPlacement>(monitors.front());
  }
  std::optional<Point> CursorPosition() const override { return std::nullopt; }
};

// A grid window as the snapping sees it, with the area geometry the real one keeps.
class GeometryOverlay : public GridOverlay {
 public:
  GeometryOverlay(const MonitorEntry& monitor, const char16_t* dividerText, const MonitorQueries& queries,
                  AreaTable& table)
      : geometry_(monitor, DisplayNumber(monitor), queries, table) {
    geometry_.SetDividers(ParseDividerText(dividerText, monitor.width, monitor.height));
    geometry_.ComputeAreas();
  }
  int DisplayNumber() const override { return geometry_.DisplayNumber(); }
  Rect MonitorRect() const override { return geometry_.MonitorRect(); }
  bool IsVisible() const override { return false; }
  void ShowForSnapping() override {}
  void Hide() override {}
  void MarkTargetArea(const std::optional<Rect>&) override {}
  void ShowPatternName(const std::u16string&) override {}
  void ApplyPattern(const Pattern&, bool) override {}
  ScreenArea AreaAtPoint(Point screen) override { return geometry_.AreaAtPoint(screen); }

 private:
  static int DisplayNumber(const MonitorEntry& monitor) { return quadrelle::DisplayNumber(monitor); }
  AreaGeometry geometry_;
};

class GeometryOverlays : public GridOverlayList {
 public:
  std::vector<std::unique_ptr<GeometryOverlay>> overlays;
  std::size_t Count() const override { return overlays.size(); }
  GridOverlay& At(std::size_t index) override { return *overlays.at(index); }
};

MonitorEntry Entry(const char* device, const Rect& r) {
  MonitorEntry m;
  m.deviceName = device;
  m.left = r.left;
  m.top = r.top;
  m.width = r.Width();
  m.height = r.Height();
  return m;
}

constexpr char16_t kQuadrants[] = u"(0.50,0.00,0.50,1.00)(0.00,0.50,1.00,0.50)";
constexpr char16_t kThreeColumns[] = u"(0.33,0.00,0.33,1.00)(0.66,0.00,0.66,1.00)";

// Monitor 1 with its task bar at the bottom (work area to y 1040), monitor 2 with one on its
// right (work area to x 3100).
struct GeometryFixture : SnapFixture {
  FixedMonitors monitors;
  AreaTable table;
  GeometryOverlays overlays;
  OverlayDisplay overlayDisplay{state, overlays, registrations};
  GeometryFixture() {
    monitors.monitors = {{kMonitor1, Rect{0, 0, 1920, 1040}}, {kMonitor2, Rect{1920, 0, 3100, 1024}}};
    overlays.overlays.push_back(
        std::make_unique<GeometryOverlay>(Entry("\\\\.\\DISPLAY1", kMonitor1), kQuadrants, monitors, table));
    overlays.overlays.push_back(
        std::make_unique<GeometryOverlay>(Entry("\\\\.\\DISPLAY2", kMonitor2), kThreeColumns, monitors, table));
  }
};

TEST(FitWithAreaGeometry, TheWindowGetsExactlyTheAreaWithinTheWorkArea) {
  struct Case {
    Point point;
    Rect expected;
  };
  const Case cases[] = {
      {{100, 100}, {0, 0, 960, 540}},
      {{1900, 1000}, {960, 540, 1920, 1040}},   // cut at the task bar at the bottom
      {{960, 540}, {0, 0, 960, 540}},           // on both dividers: the area left of and above them
      {{2000, 500}, {1920, 0, 2342, 1024}},
      {{2900, 500}, {2764, 0, 3100, 1024}},     // cut at the task bar on the right
  };
  for (const Case& c : cases) {
    GeometryFixture f;
    ShiftDragSnapping snapping(f.state, f.windows, f.overlays, f.overlayDisplay, f.host);
    EXPECT_EQ(snapping.FitWindowAtPoint(SnapFixture::kDragged, c.point), FitOutcome::Fitted) << testing::Text(c.point);
    EXPECT_EQ(f.journal, Journal{"move 4242 " + testing::Text(c.expected)}) << testing::Text(c.point);
  }
}

// The snap names an area by a point, a registration by its number: either way a window gets the
// same rectangle, also one that cannot be as small as the area.
TEST(FitWithAreaGeometry, AnAreaByPointAndByNumberGivesTheSameRectangle) {
  GeometryFixture f;
  f.windows.Window(SnapFixture::kDragged).frame =
      WindowFrame{{93, 100, 747, 587}, Rect{100, 100, 740, 580}, Size{1214, 700}};
  for (std::size_t grid = 0; grid < f.overlays.Count(); ++grid) {
    GridOverlay& overlay = f.overlays.At(grid);
    const MonitorAreas* record = f.table.Find(overlay.DisplayNumber());
    ASSERT_NE(record, nullptr);
    for (std::size_t number = 0; number < record->areas.size(); ++number) {
      const auto area = f.table.ScreenAreaOf(overlay.DisplayNumber(), static_cast<int>(number));
      ASSERT_TRUE(area.has_value());
      const Point inside{area->rect.left + 1, area->rect.bottom - 1};
      f.journal.clear();
      FitIntoArea(f.windows, SnapFixture::kDragged, overlay, inside);
      FitIntoArea(f.windows, SnapFixture::kDragged, f.table, overlay.DisplayNumber(), static_cast<int>(number));
      ASSERT_EQ(f.journal.size(), 2u);
      EXPECT_EQ(f.journal[0], f.journal[1]) << "monitor " << overlay.DisplayNumber() << " area " << number;
    }
  }
}

TEST(FitWithAreaGeometry, APointOnTheTaskBarFitsNothing) {
  GeometryFixture f;
  ShiftDragSnapping snapping(f.state, f.windows, f.overlays, f.overlayDisplay, f.host);
  // A hand-edited divider below the task bar's top edge leaves the area under it nothing.
  f.overlays.overlays[0] = std::make_unique<GeometryOverlay>(Entry("\\\\.\\DISPLAY1", SnapFixture::kMonitor1),
                                                             u"(0.00,0.99,1.00,0.99)", f.monitors, f.table);
  EXPECT_EQ(snapping.FitWindowAtPoint(SnapFixture::kDragged, Point{100, 1075}), FitOutcome::EmptyArea);
  EXPECT_TRUE(f.journal.empty());
}

}  // namespace
}  // namespace quadrelle

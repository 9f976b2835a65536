#include "app/pattern_thumbnail.h"

#include <optional>

#include "monitors/monitor_entry.h"
#include "patterns/area_geometry.h"
#include "patterns/area_table.h"
#include "patterns/divider_text.h"

namespace quadrelle {
namespace {

// The areas are computed on a monitor a hundred times the picture's screen, so that the
// fractions of the text keep their precision until the blocks are rounded to picture pixels.
constexpr int kScale = 100;

class WholeMonitor final : public MonitorQueries {
 public:
  explicit WholeMonitor(Rect monitor) : placement_{monitor, monitor} {}
  std::optional<MonitorPlacement> NearestMonitor(Point) const override { return placement_; }
  std::optional<Point> CursorPosition() const override { return std::nullopt; }

 private:
  MonitorPlacement placement_;
};

int ToPicture(int pixel, int screenStart) {
  return screenStart + static_cast<int>((static_cast<long long>(pixel) + kScale / 2) / kScale);
}

}  // namespace

std::vector<ThumbnailBlock> ThumbnailBlocks(std::u16string_view dividerText) {
  MonitorEntry monitor;
  monitor.width = kThumbnailScreen.Width() * kScale;
  monitor.height = kThumbnailScreen.Height() * kScale;
  monitor.deviceName = "\\\\.\\DISPLAY1";
  const WholeMonitor queries(monitor.Bounds());
  AreaTable table;
  AreaGeometry geometry(monitor, DisplayNumber(monitor), queries, table);
  geometry.SetDividers(ParseDividerText(dividerText, monitor.width, monitor.height));
  geometry.ComputeAreas();

  std::vector<ThumbnailBlock> blocks;
  constexpr std::size_t kColourCount = sizeof(kThumbnailAreaColours) / sizeof(kThumbnailAreaColours[0]);
  for (std::size_t i = 0; i < geometry.Areas().size(); ++i) {
    const LayoutArea& area = geometry.Areas()[i];
    const Rect block{ToPicture(area.left, kThumbnailScreen.left) + 1, ToPicture(area.top, kThumbnailScreen.top) + 1,
                     ToPicture(area.right, kThumbnailScreen.left) - 1,
                     ToPicture(area.bottom, kThumbnailScreen.top) - 1};
    if (block.Width() <= 0 || block.Height() <= 0) continue;
    blocks.push_back(ThumbnailBlock{block, kThumbnailAreaColours[i % kColourCount]});
  }
  return blocks;
}

}  // namespace quadrelle

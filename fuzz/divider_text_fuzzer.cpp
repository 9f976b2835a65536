// Any text may reach the divider reader from a hand-edited configuration file. Whatever it is,
// reading, checking and writing must stay in bounds, what is read must survive a round trip,
// and the areas of what is read must stay within the limit.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "monitors/monitor_entry.h"
#include "patterns/area_geometry.h"
#include "patterns/area_table.h"
#include "patterns/divider_text.h"

namespace {

using namespace quadrelle;

class OneMonitor final : public MonitorQueries {
 public:
  OneMonitor(Rect monitor, Rect work) : placement_{monitor, work} {}
  std::optional<MonitorPlacement> NearestMonitor(Point) const override { return placement_; }
  std::optional<Point> CursorPosition() const override { return Point{0, 0}; }

 private:
  MonitorPlacement placement_;
};

void Require(bool condition) {
  if (!condition) std::abort();
}

int SizeFrom(const std::uint8_t* bytes) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8)));
}

// Even first byte: one UTF-16 unit per byte, which keeps the fuzzer near ASCII syntax; odd:
// two bytes per unit, to reach every unit.
std::u16string TextFrom(const std::uint8_t* bytes, std::size_t size, bool wide) {
  std::u16string text;
  if (wide) {
    for (std::size_t i = 0; i + 1 < size; i += 2) text.push_back(static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8)));
  } else {
    for (std::size_t i = 0; i < size; ++i) text.push_back(static_cast<char16_t>(bytes[i]));
  }
  return text;
}

long long Distance(int a, int b) {
  const long long d = static_cast<long long>(a) - b;
  return d < 0 ? -d : d;
}

void CheckRoundTrip(const std::vector<Divider>& dividers, int width, int height) {
  const std::u16string text = FormatDividerText(dividers, width, height);
  Require(text.size() <= dividers.size() * 69);  // "(%5.3f,...)" of int pixels over an int size
  if (width == 0 || height == 0) return;
  constexpr int kModerate = 1 << 24;
  for (const Divider& d : dividers) {
    for (int value : {d.x1, d.y1, d.x2, d.y2}) {
      if (value > kModerate || value < -kModerate) return;
    }
  }
  const std::vector<Divider> back = ParseDividerText(text, width, height);
  Require(back.size() == dividers.size());
  // Three decimals move an end point by at most half a thousandth of the size, plus the
  // truncation of the product.
  const long long slackX = (width < 0 ? -width : width) / 2000 + 2;
  const long long slackY = (height < 0 ? -height : height) / 2000 + 2;
  for (std::size_t i = 0; i < back.size(); ++i) {
    Require(Distance(back[i].x1, dividers[i].x1) <= slackX && Distance(back[i].x2, dividers[i].x2) <= slackX);
    Require(Distance(back[i].y1, dividers[i].y1) <= slackY && Distance(back[i].y2, dividers[i].y2) <= slackY);
  }
}

void CheckAreas(const std::vector<Divider>& dividers, int width, int height) {
  MonitorEntry entry;
  entry.width = width;
  entry.height = height;
  const Rect monitor{0, 0, width < 0 ? 0 : width, height < 0 ? 0 : height};
  const OneMonitor queries(monitor, Rect{0, 0, monitor.right, monitor.bottom - 40});
  AreaTable table;
  AreaGeometry geometry(entry, 1, queries, table);
  geometry.SetDividers(dividers);
  geometry.ComputeAreas();
  Require(geometry.Areas().size() <= static_cast<std::size_t>(kMaxAreas));
  for (const LayoutArea& area : geometry.Areas()) Require(area.left <= area.right && area.top <= area.bottom);
  Require(table.Records().size() == 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 5) return 0;
  const bool wide = (data[0] & 1) != 0;
  const int width = SizeFrom(data + 1);
  const int height = SizeFrom(data + 3);
  const std::u16string text = TextFrom(data + 5, size - 5, wide);

  const bool invalid = IsPatternTextInvalid(text);
  Require(invalid || text.size() <= kMaxPatternTextLength);
  const std::vector<Divider> dividers = ParseDividerText(text, width, height);
  Require(dividers.size() <= static_cast<std::size_t>(kMaxDividers));
  CheckRoundTrip(dividers, width, height);
  CheckAreas(dividers, width, height);
  return 0;
}

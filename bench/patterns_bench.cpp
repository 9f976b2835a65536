#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "monitors/monitor_entry.h"
#include "patterns/area_geometry.h"
#include "patterns/area_table.h"
#include "patterns/divider_text.h"

namespace {

using namespace quadrelle;

// Two monitors side by side, each with a task bar at the bottom; a point belongs to the
// nearer one, as on Windows.
class TwoMonitors final : public MonitorQueries {
 public:
  std::optional<MonitorPlacement> NearestMonitor(Point screen) const override {
    if (screen.x < 1920) return MonitorPlacement{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}};
    return MonitorPlacement{{1920, 0, 3840, 1080}, {1920, 0, 3840, 1040}};
  }
  std::optional<Point> CursorPosition() const override { return Point{100, 100}; }
};

// Three columns and three rows across the whole monitor: 16 areas, the most six dividers make.
const std::u16string kDensest =
    u"(0.250,0.000,0.250,1.000)(0.500,0.000,0.500,1.000)(0.750,0.000,0.750,1.000)"
    u"(0.000,0.250,1.000,0.250)(0.000,0.500,1.000,0.500)(0.000,0.750,1.000,0.750)";

MonitorEntry Primary() {
  MonitorEntry entry;
  entry.width = 1920;
  entry.height = 1080;
  entry.deviceName = "\\\\.\\DISPLAY1";
  return entry;
}

void BM_ComputeAreasDensest(benchmark::State& state) {
  const TwoMonitors queries;
  AreaTable table;
  AreaGeometry geometry(Primary(), 1, queries, table);
  geometry.SetDividers(ParseDividerText(kDensest, 1920, 1080));
  for (auto _ : state) {
    geometry.ComputeAreas();
    benchmark::DoNotOptimize(geometry.Areas().data());
  }
  if (geometry.Areas().size() != 16) state.SkipWithError("the densest pattern must give 16 areas");
}
BENCHMARK(BM_ComputeAreasDensest);

void BM_AreaAtPointDensest(benchmark::State& state) {
  const TwoMonitors queries;
  AreaTable table;
  AreaGeometry geometry(Primary(), 1, queries, table);
  geometry.SetDividers(ParseDividerText(kDensest, 1920, 1080));
  int step = 0;
  for (auto _ : state) {
    // Walk the points of the monitor on a coarse lattice so each call meets other dividers.
    const Point point{(step * 97) % 1920, (step * 61) % 1080};
    ++step;
    benchmark::DoNotOptimize(geometry.AreaAtPoint(point));
  }
}
BENCHMARK(BM_AreaAtPointDensest);

void BM_ParseDividerTextDensest(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ParseDividerText(kDensest, 1920, 1080));
}
BENCHMARK(BM_ParseDividerTextDensest);

void BM_FormatDividerTextDensest(benchmark::State& state) {
  const std::vector<Divider> dividers = ParseDividerText(kDensest, 1920, 1080);
  for (auto _ : state) benchmark::DoNotOptimize(FormatDividerText(dividers, 1920, 1080));
}
BENCHMARK(BM_FormatDividerTextDensest);

void BM_IsPatternTextInvalidDensest(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(IsPatternTextInvalid(kDensest));
}
BENCHMARK(BM_IsPatternTextInvalidDensest);

}  // namespace

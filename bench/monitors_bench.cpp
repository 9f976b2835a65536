#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "model/monitor_slots.h"
#include "platform/posix/iconv_code_page.h"
#include "platform/text.h"

namespace {

using namespace quadrelle;

constexpr int kMonitors = 10;

// Ten 1920 x 1080 monitors in a row, as the system would list them.
class TenMonitors final : public SystemMonitorSource {
 public:
  TenMonitors() {
    for (int i = 0; i < kMonitors; ++i) {
      SystemMonitorInfo info;
      info.monitor = Rect{1920 * i, 0, 1920 * (i + 1), 1080};
      info.workArea = Rect{1920 * i, 0, 1920 * (i + 1), 1040};
      info.deviceName = u"\\\\.\\DISPLAY" + DecimalText(i + 1);
      monitors_.push_back(info);
    }
  }
  bool IsRemoteSession() const override { return false; }
  bool EnumerateDisplayMonitors(const MonitorReport& report) override {
    for (const SystemMonitorInfo& info : monitors_) {
      if (!report(&info)) break;
    }
    return true;
  }

 private:
  std::vector<SystemMonitorInfo> monitors_;
};

struct Machine {
  TenMonitors system;
  UnavailableMonitorInfoLibrary library;
  IconvCodePage codePage{1252};
  DisplayInformation info{system, library, codePage};
  MonitorList list;
  RunningState dialog;
  std::vector<std::u16string> texts;
};

void FindMonitorAtOnTheLastMonitor(benchmark::State& state) {
  Machine machine;
  FillMonitorSlots(machine.dialog, machine.info, machine.list, MonitorItemTexts{u"Monitor", {}, {}}, machine.texts);
  MonitorEntry found;
  int x = 1920 * (kMonitors - 1);
  for (auto _ : state) {
    benchmark::DoNotOptimize(machine.list.FindMonitorAt(Point{x, 500}, found));
    x = x == 1920 * kMonitors - 1 ? 1920 * (kMonitors - 1) : x + 1;
  }
}
BENCHMARK(FindMonitorAtOnTheLastMonitor);

void FillMonitorSlotsWithTenMonitors(benchmark::State& state) {
  Machine machine;
  for (auto _ : state) {
    benchmark::DoNotOptimize(FillMonitorSlots(machine.dialog, machine.info, machine.list, MonitorItemTexts{u"Monitor", {}, {}}, machine.texts));
  }
}
BENCHMARK(FillMonitorSlotsWithTenMonitors);

}  // namespace

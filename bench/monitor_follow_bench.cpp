// The display-change sequence with ten identified monitors, two of which swap their display numbers
// at every change (so that each iteration moves their patterns and registrations), over a file of
// 100, 1,000 or 10,000 registrations spread over the ten monitors, beside the same change with no
// monitor changing its number. The folder is a real one; the
// file replacements are counted and reported per change (one is the whole follow).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/text.h"
#include "settings/display_change_sequence.h"
#include "settings/sequence_fixture.h"
#include "settings/startup_sequence.h"

namespace {

using namespace quadrelle;

constexpr int kMonitors = 10;

struct IdentifiedDesk : testing::SequenceFixture {
  // Monitor i (serial "SN" + i) on display number numbers[i].
  void Place(const std::vector<int>& numbers) {
    system.monitors.clear();
    identities.targets.clear();
    for (size_t i = 0; i < numbers.size(); ++i) {
      system.AddMonitor(static_cast<int>(i) * 1920, 0, 1920, 1080, u"\\\\.\\DISPLAY" + DecimalText(numbers[i]));
      identities.targets.push_back(
          testing::TargetWithEdid(numbers[i], "DEL", 0xA0B1, "SN" + std::to_string(i), "DP" + std::to_string(i + 1)));
    }
  }

  void WriteFile(int registrationCount) {
    std::string text;
    for (int n = 1; n <= kMonitors; ++n) text += "[Monitor" + std::to_string(n) + "]\r\nSetPattern=" + std::to_string(n % 8) + "\r\n";
    for (int i = 0; i < registrationCount; ++i) {
      text += "[APPLICATION" + std::to_string(i) + "]\r\nRegistMonitor=" + std::to_string(1 + i % kMonitors) +
              "\r\nRegistPattern=7\r\nRegistArea=" + std::to_string(i % 4) + "\r\n";
    }
    WriteRaw(store.localFile, text);
  }
};

// swapEachTime: whether two monitors swap their numbers at every change (false: the baseline, a
// display change on which every monitor keeps its number).
void RunDisplayChanges(benchmark::State& state, bool swapEachTime) {
  IdentifiedDesk desk;
  desk.WriteFile(static_cast<int>(state.range(0)));
  std::vector<int> numbers = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  desk.Place(numbers);
  if (!RunStartupSequence(desk.dialog, desk.services).monitorsListed) state.SkipWithError("start-up failed");
  desk.files.replacements = 0;
  for (auto _ : state) {
    if (swapEachTime) std::swap(numbers[0], numbers[1]);
    desk.Place(numbers);
    if (!RunDisplayChangeSequence(desk.dialog, desk.services).monitorsListed) state.SkipWithError("change failed");
  }
  state.counters["replacements_per_change"] =
      benchmark::Counter(static_cast<double>(desk.files.replacements), benchmark::Counter::kAvgIterations);
}

void BM_DisplayChangeWithSwappedMonitors(benchmark::State& state) { RunDisplayChanges(state, true); }
void BM_DisplayChangeWithTheSameMonitors(benchmark::State& state) { RunDisplayChanges(state, false); }
BENCHMARK(BM_DisplayChangeWithTheSameMonitors)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DisplayChangeWithSwappedMonitors)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

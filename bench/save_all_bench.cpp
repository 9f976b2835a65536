// SaveAllSettings of ten monitors, five user patterns and 100, 1,000 or 10,000 registrations
// (four in five applications, the whole browser, the rest URLs), and the start-up sequence loading
// the file it wrote. The folder is a real one, so each file replacement pays for its fsync and
// rename; the replacements and file reads are counted and reported per iteration. Loading and
// saving are linear: ten times the registrations take about ten times as long.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "settings/sequence_fixture.h"
#include "model/running_state.h"
#include "platform/text.h"
#include "registration/global_variable.h"
#include "settings/save_all.h"
#include "settings/startup_sequence.h"

namespace {

using namespace quadrelle;

constexpr int kMonitors = 10;

// The registrations of a configuration of `count`: applications, then the whole browser, then URLs.
struct RegistrationMix {
  explicit RegistrationMix(int count) : applications(count * 4 / 5), urls(count - count * 4 / 5 - 1) {}
  int applications;
  int urls;
};

// The tests' sequence fixture with a busy configuration in memory.
struct BusyConfiguration : testing::SequenceFixture {
  BusyConfiguration() {
    std::vector<int> displayNumbers;
    for (int i = 0; i < kMonitors; ++i) displayNumbers.push_back(i + 1);
    SetMonitors(displayNumbers);
  }

  void FillInMemory(const RegistrationMix& mix) {
    dialog = {};
    dialog.monitorCount = kMonitors;
    for (int i = 0; i < kMonitors; ++i) {
      dialog.monitorSlots[static_cast<size_t>(i)].deviceName = "\\\\.\\DISPLAY" + std::to_string(i + 1);
    }
    dialog.patterns.push_back({0, u"(null)", u"None"});
    for (int n = 1; n < kMaxPatternCount; ++n) {
      dialog.patterns.push_back({n, u"(0.500,0.000,0.500,1.000)(0.000,0.500,1.000,0.500)", u"User" + DecimalText(n)});
    }
    for (int i = 0; i < kMonitors; ++i) dialog.appliedPatterns.Apply(i + 1, dialog.patterns, 8 + i % 5);
    registrations = {};
    for (int i = 0; i < mix.applications; ++i) {
      registrations.RegisteredApps.push_back({u"APPLICATION" + DecimalText(i), 1 + i % kMonitors, i % 4, 8 + i % 5, -1});
    }
    registrations.RegisteredApps.push_back({kBrowserAppName, 1, 0, 8, 0});
    for (int i = 0; i < mix.urls; ++i) {
      registrations.RegisteredUrls.push_back(
          {u"http://intranet.example.com/pages/" + DecimalText(i), 1 + i % kMonitors, i % 4, 8 + i % 5, i + 1, i % 2 == 0});
    }
    store.browserSectionCount = mix.urls + 1;
  }
};

// Into a file that does not exist yet, as after a carry-over or a first session of a kind. (A save
// over an unchanged file writes nothing: the engine replaces a file only when its text changes.)
void BM_SaveAllSettings(benchmark::State& state) {
  BusyConfiguration config;
  config.FillInMemory(RegistrationMix(static_cast<int>(state.range(0))));
  config.files.replacements = 0;
  for (auto _ : state) {
    state.PauseTiming();
    config.files.Delete(config.store.localFile);
    state.ResumeTiming();
    if (!SaveAllSettings(config.dialog, config.store, config.registrations)) state.SkipWithError("save failed");
  }
  state.counters["replacements_per_save"] =
      benchmark::Counter(static_cast<double>(config.files.replacements), benchmark::Counter::kAvgIterations);
  state.counters["file_bytes"] = static_cast<double>(config.files.ReadAll(config.store.localFile)->size());
}
BENCHMARK(BM_SaveAllSettings)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_StartupLoadingOfTheSavedFile(benchmark::State& state) {
  BusyConfiguration config;
  const RegistrationMix mix(static_cast<int>(state.range(0)));
  config.FillInMemory(mix);
  if (!SaveAllSettings(config.dialog, config.store, config.registrations)) {
    state.SkipWithError("save failed");
    return;
  }
  config.files.replacements = 0;
  config.files.reads = 0;
  for (auto _ : state) {
    config.dialog = {};
    config.registrations = {};
    const StartupOutcome outcome = RunStartupSequence(config.dialog, config.services);
    if (!outcome.monitorsListed || config.registrations.RegisteredApps.size() != static_cast<size_t>(mix.applications + 1) ||
        config.registrations.RegisteredUrls.size() != static_cast<size_t>(mix.urls)) {
      state.SkipWithError("the file did not load back");
    }
  }
  state.counters["replacements_per_start"] =
      benchmark::Counter(static_cast<double>(config.files.replacements), benchmark::Counter::kAvgIterations);
  state.counters["file_reads_per_start"] =
      benchmark::Counter(static_cast<double>(config.files.reads), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StartupLoadingOfTheSavedFile)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// With "ResetOnMonitorLost"="1", a start-up while the monitors of every registration are off:
// all of them leave the file, in one replacement.
void BM_StartupRemovalOfAbsentMonitorRegistrations(benchmark::State& state) {
  BusyConfiguration config;
  config.FillInMemory(RegistrationMix(static_cast<int>(state.range(0))));
  for (auto& record : config.registrations.RegisteredApps) record.monitor += 20;
  for (auto& record : config.registrations.RegisteredUrls) record.monitor += 20;
  config.dialog.resetOnMonitorLost = true;
  if (!SaveAllSettings(config.dialog, config.store, config.registrations)) {
    state.SkipWithError("save failed");
    return;
  }
  const std::string saved = *config.files.ReadAll(config.store.localFile);
  config.files.replacements = 0;
  for (auto _ : state) {
    state.PauseTiming();
    config.files.Delete(config.store.localFile);
    if (!config.files.ReplaceAtomically(config.store.localFile, saved)) state.SkipWithError("no file");
    --config.files.replacements;
    config.dialog = {};
    config.registrations = {};
    state.ResumeTiming();
    RunStartupSequence(config.dialog, config.services);
    if (!config.registrations.RegisteredApps.empty() || !config.registrations.RegisteredUrls.empty()) {
      state.SkipWithError("registrations of absent monitors were kept");
    }
  }
  state.counters["replacements_per_start"] =
      benchmark::Counter(static_cast<double>(config.files.replacements), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StartupRemovalOfAbsentMonitorRegistrations)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

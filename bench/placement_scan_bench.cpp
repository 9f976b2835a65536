// One placement scan over a desktop like a busy user's: per ten top-level windows four hidden
// or fixed-size ones, three of unregistered applications, two of registered ones and one
// browser showing a registered page. The desktop answers at once, so this is the scan's own
// cost; on Windows every question about a window adds a system call on top, which the counter
// "window_queries" shows per scan.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "placement/placement_scan.h"

namespace quadrelle {
namespace {

struct BenchWindow {
  std::uint32_t style;
  bool visible;
  std::u16string appName;
  std::u16string address;
};

class BenchDesktop : public WindowSystem,
                     public WindowAppNames,
                     public BrowserAddressSource,
                     public RegisteredPatternDisplay {
 public:
  explicit BenchDesktop(int count) {
    constexpr std::uint32_t kPlaceable = kStyleSystemMenu | kStyleSizingFrame;
    for (int i = 0; i < count; ++i) {
      const std::u16string n = Utf16Number(i);
      switch (i % 10) {
        case 0: windows_.push_back({kPlaceable, false, u"HIDDEN" + n, {}}); break;
        case 1: windows_.push_back({kStyleSystemMenu, true, u"DIALOG" + n, {}}); break;
        case 2: windows_.push_back({0, true, u"TOOL" + n, {}}); break;
        case 3: windows_.push_back({kPlaceable, true, u"EXPLORER", {}}); break;  // the shell's desktop
        case 4: case 5: case 6: windows_.push_back({kPlaceable, true, u"APPLICATION" + n, {}}); break;
        case 7: windows_.push_back({kPlaceable, true, u"EDITOR", {}}); break;
        case 8: windows_.push_back({kPlaceable, true, u"VIEWER", {}}); break;
        default: windows_.push_back({kPlaceable, true, u"IEXPLORE", u"http://intranet.example/news/" + n}); break;
      }
    }
  }

  std::vector<WindowId> TopLevelWindows() override {
    ++queries;
    std::vector<WindowId> ids;
    ids.reserve(windows_.size());
    for (std::size_t i = 0; i < windows_.size(); ++i) ids.push_back(i + 1);
    return ids;
  }
  std::uint32_t Style(WindowId w) override { return ++queries, At(w).style; }
  bool IsVisible(WindowId w) override { return ++queries, At(w).visible; }
  bool IsTopLevel(WindowId) override { return ++queries, true; }
  std::u16string ClassName(WindowId) override { return ++queries, u"Progman"; }
  WindowId ForegroundWindow() override { return ++queries, 8; }
  bool IsMaximized(WindowId) override { return ++queries, false; }
  bool IsMinimized(WindowId) override { return ++queries, false; }
  bool Exists(WindowId) override { return ++queries, true; }
  bool IsBeingMoved(WindowId) override { return ++queries, false; }
  WindowFrame FrameOf(WindowId) override { return ++queries, WindowFrame{}; }
  void SetForeground(WindowId) override {}
  void Restore(WindowId) override {}
  void MoveWindow(WindowId, const Rect& r) override { benchmark::DoNotOptimize(r); }
  void Sleep(unsigned) override {}
  void StartScan() override {}
  std::u16string AppNameOfWindow(WindowId w) override { return ++queries, At(w).appName; }
  std::optional<std::u16string> BrowserUrlOfWindow(WindowId w, BrowserFamily) override { return At(w).address; }
  bool EnsureRegisteredPattern(int displayNumber, int patternNumber) override {
    benchmark::DoNotOptimize(displayNumber + patternNumber);
    return false;
  }
  bool IsPatternListed(int) const override { return true; }

  void Add(const BenchWindow& window) { windows_.push_back(window); }
  WindowId Count() const { return windows_.size(); }

  std::int64_t queries = 0;

 private:
  static std::u16string Utf16Number(int i) {
    const std::string digits = std::to_string(i);
    return std::u16string(digits.begin(), digits.end());
  }
  const BenchWindow& At(WindowId w) const { return windows_[w - 1]; }
  std::vector<BenchWindow> windows_;
};

struct BenchWorld {
  explicit BenchWorld(int count) : desktop(count) {
    table.Replace(
        MonitorAreas{1, 0, 0, {{0, 0, 960, 520}, {960, 0, 1920, 520}, {0, 520, 960, 1040}, {960, 520, 1920, 1040}},
                     Rect{0, 0, 1920, 1040}});
    table.Replace(MonitorAreas{2, 1920, 0, {{0, 0, 640, 1024}, {640, 0, 1280, 1024}}, Rect{1920, 0, 3200, 1024}});
    auto app = [](const char16_t* name, int monitor, int area) {
      CGlobalVariable::RegAppList r;
      r.name = name;
      r.monitor = monitor;
      r.pattern = 0;
      r.area = area;
      return r;
    };
    registrations.RegisteredApps = {app(u"EDITOR", 1, 1), app(u"VIEWER", 2, 0), app(u"MAILER", 1, 3)};
    for (int i = 0; i < 10; ++i) {
      CGlobalVariable::RegUrlList r;
      r.url = i == 0 ? u"intranet.example/news" : u"site" + std::u16string(1, char16_t(u'0' + i)) + u".example";
      r.monitor = 2;
      r.pattern = 0;
      r.area = 1;
      r.browserIndex = i;
      r.specifyUrl = true;
      registrations.RegisteredUrls.push_back(r);
    }
  }
  AreaTable table;
  BenchDesktop desktop;
  CGlobalVariable registrations;
  ScannedWindowLists scanned;
  std::vector<std::u16string> names;
  PlacementScanner MakeScanner() {
    return PlacementScanner(
        PlacementScanner::Parts{desktop, desktop, desktop, desktop, registrations, table, scanned, names});
  }
};

class NoDeadline final : public ScanDeadline {
 public:
  bool Passed() override { return false; }
};

void CountQueries(benchmark::State& state, const BenchDesktop& desktop, std::int64_t before) {
  state.counters["window_queries"] =
      benchmark::Counter(static_cast<double>(desktop.queries - before), benchmark::Counter::kAvgIterations);
}

// A scanner on a system that reports shown, hidden and renamed windows (Windows does; Wine 8
// reports only created ones, and then the browser windows are asked at every scan, and the
// recorded windows whether they were hidden).
PlacementScanner ScannerAfterFirstScan(BenchWorld& world) {
  PlacementScanner scanner = world.MakeScanner();
  scanner.PlacementScan();
  scanner.WindowShown(1);
  scanner.WindowRenamed(1);
  NoDeadline none;
  scanner.ScanChanges(none);
  return scanner;
}

// A scan timer tick on a desktop where nothing changed since the last scan.
void BM_PlacementScanWithNothingChanged(benchmark::State& state) {
  BenchWorld world(static_cast<int>(state.range(0)));
  PlacementScanner scanner = ScannerAfterFirstScan(world);
  NoDeadline none;
  const std::int64_t before = world.desktop.queries;
  for (auto _ : state) scanner.ScanChanges(none);
  CountQueries(state, world.desktop, before);
}
BENCHMARK(BM_PlacementScanWithNothingChanged)->Arg(50)->Arg(300)->Arg(1000);

// A scan after the window events named one window of an unregistered application.
void BM_PlacementScanWithOneWindowChanged(benchmark::State& state) {
  BenchWorld world(static_cast<int>(state.range(0)));
  PlacementScanner scanner = ScannerAfterFirstScan(world);
  NoDeadline none;
  const std::int64_t before = world.desktop.queries;
  for (auto _ : state) {
    scanner.WindowShown(5);
    scanner.ScanChanges(none);
  }
  CountQueries(state, world.desktop, before);
}
BENCHMARK(BM_PlacementScanWithOneWindowChanged)->Arg(50)->Arg(300)->Arg(1000);

// The first scan, over every top-level window: every registered window is placed.
void BM_PlacementScanOfEveryWindow(benchmark::State& state) {
  BenchWorld world(static_cast<int>(state.range(0)));
  const std::int64_t before = world.desktop.queries;
  for (auto _ : state) {
    world.scanned = ScannedWindowLists();
    PlacementScanner scanner = world.MakeScanner();
    scanner.PlacementScan();
  }
  CountQueries(state, world.desktop, before);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlacementScanOfEveryWindow)->Arg(50)->Arg(300)->Arg(1000);

// A desktop of `placed` windows of registered applications, every tenth of them a browser
// showing a registered page, all placed by the first scan, and `registrations` registrations
// (half applications, half URL records) of which only a few name what runs.
struct PlacedWorld {
  PlacedWorld(int placed, int registrationCount) : desktop(0) {
    table.Replace(MonitorAreas{1, 0, 0, {{0, 0, 960, 1040}, {960, 0, 1920, 1040}}, Rect{0, 0, 1920, 1040}});
    for (int i = 0; i < placed; ++i) {
      if (i % 10 == 9) {
        desktop.Add({kPlaceable, true, u"IEXPLORE", u"http://intranet.example/news/" + Number(i)});
      } else {
        desktop.Add({kPlaceable, true, u"EDITOR", {}});
      }
    }
    auto app = [](std::u16string name, int area) {
      CGlobalVariable::RegAppList r;
      r.name = std::move(name);
      r.monitor = 1;
      r.pattern = 0;
      r.area = area;
      return r;
    };
    registrations.RegisteredApps.push_back(app(u"EDITOR", 0));
    CGlobalVariable::RegUrlList news;
    news.url = u"intranet.example/news";
    news.monitor = 1;
    news.pattern = 0;
    news.area = 1;
    news.browserIndex = 0;
    news.specifyUrl = true;
    registrations.RegisteredUrls.push_back(news);
    for (int i = 2; i < registrationCount; ++i) {
      if (i % 2 == 0) {
        registrations.RegisteredApps.push_back(app(u"UNUSED" + Number(i), 1));
      } else {
        CGlobalVariable::RegUrlList r = news;
        r.url = u"site" + Number(i) + u".example/page";
        r.browserIndex = i / 2;
        registrations.RegisteredUrls.push_back(r);
      }
    }
  }
  static constexpr std::uint32_t kPlaceable = kStyleSystemMenu | kStyleSizingFrame;
  static std::u16string Number(int i) {
    const std::string digits = std::to_string(i);
    return std::u16string(digits.begin(), digits.end());
  }
  PlacementScanner MakeScanner() {
    return PlacementScanner(
        PlacementScanner::Parts{desktop, desktop, desktop, desktop, registrations, table, scanned, names});
  }
  AreaTable table;
  BenchDesktop desktop;
  CGlobalVariable registrations;
  ScannedWindowLists scanned;
  std::vector<std::u16string> names;
};

// What the scan timer's tick does when the system reported no change since the last one: on
// a system that reports shown, hidden and renamed windows (Windows, newer Wine) and on one
// that reports none of that (Wine 8).
enum class Events { Delivered, Missing };

void RunTicksWithNothingChanged(benchmark::State& state, PlacedWorld& world, Events events) {
  // An unregistered window that the scan sees created and then visible without a show event.
  world.desktop.Add({PlacedWorld::kPlaceable, true, u"PROBE", {}});
  const WindowId probe = world.desktop.Count();
  PlacementScanner scanner = world.MakeScanner();
  scanner.PlacementScan();
  NoDeadline none;
  if (events == Events::Delivered) {
    scanner.WindowShown(1);
    scanner.WindowRenamed(1);
    scanner.ForegroundChanged();
  } else {
    scanner.WindowCreated(probe);
    scanner.ScanChanges(none);
    scanner.Tick(none);
    scanner.Tick(none);
  }
  scanner.ScanChanges(none);
  const std::int64_t before = world.desktop.queries;
  for (auto _ : state) {
    scanner.Tick(none);
    scanner.ScanChanges(none);
  }
  CountQueries(state, world.desktop, before);
}

// 300 placed windows, with 10, 1,000 and 20,000 registrations.
void BM_TickWithNothingChangedByRegistrations(benchmark::State& state) {
  PlacedWorld world(300, static_cast<int>(state.range(0)));
  RunTicksWithNothingChanged(state, world, state.range(1) == 0 ? Events::Delivered : Events::Missing);
}
BENCHMARK(BM_TickWithNothingChangedByRegistrations)
    ->ArgNames({"registrations", "events_missing"})
    ->ArgsProduct({{10, 1000, 20000}, {0, 1}});

// 50, 300 and 3,000 placed windows, with 10 registrations.
void BM_TickWithNothingChangedByPlacedWindows(benchmark::State& state) {
  PlacedWorld world(static_cast<int>(state.range(0)), 10);
  RunTicksWithNothingChanged(state, world, state.range(1) == 0 ? Events::Delivered : Events::Missing);
}
BENCHMARK(BM_TickWithNothingChangedByPlacedWindows)
    ->ArgNames({"placed", "events_missing"})
    ->ArgsProduct({{50, 300, 3000}, {0, 1}});

// Closing every one of n placed windows, one destroy event after the other: the time per
// window stays the same from 300 to 3,000 windows when closing is linear.
void BM_ClosingPlacedWindows(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<PlacedWorld>(count, 10);
    auto scanner = std::make_unique<PlacementScanner>(world->MakeScanner());
    scanner->PlacementScan();
    state.ResumeTiming();
    for (int i = 1; i <= count; ++i) scanner->WindowDestroyed(static_cast<WindowId>(i));
    state.PauseTiming();
    scanner.reset();
    world.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ClosingPlacedWindows)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);

// The first scan over n placed windows of which every tenth is a browser: fitting them, and
// recording the browsers, stays linear.
void BM_FittingPlacedWindows(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<PlacedWorld>(count, 10);
    state.ResumeTiming();
    world->MakeScanner().PlacementScan();
    state.PauseTiming();
    world.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FittingPlacedWindows)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quadrelle

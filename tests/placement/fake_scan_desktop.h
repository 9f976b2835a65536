#pragma once

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "fake_window_system.h"
#include "patterns/area_table.h"
#include "placement/browser_address_source.h"
#include "placement/placement_scan.h"
#include "grid/overlay_display.h"
#include "grid/registered_pattern_display.h"
#include "placement/window_app_names.h"

// A desktop of top-level windows for the placement scan, with the processes' names, the
// browsers' addresses and the grid windows' pattern display behind it. Effects on windows and
// monitors go to one journal, in order.

namespace quadrelle::testing {

// The journal, made before the window system that writes to it.
struct ScanJournalHolder {
  Journal journal;  // moves, restores, pattern displays, address requests
};

class FakeScanDesktop : public ScanJournalHolder,
                        public FakeWindowSystem,
                        public WindowAppNames,
                        public BrowserAddressSource,
                        public RegisteredPatternDisplay {
 public:
  // `display` gives the rule of when nothing may change what the grid windows show.
  FakeScanDesktop(AreaTable& table, const OverlayDisplay& display)
      : FakeWindowSystem(journal), table_(table), display_(display) {}

  std::vector<std::string> nameCalls;  // "start scan" and "name of N", in order
  // Runs while a browser is asked for its address (once), as a message dispatched then would.
  std::function<void()> duringAddressRequest;
  bool addressesWaitToAskAgain = false;  // what the address source says of its silent windows
  // The areas a monitor gets when a pattern is shown on it: display number -> pattern -> areas.
  std::map<int, std::map<int, std::vector<LayoutArea>>> layouts;
  // Patterns 0 .. patternCount - 1 are in the pattern list.
  int patternCount = 13;

  // Journal entries of one kind ("move", "restore", ...).
  std::vector<std::string> Entries(const std::string& kind) const {
    std::vector<std::string> found;
    for (const std::string& e : journal) {
      if (e.rfind(kind + " ", 0) == 0) found.push_back(e);
    }
    return found;
  }

  void StartScan() override { nameCalls.push_back("start scan"); }
  std::u16string AppNameOfWindow(WindowId id) override {
    ++queries;
    nameCalls.push_back("name of " + std::to_string(id));
    return Find(id) ? Find(id)->appName : u"";
  }

  std::optional<std::u16string> BrowserUrlOfWindow(WindowId id, BrowserFamily family) override {
    journal.push_back("address of " + std::to_string(id) + (family == BrowserFamily::InternetExplorer ? "" : " by field"));
    if (duringAddressRequest) std::exchange(duringAddressRequest, nullptr)();
    return Find(id) ? Find(id)->address : std::optional<std::u16string>(u"");
  }
  bool WaitsToAskAgain() const override { return addressesWaitToAskAgain; }

  // Every request is recorded and switches the monitor's areas to the layout given for the
  // pattern, unless the grid windows are held by a divider edit or registration mode.
  bool EnsureRegisteredPattern(int displayNumber, int patternNumber) override {
    if (display_.IsBlocked()) return false;
    journal.push_back("pattern " + std::to_string(patternNumber) + " on " + std::to_string(displayNumber));
    const auto monitor = layouts.find(displayNumber);
    if (monitor == layouts.end()) return false;
    const auto layout = monitor->second.find(patternNumber);
    const MonitorAreas* current = table_.Find(displayNumber);
    if (layout == monitor->second.end() || current == nullptr) return false;
    table_.Replace(MonitorAreas{displayNumber, current->left, current->top, layout->second, current->work});
    return true;
  }
  bool IsPatternListed(int patternNumber) const override { return patternNumber >= 0 && patternNumber < patternCount; }

 private:
  AreaTable& table_;
  const OverlayDisplay& display_;
};

inline CGlobalVariable::RegAppList App(const std::u16string& name, int monitor, int pattern, int area,
                                       int browserIndex = -1) {
  CGlobalVariable::RegAppList r;
  r.name = name;
  r.monitor = monitor;
  r.pattern = pattern;
  r.area = area;
  r.browserIndex = browserIndex;
  return r;
}

inline CGlobalVariable::RegUrlList Url(const std::u16string& url, int monitor, int pattern, int area, bool specifyUrl,
                                       int browserIndex) {
  CGlobalVariable::RegUrlList r;
  r.url = url;
  r.monitor = monitor;
  r.pattern = pattern;
  r.area = area;
  r.specifyUrl = specifyUrl;
  r.browserIndex = browserIndex;
  return r;
}

// Monitor 1: 1920 x 1080 at (0,0) with a task bar below 1040, showing quadrants. Monitor 2:
// 1280 x 1024 to its right, showing two columns. The scan over a fake desktop.
struct ScanWorld {
  static constexpr Rect kMonitor1TopLeft{0, 0, 960, 520};
  static constexpr Rect kMonitor1TopRight{960, 0, 1920, 520};
  static constexpr Rect kMonitor1BottomRight{960, 520, 1920, 1040};
  static constexpr Rect kMonitor2Left{1920, 0, 2560, 1024};
  static constexpr Rect kMonitor2Right{2560, 0, 3200, 1024};

  AreaTable table;
  CGlobalVariable registrations;
  RunningState state;
  FakeGridOverlayList noGrids;
  OverlayDisplay display{state, noGrids, registrations};
  FakeScanDesktop desktop{table, display};
  ScannedWindowLists scanned;
  std::vector<std::u16string> appNames;
  PlacementScanner scanner{PlacementScanner::Parts{desktop, desktop, desktop, desktop, registrations, table, scanned,
                                                   appNames}};

  ScanWorld() {
    table.Replace(
        MonitorAreas{1, 0, 0, {{0, 0, 960, 520}, {960, 0, 1920, 520}, {0, 520, 960, 1040}, {960, 520, 1920, 1040}},
                     Rect{0, 0, 1920, 1040}});
    table.Replace(MonitorAreas{2, 1920, 0, {{0, 0, 640, 1024}, {640, 0, 1280, 1024}}, Rect{1920, 0, 3200, 1024}});
  }

  void Scan() { scanner.PlacementScan(); }
  // One scan over the changed windows; the deadline passes after `windows` of them.
  bool ScanChanges(int windows = 1 << 30) {
    struct CountingDeadline : ScanDeadline {
      int left;
      explicit CountingDeadline(int n) : left(n) {}
      bool Passed() override { return --left <= 0; }
    } deadline(windows);
    return scanner.ScanChanges(deadline);
  }
  // One tick of the scan timer, without deadline.
  void Tick() {
    struct NoDeadline : ScanDeadline {
      bool Passed() override { return false; }
    } none;
    scanner.Tick(none);
  }
  // The scans find out that the system does not report windows being shown: a window created
  // and found visible without its show event, a few ticks long. (It belongs to no registered
  // application.)
  void FindShowEventsMissing(WindowId probe = 9999) {
    desktop.Add(probe, u"PROBE");
    scanner.WindowCreated(probe);
    ScanChanges();
    for (int tick = 0; tick < EventDetection::kTicksToWaitForEvent; ++tick) Tick();
  }
  std::string Move(WindowId id, const Rect& r) const { return "move " + std::to_string(id) + " " + Text(r); }
};

}  // namespace quadrelle::testing

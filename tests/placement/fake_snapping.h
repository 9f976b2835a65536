#pragma once

#include <algorithm>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "fake_window_system.h"
#include "grid/overlay_display.h"
#include "hook/hook_messages.h"
#include "model/running_state.h"
#include "placement/snap_host.h"

// Fakes of everything the snapping talks to. Each records what was asked of it in one shared
// journal, so that a test can assert on the order of effects across them.

namespace quadrelle::testing {

// The hook events as the main dialog hands them to the snapping.
inline HookMouseEvent TitlePress(Point screen) { return HookMouseEvent{HookMouseKind::TitlePress, screen}; }
inline HookMouseEvent DragMove(Point screen) { return HookMouseEvent{HookMouseKind::DragMove, screen}; }
inline HookMouseEvent ButtonUp(Point screen) { return HookMouseEvent{HookMouseKind::ButtonUp, screen}; }
inline HookKeyEvent ShiftKey(bool pressed) { return HookKeyEvent{static_cast<std::uint32_t>(kVirtualKeyShift), pressed}; }

class FakeSnapHost : public SnapHost {
 public:
  explicit FakeSnapHost(Journal& journal) : journal_(journal) {}

  WindowId mainDialog = 9000;
  bool monitorSelected = true;
  std::vector<std::pair<Rect, int>> monitors;  // rectangle and display number
  std::set<WindowId> lastScan;
  std::map<WindowId, std::u16string> appNames;
  // Registered applications in list order.
  std::vector<std::pair<std::u16string, RegisteredPlace>> registeredApps;

  WindowId MainDialogWindow() override { return mainDialog; }
  bool HasMonitorSelection() override { return monitorSelected; }
  std::optional<int> DisplayNumberAt(Point p) override {
    for (const auto& monitor : monitors) {
      if (monitor.first.Contains(p)) return monitor.second;
    }
    return std::nullopt;
  }
  void StartSnapTimer() override { journal_.push_back("start snap timer"); }
  void StopSnapTimer() override { journal_.push_back("stop snap timer"); }
  void StartReleaseWatch(WindowId) override { journal_.push_back("start release watch"); }
  void StopReleaseWatch() override { journal_.push_back("stop release watch"); }
  void StoreAppliedPattern(int displayNumber, int patternNumber) override {
    journal_.push_back("store pattern " + std::to_string(patternNumber) + " of monitor " + std::to_string(displayNumber));
  }
  bool WasRecordedByLastScan(WindowId window) override { return lastScan.count(window) != 0; }
  std::u16string AppNameOfWindow(WindowId window) override {
    journal_.push_back("app name of " + std::to_string(window));
    const auto found = appNames.find(window);
    return found == appNames.end() ? u"" : found->second;
  }
  std::optional<RegisteredPlace> FirstRegistrationNamed(const std::u16string& name) override {
    for (const auto& app : registeredApps) {
      if (app.first == name) return app.second;
    }
    return std::nullopt;
  }

 private:
  Journal& journal_;
};

// Two monitors side by side, a 1920 x 1080 one at (0,0) and a 1280 x 1024 one to its right,
// with one grid window each, a main dialog and a resizable window in the foreground.
struct SnapFixture {
  static constexpr WindowId kDragged = 4242;
  static constexpr Rect kMonitor1{0, 0, 1920, 1080};
  static constexpr Rect kMonitor2{1920, 0, 3200, 1024};

  Journal journal;
  RunningState state;
  FakeWindowSystem windows{journal};
  FakeGridOverlayList grids;
  CGlobalVariable registrations;
  OverlayDisplay display{state, grids, registrations};
  FakeSnapHost host{journal};

  SnapFixture() {
    host.monitors = {{kMonitor1, 1}, {kMonitor2, 2}};
    grids.grids.push_back(std::make_unique<FakeGridOverlay>(journal, 1, kMonitor1));
    grids.grids.push_back(std::make_unique<FakeGridOverlay>(journal, 2, kMonitor2));
    grids.Grid(0).area = Rect{0, 0, 960, 540};
    grids.Grid(1).area = Rect{1920, 0, 2342, 1024};
    windows.Add(kDragged);
    windows.foreground = kDragged;
    for (int n = 0; n < 8; ++n) state.patterns.push_back(Pattern{n, u"", u"Pattern" + std::u16string(1, char16_t(u'0' + n))});
  }
};

}  // namespace quadrelle::testing

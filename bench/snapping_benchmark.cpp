// One HookMouseMessage WM_MOUSEMOVE during a Shift-drag, with an overlay shown: the path the
// main dialog runs for every mouse move of the drag, over the tests' fakes, which answer at once.
// Their journal is emptied at every move, so that it stays as short as in a test. Beside it, the
// snap's fit when the button goes up and the hotkeys' path from the hotkey to the fitted window
// (area N of the window's monitor, the neighbouring area across monitors), on the same fakes.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>

#include "hook/hook_messages.h"
#include "model/running_state.h"
#include "placement/fake_snapping.h"
#include "placement/keyboard_fitting.h"
#include "placement/shift_drag_snapping.h"

namespace quadrelle {
namespace {

using testing::FakeGridOverlay;
using testing::FakeGridOverlayList;
using testing::FakeSnapHost;
using testing::FakeWindowSystem;
using testing::Journal;

constexpr WindowId kDragged = 77;

// Monitors side by side, 1920 pixels wide each; the overlay of the first one is shown. The
// cursor alternates between the first two monitors when `crossing`, so that every move swaps
// the overlays, and stays on the first one otherwise.
void HookMouseMove(benchmark::State& state, bool crossing) {
  const auto monitors = static_cast<int>(state.range(0));
  RunningState dialog;
  CGlobalVariable registrations;
  Journal journal;
  FakeWindowSystem windows{journal};
  windows.Add(kDragged).beingMoved = true;
  windows.foreground = kDragged;
  FakeGridOverlayList overlays;
  for (int i = 0; i < monitors; ++i) {
    const Rect monitor{i * 1920, 0, (i + 1) * 1920, 1080};
    overlays.grids.push_back(std::make_unique<FakeGridOverlay>(journal, i + 1, monitor));
    overlays.grids.back()->area = monitor;
  }
  FakeSnapHost host{journal};
  for (std::size_t i = 0; i < overlays.Count(); ++i) {
    host.monitors.push_back({overlays.Grid(i).MonitorRect(), overlays.Grid(i).DisplayNumber()});
  }
  OverlayDisplay display(dialog, overlays, registrations);
  ShiftDragSnapping snapping(dialog, windows, overlays, display, host);
  // A title-bar drag with [Shift] held.
  snapping.OnHookMouse(HookMouseEvent{HookMouseKind::TitlePress, Point{100, 10}});
  snapping.OnHookKey(HookKeyEvent{static_cast<std::uint32_t>(kVirtualKeyShift), true});
  overlays.Grid(0).visible = true;
  int step = 0;
  for (auto _ : state) {
    const Point at{crossing && (step++ & 1) ? 2000 : 100, 10};
    benchmark::DoNotOptimize(snapping.OnHookMouse(HookMouseEvent{HookMouseKind::DragMove, at}));
    journal.clear();
  }
}

void BM_HookMouseMoveWithinMonitor(benchmark::State& state) { HookMouseMove(state, false); }
void BM_HookMouseMoveAcrossMonitors(benchmark::State& state) { HookMouseMove(state, true); }

BENCHMARK(BM_HookMouseMoveWithinMonitor)->Arg(2)->Arg(10);
BENCHMARK(BM_HookMouseMoveAcrossMonitors)->Arg(2)->Arg(10);

// `monitors` side by side, 1920 x 1080 each, each divided into a grid of `areas` areas (4 or 16)
// in the area table, with a grid window answering the first area; the dragged window sits in the
// last area of the first monitor.
struct FitWorld {
  FitWorld(int monitors, int areas) {
    const int columns = areas >= 16 ? 4 : 2;
    const int rows = areas / columns;
    for (int m = 0; m < monitors; ++m) {
      const Rect monitor{m * 1920, 0, (m + 1) * 1920, 1080};
      std::vector<LayoutArea> cells;
      for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
          cells.push_back({c * 1920 / columns, r * 1080 / rows, (c + 1) * 1920 / columns, (r + 1) * 1080 / rows});
        }
      }
      table.Replace(MonitorAreas{m + 1, monitor.left, 0, cells, monitor});
      overlays.grids.push_back(std::make_unique<FakeGridOverlay>(journal, m + 1, monitor));
      overlays.grids.back()->area = Rect{monitor.left, 0, monitor.left + 960, 540};
      host.monitors.push_back({monitor, m + 1});
    }
    windows.Add(kDragged).frame.windowRect = Rect{1500, 800, 1900, 1060};
    windows.foreground = kDragged;
  }
  Journal journal;
  RunningState dialog;
  FakeWindowSystem windows{journal};
  FakeGridOverlayList overlays;
  FakeSnapHost host{journal};
  CGlobalVariable registrations;
  OverlayDisplay display{dialog, overlays, registrations};
  AreaTable table;
  FittedWindows fitted;
};

// The button goes up with [Shift] held over the shown overlay: the fit, the hide and the timer.
void BM_SnapOnButtonUp(benchmark::State& state) {
  FitWorld world(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  ShiftDragSnapping snapping(world.dialog, world.windows, world.overlays, world.display, world.host, world.table,
                             world.fitted);
  snapping.OnHookKey(HookKeyEvent{static_cast<std::uint32_t>(kVirtualKeyShift), true});
  for (auto _ : state) {
    world.overlays.Grid(0).visible = true;
    benchmark::DoNotOptimize(snapping.OnHookMouse(HookMouseEvent{HookMouseKind::ButtonUp, Point{400, 300}}));
    world.journal.clear();
  }
}

void Hotkey(benchmark::State& state, HotkeyAction action) {
  FitWorld world(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  KeyboardFitting keyboard(world.display, world.table, world.windows, world.host, world.fitted);
  for (auto _ : state) {
    benchmark::DoNotOptimize(keyboard.OnHotkey(action));
    world.journal.clear();
  }
}

void BM_HotkeyArea2(benchmark::State& state) { Hotkey(state, HotkeyAction::Area2); }
// From the last area of the first monitor across to the second.
void BM_HotkeyRightAcrossMonitors(benchmark::State& state) { Hotkey(state, HotkeyAction::Right); }

BENCHMARK(BM_SnapOnButtonUp)->Args({2, 4})->Args({10, 16});
BENCHMARK(BM_HotkeyArea2)->Args({2, 4})->Args({10, 16});
BENCHMARK(BM_HotkeyRightAcrossMonitors)->Args({2, 4})->Args({10, 16});

}  // namespace
}  // namespace quadrelle

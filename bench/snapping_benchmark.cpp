// One HookMouseMessage WM_MOUSEMOVE during a Shift-drag, with an overlay shown: the path the
// main dialog runs for every mouse move of the drag, over the tests' fakes, which answer at once.
// Their journal is emptied at every move, so that it stays as short as in a test.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>

#include "hook/hook_messages.h"
#include "model/running_state.h"
#include "placement/fake_snapping.h"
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
  dialog.isTitleDragging = true;
  dialog.isShiftDown = true;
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
  overlays.Grid(0).visible = true;
  FakeSnapHost host{journal};
  for (std::size_t i = 0; i < overlays.Count(); ++i) {
    host.monitors.push_back({overlays.Grid(i).MonitorRect(), overlays.Grid(i).DisplayNumber()});
  }
  ShiftDragSnapping snapping(dialog, windows, overlays, host);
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

}  // namespace
}  // namespace quadrelle

/*
 * Times a drag of one window and appends the figures to a text file. A low-level mouse hook notes
 * the press, the first crossing and the release, and leaves them in the shared state g. The
 * window's own messages then close the release measurement: a size change gives the fit, and a
 * timer gives up on it. The crossing measurement runs on a separate thread, woken by an event, so
 * that its polling does not hold up the hook or the window's messages.
 */
#include "snap_latency.h"

#include <timeapi.h>

#include <atomic>
#include <cstdio>
#include <thread>

namespace quadrelle::e2e {

namespace {

constexpr UINT kGiveUpMilliseconds = 2000;

struct Measurement {
  SnapLatencyOptions options;
  HWND window = nullptr;
  HHOOK hook = nullptr;
  bool pressed = false;
  bool crossed = false;
  bool awaitingFit = false;
  SIZE sizeAtRelease{};
  LARGE_INTEGER releasedAt{};
  HANDLE crossedEvent = nullptr;
  // Atomic because the hook writes it while the watching thread reads it.
  std::atomic<long long> crossedAt{0};
} g;

LARGE_INTEGER Now() {
  LARGE_INTEGER now{};
  QueryPerformanceCounter(&now);
  return now;
}

// Takes a raw counter value; with a frequency of 10,000,000, a difference of 25,000 ticks gives
// 2.5 ms.
double MillisecondsSince(long long start) {
  LARGE_INTEGER frequency{};
  QueryPerformanceFrequency(&frequency);
  return 1000.0 * static_cast<double>(Now().QuadPart - start) / static_cast<double>(frequency.QuadPart);
}

void Append(const char* figure, double ms, bool happened) {
  if (FILE* file = _wfopen(g.options.path.c_str(), L"ab")) {
    if (happened) {
      std::fprintf(file, "%s=%.2f\n", figure, ms);
    } else {
      std::fprintf(file, "%s=none\n", figure);
    }
    std::fclose(file);
  }
}

SIZE SizeOf(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return SIZE{r.right - r.left, r.bottom - r.top};
}

struct OverlaySearch {
  bool found = false;
};

BOOL CALLBACK FindOverlay(HWND candidate, LPARAM parameter) {
  wchar_t className[128] = {};
  if (!IsWindowVisible(candidate) || GetClassNameW(candidate, className, 128) == 0) return TRUE;
  if (g.options.overlayClass != className) return TRUE;
  RECT r{};
  if (GetWindowRect(candidate, &r) && r.left >= g.options.secondMonitorLeft) {
    reinterpret_cast<OverlaySearch*>(parameter)->found = true;
    return FALSE;
  }
  return TRUE;
}

// Waits for each crossing, then looks for the overlay on the second monitor every millisecond.
void WatchCrossings() {
  for (;;) {
    if (WaitForSingleObject(g.crossedEvent, INFINITE) != WAIT_OBJECT_0) return;
    const long long start = g.crossedAt.load();
    // Without the finer timer resolution Sleep(1) can last a whole scheduler tick, about 15 ms,
    // and coarsen the figure.
    timeBeginPeriod(1);
    OverlaySearch search;
    while (!search.found && MillisecondsSince(start) < kGiveUpMilliseconds) {
      EnumWindows(FindOverlay, reinterpret_cast<LPARAM>(&search));
      if (!search.found) Sleep(1);
    }
    timeEndPeriod(1);
    Append("crossing_to_overlay_ms", MillisecondsSince(start), search.found);
  }
}

LRESULT CALLBACK OnMouse(int code, WPARAM message, LPARAM data) {
  if (code == HC_ACTION) {
    const auto& event = *reinterpret_cast<const MSLLHOOKSTRUCT*>(data);
    if (message == WM_LBUTTONDOWN) {
      g.pressed = true;
      g.crossed = false;
    } else if (message == WM_MOUSEMOVE && g.pressed && !g.crossed && event.pt.x >= g.options.secondMonitorLeft) {
      g.crossed = true;
      // Stored before the event is set, so the woken thread reads the time of this crossing.
      g.crossedAt = Now().QuadPart;
      SetEvent(g.crossedEvent);
    } else if (message == WM_LBUTTONUP && g.pressed) {
      g.pressed = false;
      g.releasedAt = Now();
      // The baseline for the fit: SnapLatencyWindowMoved compares later sizes with it.
      g.sizeAtRelease = SizeOf(g.window);
      g.awaitingFit = true;
      SetTimer(g.window, kSnapLatencyTimer, kGiveUpMilliseconds, nullptr);
    }
  }
  return CallNextHookEx(nullptr, code, message, data);
}

}  // namespace

bool StartSnapLatencyReport(HWND window, const SnapLatencyOptions& options) {
  // Filled in before the hook and the thread start, as both read it without a lock.
  g.options = options;
  g.window = window;
  // Auto-reset: one wake-up of the watching thread uses up the signal.
  g.crossedEvent = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  g.hook = SetWindowsHookExW(WH_MOUSE_LL, OnMouse, GetModuleHandleW(nullptr), 0);
  if (g.crossedEvent == nullptr || g.hook == nullptr) return false;
  std::thread(WatchCrossings).detach();  // lives as long as the process
  return true;
}

void SnapLatencyWindowMoved(HWND window) {
  if (!g.awaitingFit || window != g.window) return;
  const SIZE now = SizeOf(window);
  // A change of position alone is still the drag, not the fit.
  if (now.cx == g.sizeAtRelease.cx && now.cy == g.sizeAtRelease.cy) return;
  g.awaitingFit = false;
  KillTimer(window, kSnapLatencyTimer);
  Append("release_to_fitted_ms", MillisecondsSince(g.releasedAt.QuadPart), true);
}

void SnapLatencyMoveLoopEnded(HWND window) {
  // Leaves awaitingFit set, since the fit may still follow; after a fit nothing is written here.
  if (g.awaitingFit && window == g.window) Append("release_to_move_loop_end_ms", MillisecondsSince(g.releasedAt.QuadPart), true);
}

void SnapLatencyTimedOut(HWND window) {
  KillTimer(window, kSnapLatencyTimer);
  if (!g.awaitingFit) return;
  g.awaitingFit = false;
  Append("release_to_fitted_ms", 0, false);
}

}  // namespace quadrelle::e2e

// qrefsnap: the least a snapper of this kind does, as a yardstick for e2e/measure-snap.sh. With
// its own low-level mouse hook it sees a window taken by its title bar with [Shift] held, shows
// a half-transparent layered overlay over the monitor under the pointer (the overlay of the
// monitor the pointer crosses onto as it crosses), and once the button is up and the window's
// move loop has ended (looked at every millisecond on a thread of its own) fits the window into
// the half of that monitor's work area under the release point.

#include <windows.h>
#include <timeapi.h>

#include <atomic>
#include <thread>

#include "../common/test_window_support.h"

namespace {

constexpr wchar_t kOverlayClass[] = L"QuadrelleReferenceOverlay";
constexpr UINT kMoveEnded = WM_APP + 1;

HWND g_main = nullptr;
HWND g_overlay = nullptr;
HMONITOR g_shownOn = nullptr;
HWND g_dragged = nullptr;
POINT g_releasedAt{};
std::thread g_watch;
std::atomic<bool> g_stopWatch{false};

bool InMoveLoop(HWND window) {
  const DWORD thread = GetWindowThreadProcessId(window, nullptr);
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  return thread != 0 && GetGUIThreadInfo(thread, &info) != FALSE && (info.flags & GUI_INMOVESIZE) != 0;
}

void ShowOverlayOn(HMONITOR monitor) {
  if (monitor == g_shownOn) return;
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (!GetMonitorInfoW(monitor, &info)) return;
  const RECT& r = info.rcMonitor;
  SetWindowPos(g_overlay, HWND_TOPMOST, r.left, r.top, r.right - r.left, r.bottom - r.top,
               SWP_NOACTIVATE | SWP_SHOWWINDOW);
  g_shownOn = monitor;
}

void HideOverlay() {
  ShowWindow(g_overlay, SW_HIDE);
  g_shownOn = nullptr;
}

void StopWatch() {
  g_stopWatch = true;
  if (g_watch.joinable()) g_watch.join();
}

void WatchMoveEnd(HWND window) {
  StopWatch();
  g_stopWatch = false;
  g_watch = std::thread([window] {
    timeBeginPeriod(1);
    for (int ms = 0; ms < 500 && !g_stopWatch && InMoveLoop(window); ++ms) Sleep(1);
    timeEndPeriod(1);
    if (!g_stopWatch) PostMessageW(g_main, kMoveEnded, reinterpret_cast<WPARAM>(window), 0);
  });
}

void Fit(HWND window) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (!GetMonitorInfoW(MonitorFromPoint(g_releasedAt, MONITOR_DEFAULTTONEAREST), &info)) return;
  RECT area = info.rcWork;
  const LONG middle = area.left + (area.right - area.left) / 2;
  if (g_releasedAt.x < middle) {
    area.right = middle;
  } else {
    area.left = middle;
  }
  SetWindowPos(window, nullptr, area.left, area.top, area.right - area.left, area.bottom - area.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CALLBACK OnMouse(int code, WPARAM message, LPARAM data) {
  if (code == HC_ACTION) {
    const POINT pt = reinterpret_cast<const MSLLHOOKSTRUCT*>(data)->pt;
    if (message == WM_LBUTTONDOWN && GetAsyncKeyState(VK_SHIFT) < 0) {
      HWND window = GetAncestor(WindowFromPoint(pt), GA_ROOT);
      DWORD_PTR hit = HTNOWHERE;
      if (window != nullptr && window != g_overlay &&
          SendMessageTimeoutW(window, WM_NCHITTEST, 0, MAKELPARAM(pt.x, pt.y), SMTO_ABORTIFHUNG, 100, &hit) != 0 &&
          hit == HTCAPTION) {
        g_dragged = window;
        ShowOverlayOn(MonitorFromPoint(pt, MONITOR_DEFAULTTONEAREST));
      }
    } else if (message == WM_MOUSEMOVE && g_dragged != nullptr) {
      ShowOverlayOn(MonitorFromPoint(pt, MONITOR_DEFAULTTONEAREST));
    } else if (message == WM_LBUTTONUP && g_dragged != nullptr) {
      g_releasedAt = pt;
      WatchMoveEnd(g_dragged);
      g_dragged = nullptr;
    }
  }
  return CallNextHookEx(nullptr, code, message, data);
}

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kMoveEnded) {
    Fit(reinterpret_cast<HWND>(wParam));
    HideOverlay();
    return 0;
  }
  return quadrelle::e2e::QuitWhenDestroyed(window, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  if (!quadrelle::e2e::RegisterPlainWindowClass(instance, L"QuadrelleReferenceSnapper", MainWindowProc) ||
      !quadrelle::e2e::RegisterPlainWindowClass(instance, kOverlayClass, DefWindowProcW)) {
    return 1;
  }
  g_main = CreateWindowExW(0, L"QuadrelleReferenceSnapper", L"Reference snapper", WS_OVERLAPPED, 0, 0, 100, 100,
                           nullptr, nullptr, instance, nullptr);
  g_overlay = CreateWindowExW(WS_EX_LAYERED | WS_EX_TRANSPARENT | WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE,
                              kOverlayClass, L"", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, instance, nullptr);
  if (g_main == nullptr || g_overlay == nullptr) return 1;
  SetLayeredWindowAttributes(g_overlay, 0, 128, LWA_ALPHA);
  HHOOK hook = SetWindowsHookExW(WH_MOUSE_LL, OnMouse, instance, 0);
  if (hook == nullptr) return 1;
  quadrelle::e2e::RunMessageLoop();
  StopWatch();
  UnhookWindowsHookEx(hook);
  return 0;
}

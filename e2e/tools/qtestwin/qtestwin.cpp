// qtestwin: a window for the end-to-end tests to drag, snap and place. It lives until it is
// closed.
//   qtestwin [--title=T] [--x=N --y=N --width=N --height=N] [--maximized] [--dialog] [--class=NAME]
//            [--count=N] [--report=PATH --expect=L,T,R,B [--report-wait=MS] [--quit-after-report]]
//            [--hang-when-active=MS] [--main-dialog-stand-in] [--min-width=N] [--min-height=N]
//            [--show-after=MS] [--snap-latency=PATH --overlay-class=NAME --second-monitor-left=X]
// --dialog gives a caption without a sizing frame (a dialog-like window); --class names the
// window class, for windows the program must recognise by class. --count shows N windows
// ("T 1" .. "T N", a little apart), for a desktop crowded with windows of one process.
// --report: the window itself measures how long after it was shown its outer rectangle first
// became L,T,R,B (the area another program is to place it in) and appends
// "shown_to_placed_ms=X" to the file, or "not_placed_within_ms=MS" when that did not happen
// within --report-wait (default 3000).
// --show-after: the (first) window is created hidden and shown that much later, as an
// application that loads for a while before it shows its main window.
// --hang-when-active: once the window has become the active window, its thread stops taking
// messages for MS milliseconds, as a program that hangs does.
// --min-width, --min-height: the window's minimum tracking size (WM_GETMINMAXINFO), as a program
// whose window cannot be made smaller has.
// --snap-latency: the (first) window measures how soon each drag of it is fitted after the button
// went up, and how soon an overlay window of class NAME shows on the monitor starting at X after
// the pointer crossed onto it (snap_latency.h).
// --main-dialog-stand-in: one window of the system's dialog class carrying the program's
// main-dialog property, which answers none of the program's requests (as a hung program, or a
// version without them): what the installer finds and cannot end.

#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <utility>

#include "../common/test_window_support.h"
#include "snap_latency.h"

namespace {

using quadrelle::e2e::OptionValue;
using quadrelle::e2e::ProgramArguments;
using quadrelle::e2e::ReadPlacementOption;
using quadrelle::e2e::WindowPlacementOptions;

struct Options : WindowPlacementOptions {
  Options() : WindowPlacementOptions{L"Quadrelle test window", 100, 100, 640, 480} {}
  std::wstring className = L"QuadrelleTestWindow";
  bool maximized = false;
  bool dialogFrame = false;
  // A window without caption but with a sizing frame, as games and videos shown full-screen are.
  bool popup = false;
  int count = 1;
  std::wstring reportPath;
  RECT expected{};
  bool hasExpected = false;
  UINT reportWait = 3000;
  bool quitAfterReport = false;
  DWORD hangMilliseconds = 0;
  bool mainDialogStandIn = false;
  int minWidth = 0;
  int minHeight = 0;
  UINT showAfter = 0;
  quadrelle::e2e::SnapLatencyOptions snapLatency;
};

bool ParseRect(const std::wstring& text, RECT& rect) {
  long values[4] = {};
  if (std::swscanf(text.c_str(), L"%ld,%ld,%ld,%ld", &values[0], &values[1], &values[2], &values[3]) != 4) return false;
  rect = RECT{values[0], values[1], values[2], values[3]};
  return true;
}

Options ParseOptions() {
  Options options;
  for (const std::wstring& word : ProgramArguments()) {
    std::wstring value;
    if (ReadPlacementOption(word, options)) continue;
    if (OptionValue(word, L"class", value)) options.className = value;
    else if (OptionValue(word, L"count", value)) options.count = std::wcstol(value.c_str(), nullptr, 10);
    else if (OptionValue(word, L"report", value)) options.reportPath = value;
    else if (OptionValue(word, L"expect", value)) options.hasExpected = ParseRect(value, options.expected);
    else if (OptionValue(word, L"report-wait", value)) options.reportWait = std::wcstoul(value.c_str(), nullptr, 10);
    else if (OptionValue(word, L"show-after", value)) options.showAfter = std::wcstoul(value.c_str(), nullptr, 10);
    else if (OptionValue(word, L"hang-when-active", value)) options.hangMilliseconds = std::wcstoul(value.c_str(), nullptr, 10);
    else if (OptionValue(word, L"min-width", value)) options.minWidth = std::wcstol(value.c_str(), nullptr, 10);
    else if (OptionValue(word, L"min-height", value)) options.minHeight = std::wcstol(value.c_str(), nullptr, 10);
    else if (OptionValue(word, L"snap-latency", value)) options.snapLatency.path = value;
    else if (OptionValue(word, L"overlay-class", value)) options.snapLatency.overlayClass = value;
    else if (OptionValue(word, L"second-monitor-left", value)) {
      options.snapLatency.secondMonitorLeft = std::wcstol(value.c_str(), nullptr, 10);
    } else if (word == L"--maximized") options.maximized = true;
    else if (word == L"--dialog") options.dialogFrame = true;
    else if (word == L"--popup") options.popup = true;
    else if (word == L"--quit-after-report") options.quitAfterReport = true;
    else if (word == L"--main-dialog-stand-in") options.mainDialogStandIn = true;
  }
  return options;
}

// The placement measurement of the one reporting window.
struct PlacementReport {
  const Options* options = nullptr;
  HWND window = nullptr;
  LARGE_INTEGER shownAt{};
  bool done = false;
  bool maximized = false;  // how a window shown later is shown
} report;

constexpr UINT_PTR kReportTimer = 1;
constexpr UINT_PTR kShowTimer = 2;

void FinishReport(const std::string& line) {
  report.done = true;
  KillTimer(report.window, kReportTimer);
  if (FILE* file = _wfopen(report.options->reportPath.c_str(), L"ab")) {
    std::fprintf(file, "%s\n", line.c_str());
    std::fclose(file);
  }
  if (report.options->quitAfterReport) DestroyWindow(report.window);
}

void CheckPlacement() {
  if (report.done || report.window == nullptr) return;
  RECT now{};
  if (!GetWindowRect(report.window, &now) || !EqualRect(&now, &report.options->expected)) return;
  LARGE_INTEGER frequency{}, at{};
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&at);
  const double ms = 1000.0 * static_cast<double>(at.QuadPart - report.shownAt.QuadPart) /
                    static_cast<double>(frequency.QuadPart);
  char line[64];
  std::snprintf(line, sizeof line, "shown_to_placed_ms=%.2f", ms);
  FinishReport(line);
}

// Shows the window; the reporting window starts its measurement.
void ShowTestWindow(HWND window, bool maximized) {
  const bool reporting = window == report.window;
  if (reporting) {
    SetTimer(window, kReportTimer, report.options->reportWait, nullptr);
    QueryPerformanceCounter(&report.shownAt);
  }
  ShowWindow(window, maximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
  UpdateWindow(window);
  if (reporting) CheckPlacement();
}

int openWindows = 0;
DWORD hangMilliseconds = 0;
POINT minimumSize{0, 0};
constexpr UINT kHangMessage = WM_APP + 1;

LRESULT CALLBACK TestWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
  switch (message) {
    case WM_WINDOWPOSCHANGED:
      if (window == report.window) CheckPlacement();
      quadrelle::e2e::SnapLatencyWindowMoved(window);
      break;
    case WM_EXITSIZEMOVE:
      quadrelle::e2e::SnapLatencyMoveLoopEnded(window);
      break;
    case WM_GETMINMAXINFO:
      if (lParam != 0) {
        auto& limits = *reinterpret_cast<MINMAXINFO*>(lParam);
        if (minimumSize.x > limits.ptMinTrackSize.x) limits.ptMinTrackSize.x = minimumSize.x;
        if (minimumSize.y > limits.ptMinTrackSize.y) limits.ptMinTrackSize.y = minimumSize.y;
      }
      return 0;
    case WM_TIMER:
      if (wParam == quadrelle::e2e::kSnapLatencyTimer) {
        quadrelle::e2e::SnapLatencyTimedOut(window);
        return 0;
      }
      if (wParam == kShowTimer) {
        KillTimer(window, kShowTimer);
        ShowTestWindow(window, report.maximized);
        return 0;
      }
      if (wParam == kReportTimer && window == report.window && !report.done) {
        FinishReport("not_placed_within_ms=" + std::to_string(report.options->reportWait));
      }
      return 0;
    case WM_ACTIVATE:
      // Hangs after the activation has been answered, so that the system sees it active.
      if (LOWORD(wParam) != WA_INACTIVE && hangMilliseconds > 0) PostMessageW(window, kHangMessage, 0, 0);
      break;
    case kHangMessage:
      Sleep(std::exchange(hangMilliseconds, 0));
      return 0;
    case WM_DESTROY:
      if (--openWindows == 0) PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

// The program's main dialog as other processes find it (hook/win32/hook_library.h).
constexpr wchar_t kMainDialogProperty[] = L"Ombrel.Quadrelle.MainDialog";

int RunMainDialogStandIn(const Options& options) {
  HWND window = CreateWindowExW(0, L"#32770", options.title.c_str(), WS_OVERLAPPEDWINDOW, options.x, options.y,
                                options.width, options.height, nullptr, nullptr, nullptr, nullptr);
  if (!window) return 1;
  SetPropW(window, kMainDialogProperty, reinterpret_cast<HANDLE>(static_cast<INT_PTR>(1)));
  ShowWindow(window, SW_SHOWNORMAL);
  // Lives until its process is ended.
  quadrelle::e2e::RunMessageLoop();
  return 0;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  const Options options = ParseOptions();
  if (options.mainDialogStandIn) return RunMainDialogStandIn(options);
  hangMilliseconds = options.hangMilliseconds;
  minimumSize = POINT{options.minWidth, options.minHeight};
  if (!quadrelle::e2e::RegisterPlainWindowClass(instance, options.className.c_str(), TestWindowProc)) return 1;

  DWORD style = options.dialogFrame ? (WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU) : WS_OVERLAPPEDWINDOW;
  if (options.popup) style = WS_POPUP | WS_THICKFRAME;
  const int count = options.count > 1 ? options.count : 1;
  for (int i = 0; i < count; ++i) {
    const std::wstring title = count > 1 ? options.title + L" " + std::to_wstring(i + 1) : options.title;
    const int offset = (i % 40) * 12;
    HWND window = CreateWindowExW(0, options.className.c_str(), title.c_str(), style, options.x + offset,
                                  options.y + offset, options.width, options.height, nullptr, nullptr, instance,
                                  nullptr);
    if (!window) return 1;
    ++openWindows;
    if (i == 0 && !options.reportPath.empty() && options.hasExpected) {
      report.options = &options;
      report.window = window;
    }
    if (i == 0 && !options.snapLatency.path.empty() &&
        !quadrelle::e2e::StartSnapLatencyReport(window, options.snapLatency)) {
      return 1;
    }
    if (i == 0 && options.showAfter > 0) {
      report.maximized = options.maximized;
      SetTimer(window, kShowTimer, options.showAfter, nullptr);
    } else {
      ShowTestWindow(window, options.maximized);
    }
  }

  quadrelle::e2e::RunMessageLoop();
  return 0;
}

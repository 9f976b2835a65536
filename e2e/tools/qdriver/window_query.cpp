#include "window_query.h"

#include <iterator>
#include <map>

#include "../common/console_text.h"
#include "process_query.h"

namespace quadrelle::e2e {
namespace {

std::wstring ClassOf(HWND window) {
  wchar_t name[256] = L"";
  GetClassNameW(window, name, 256);
  return name;
}

std::wstring TitleOf(HWND window) {
  wchar_t title[1024] = L"";
  GetWindowTextW(window, title, 1024);
  return title;
}

struct Collector {
  std::vector<HWND> windows;
  static BOOL CALLBACK Add(HWND window, LPARAM self) {
    reinterpret_cast<Collector*>(self)->windows.push_back(window);
    return TRUE;
  }
};

}  // namespace

WindowInfo DescribeWindow(HWND window) {
  WindowInfo info;
  info.handle = window;
  GetWindowThreadProcessId(window, &info.processId);
  info.visible = IsWindowVisible(window) != FALSE;
  info.enabled = IsWindowEnabled(window) != FALSE;
  info.className = ClassOf(window);
  info.title = TitleOf(window);
  GetWindowRect(window, &info.rect);
  info.style = GetWindowLongW(window, GWL_STYLE);
  info.exStyle = GetWindowLongW(window, GWL_EXSTYLE);
  info.owner = GetWindow(window, GW_OWNER);
  info.controlId = GetDlgCtrlID(window);
  return info;
}

std::wstring WindowLine(const WindowInfo& window) {
  wchar_t styles[64];
  swprintf(styles, 64, L"style=0x%08lx\texstyle=0x%08lx", static_cast<unsigned long>(window.style),
           static_cast<unsigned long>(window.exStyle));
  return L"hwnd=" + HandleText(window.handle) + L"\tpid=" + std::to_wstring(window.processId) + L"\texe=" +
         Escaped(window.exe) + L"\tvisible=" + std::to_wstring(window.visible ? 1 : 0) + L"\tenabled=" +
         std::to_wstring(window.enabled ? 1 : 0) + L"\tclass=" + Escaped(window.className) + L"\ttitle=" +
         Escaped(window.title) + L"\trect=" + RectText(window.rect) + L"\t" + styles + L"\towner=" +
         HandleText(window.owner);
}

WindowFilter WindowFilter::From(const Arguments& arguments) {
  WindowFilter filter;
  filter.className = arguments.Text(L"class");
  filter.title = arguments.Text(L"title");
  filter.exe = arguments.Text(L"exe");
  if (arguments.Has(L"pid")) filter.processId = static_cast<DWORD>(arguments.Number(L"pid", 0));
  if (arguments.Has(L"visible")) filter.visible = true;
  if (arguments.Has(L"hidden")) filter.visible = false;
  return filter;
}

bool WindowFilter::Matches(const WindowInfo& window) const {
  if (className && *className != window.className) return false;
  if (title && *title != window.title) return false;
  if (exe && !SameExeName(*exe, window.exe)) return false;
  if (processId && *processId != window.processId) return false;
  if (visible && *visible != window.visible) return false;
  return true;
}

std::vector<WindowInfo> TopLevelWindows(const WindowFilter& filter) {
  Collector collector;
  EnumWindows(&Collector::Add, reinterpret_cast<LPARAM>(&collector));
  std::map<DWORD, std::wstring> exeOf;
  for (const ProcessInfo& process : RunningProcesses()) exeOf[process.processId] = process.exe;
  std::vector<WindowInfo> matching;
  for (HWND window : collector.windows) {
    WindowInfo info = DescribeWindow(window);
    info.exe = exeOf[info.processId];
    if (filter.Matches(info)) matching.push_back(info);
  }
  return matching;
}

std::vector<WindowInfo> DescendantWindows(HWND parent) {
  Collector collector;
  EnumChildWindows(parent, &Collector::Add, reinterpret_cast<LPARAM>(&collector));
  std::vector<WindowInfo> children;
  for (HWND window : collector.windows) {
    WindowInfo info = DescribeWindow(window);
    info.title = WindowText(window);
    children.push_back(info);
  }
  return children;
}

HWND WindowArgument(const Arguments& arguments, size_t index) {
  const auto window = reinterpret_cast<HWND>(static_cast<ULONG_PTR>(arguments.PositionalNumber(index)));
  if (!IsWindow(window)) throw UsageError{L"no such window: " + arguments.Positional()[index]};
  return window;
}

std::wstring WindowText(HWND window) {
  wchar_t text[4096] = L"";
  DWORD_PTR copied = 0;
  if (SendMessageTimeoutW(window, WM_GETTEXT, std::size(text), reinterpret_cast<LPARAM>(text),
                          SMTO_ABORTIFHUNG | SMTO_BLOCK, 1000, &copied)) {
    return std::wstring(text, copied < std::size(text) ? copied : std::size(text) - 1);
  }
  return TitleOf(window);
}

bool WaitFor(long long timeoutMs, const std::function<bool()>& condition) {
  const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(timeoutMs < 0 ? 0 : timeoutMs);
  for (;;) {
    if (condition()) return true;
    if (GetTickCount64() >= deadline) return false;
    Sleep(50);
  }
}

}  // namespace quadrelle::e2e

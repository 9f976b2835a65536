#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "arguments.h"

namespace quadrelle::e2e {

struct WindowInfo {
  HWND handle = nullptr;
  DWORD processId = 0;
  bool visible = false;
  bool enabled = false;
  std::wstring className;
  std::wstring title;
  std::wstring exe;  // file name of the owning process's executable
  RECT rect{};
  LONG style = 0;
  LONG exStyle = 0;
  HWND owner = nullptr;
  int controlId = 0;  // for child windows
};

// Everything but exe, which needs a process snapshot (ExeOfProcess).
WindowInfo DescribeWindow(HWND window);
// One record: hwnd=... pid=... visible=... class=... title=... rect=... and the rest, tab separated.
std::wstring WindowLine(const WindowInfo& window);

// Options --class, --title, --pid, --exe (all exact; class, title and exe without regard to
// ASCII case for exe only), --visible and --hidden.
struct WindowFilter {
  std::optional<std::wstring> className;
  std::optional<std::wstring> title;
  std::optional<std::wstring> exe;
  std::optional<DWORD> processId;
  std::optional<bool> visible;

  static WindowFilter From(const Arguments& arguments);
  bool Matches(const WindowInfo& window) const;
};

// Top-level windows in Z order, topmost first.
std::vector<WindowInfo> TopLevelWindows(const WindowFilter& filter);
// Every descendant of parent, in the order EnumChildWindows gives them.
std::vector<WindowInfo> DescendantWindows(HWND parent);

// A window handle given on the command line; throws UsageError when it names no window.
HWND WindowArgument(const Arguments& arguments, size_t index);

// The window's text through WM_GETTEXT with a time-out (edit controls keep theirs privately).
std::wstring WindowText(HWND window);

// Polls condition every 50 ms until it holds or timeoutMs has passed; true when it held.
bool WaitFor(long long timeoutMs, const std::function<bool()>& condition);

}  // namespace quadrelle::e2e

#include <string>
#include <vector>

#include "../common/console_text.h"
#include "commands.h"
#include "process_query.h"
#include "window_query.h"

namespace quadrelle::e2e {
namespace {

// A message given by number, or by name as registered with RegisterWindowMessageW
// ("TaskbarCreated").
UINT MessageArgument(const Arguments& arguments, size_t index) {
  if (index >= arguments.Positional().size()) throw UsageError{L"missing message"};
  const std::wstring& word = arguments.Positional()[index];
  if (!word.empty() && word[0] >= L'0' && word[0] <= L'9') return static_cast<UINT>(ParseNumber(word));
  const UINT message = RegisterWindowMessageW(word.c_str());
  if (message == 0) throw UsageError{L"cannot register the message " + word};
  return message;
}

// The windows matching the filter, after waiting (--wait) until at least --count of them exist,
// or with --gone until none does.
bool CollectMatching(const Arguments& arguments, std::vector<WindowInfo>& found) {
  const WindowFilter filter = WindowFilter::From(arguments);
  const bool gone = arguments.Has(L"gone");
  const size_t wanted = static_cast<size_t>(arguments.Number(L"count", 1));
  const long long wait = arguments.Number(L"wait", 0);
  const bool met = WaitFor(wait, [&] {
    found = TopLevelWindows(filter);
    return gone ? found.empty() : found.size() >= wanted;
  });
  if (!met && wait > 0) PrintError(gone ? L"timed out: matching windows remain" : L"timed out: no matching window");
  return met;
}

}  // namespace

int ListWindows(const Arguments& arguments) {
  std::vector<WindowInfo> found;
  const bool met = CollectMatching(arguments, found);
  for (const WindowInfo& window : found) PrintLine(WindowLine(window));
  return met ? kFound : kNotFound;
}

int FindWindows(const Arguments& arguments) {
  std::vector<WindowInfo> found;
  const bool met = CollectMatching(arguments, found);
  for (const WindowInfo& window : found) PrintLine(HandleText(window.handle));
  return met ? kFound : kNotFound;
}

int ShowWindowRecord(const Arguments& arguments) {
  const auto window = reinterpret_cast<HWND>(static_cast<ULONG_PTR>(arguments.PositionalNumber(0)));
  if (!IsWindow(window)) return kNotFound;
  WindowInfo info = DescribeWindow(window);
  info.exe = ExeOfProcess(info.processId);
  PrintLine(WindowLine(info));
  return kFound;
}

int PrintRect(const Arguments& arguments) {
  RECT rect{};
  if (!GetWindowRect(WindowArgument(arguments, 0), &rect)) {
    // The window went away after it was looked up, or the system refused: say which.
    PrintError(L"qdriver rect: GetWindowRect failed with error " + std::to_wstring(GetLastError()));
    return kNotFound;
  }
  PrintLine(std::to_wstring(rect.left) + L" " + std::to_wstring(rect.top) + L" " + std::to_wstring(rect.right) +
            L" " + std::to_wstring(rect.bottom));
  return kFound;
}

int PrintVisibleFrame(const Arguments& arguments) {
  // Looked up at run time, as the program does: not every system has the desktop compositor.
  using GetAttribute = HRESULT(WINAPI*)(HWND, DWORD, void*, DWORD);
  constexpr DWORD kExtendedFrameBounds = 9;  // DWMWA_EXTENDED_FRAME_BOUNDS
  HMODULE dwmapi = LoadLibraryW(L"dwmapi.dll");
  const auto getAttribute =
      dwmapi ? reinterpret_cast<GetAttribute>(reinterpret_cast<void*>(GetProcAddress(dwmapi, "DwmGetWindowAttribute")))
             : nullptr;
  RECT frame{};
  const bool known = getAttribute != nullptr &&
                     SUCCEEDED(getAttribute(WindowArgument(arguments, 0), kExtendedFrameBounds, &frame, sizeof frame));
  if (dwmapi) FreeLibrary(dwmapi);
  if (!known) {
    PrintLine(L"none");
    return kNotFound;
  }
  PrintLine(std::to_wstring(frame.left) + L" " + std::to_wstring(frame.top) + L" " + std::to_wstring(frame.right) +
            L" " + std::to_wstring(frame.bottom));
  return kFound;
}

int PrintForeground(const Arguments&) {
  HWND window = GetForegroundWindow();
  if (!window) {
    PrintLine(L"none");
    return kNotFound;
  }
  WindowInfo info = DescribeWindow(window);
  info.exe = ExeOfProcess(info.processId);
  PrintLine(WindowLine(info));
  return kFound;
}

int CloseWindow(const Arguments& arguments) {
  return PostMessageW(WindowArgument(arguments, 0), WM_CLOSE, 0, 0) ? kFound : kNotFound;
}

int MoveWindowTo(const Arguments& arguments) {
  HWND window = WindowArgument(arguments, 0);
  if (arguments.Positional().size() != 5) throw UsageError{L"move HWND LEFT TOP RIGHT BOTTOM"};
  const auto at = [&](size_t i) { return static_cast<int>(arguments.PositionalNumber(i)); };
  return SetWindowPos(window, nullptr, at(1), at(2), at(3) - at(1), at(4) - at(2), SWP_NOZORDER | SWP_NOACTIVATE) ? kFound
                                                                                                              : kNotFound;
}

int PostToWindow(const Arguments& arguments) {
  HWND window = WindowArgument(arguments, 0);
  const UINT message = MessageArgument(arguments, 1);
  const auto count = arguments.Positional().size();
  const WPARAM wParam = count > 2 ? static_cast<WPARAM>(arguments.PositionalNumber(2)) : 0;
  const LPARAM lParam = count > 3 ? static_cast<LPARAM>(arguments.PositionalNumber(3)) : 0;
  return PostMessageW(window, message, wParam, lParam) ? kFound : kNotFound;
}

// A send from another process, with a time-out; prints the result (or "timeout=1").
int SendToWindow(const Arguments& arguments) {
  HWND window = WindowArgument(arguments, 0);
  const UINT message = MessageArgument(arguments, 1);
  const auto count = arguments.Positional().size();
  const WPARAM wParam = count > 2 ? static_cast<WPARAM>(arguments.PositionalNumber(2)) : 0;
  const LPARAM lParam = count > 3 ? static_cast<LPARAM>(arguments.PositionalNumber(3)) : 0;
  DWORD_PTR result = 0;
  if (!SendMessageTimeoutW(window, message, wParam, lParam, SMTO_ABORTIFHUNG, 2000, &result)) {
    PrintLine(L"timeout=1");
    return kNotFound;
  }
  PrintLine(L"result=" + std::to_wstring(static_cast<long long>(result)));
  return kFound;
}

// As the system announces a change to every top-level window: a send to each matching one,
// with a time-out so that a hung window does not hang the driver.
int BroadcastToWindows(const Arguments& arguments) {
  const UINT message = MessageArgument(arguments, 0);
  const auto count = arguments.Positional().size();
  const WPARAM wParam = count > 1 ? static_cast<WPARAM>(arguments.PositionalNumber(1)) : 0;
  const LPARAM lParam = count > 2 ? static_cast<LPARAM>(arguments.PositionalNumber(2)) : 0;
  const std::vector<WindowInfo> windows = TopLevelWindows(WindowFilter::From(arguments));
  for (const WindowInfo& window : windows) {
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(window.handle, message, wParam, lParam, SMTO_ABORTIFHUNG, 2000, &ignored);
    PrintLine(HandleText(window.handle));
  }
  return windows.empty() ? kNotFound : kFound;
}

}  // namespace quadrelle::e2e

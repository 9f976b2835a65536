#include "placement/win32/win32_window_system.h"

#include "platform/win32/win32_boundary.h"

namespace quadrelle::win32 {

namespace {

BOOL CALLBACK CollectWindow(HWND window, LPARAM list) noexcept {
  try {
    reinterpret_cast<std::vector<WindowId>*>(list)->push_back(ToWindowId(window));
    return TRUE;
  } catch (...) {
    return FALSE;  // out of memory: the scan works with the windows collected so far
  }
}

}  // namespace

std::vector<WindowId> Win32WindowSystem::TopLevelWindows() {
  std::vector<WindowId> windows;
  windows.reserve(256);
  EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

std::uint32_t Win32WindowSystem::Style(WindowId window) {
  return static_cast<std::uint32_t>(GetWindowLongW(ToHwnd(window), GWL_STYLE));
}

bool Win32WindowSystem::IsVisible(WindowId window) { return IsWindowVisible(ToHwnd(window)) != FALSE; }

bool Win32WindowSystem::IsTopLevel(WindowId window) {
  return GetAncestor(ToHwnd(window), GA_PARENT) == GetDesktopWindow();
}

WindowId Win32WindowSystem::ForegroundWindow() { return ToWindowId(GetForegroundWindow()); }

std::u16string Win32WindowSystem::ClassName(WindowId window) {
  wchar_t name[257] = {};
  const int length = GetClassNameW(ToHwnd(window), name, 257);
  return length > 0 ? FromWide(name, static_cast<size_t>(length)) : std::u16string();
}

bool Win32WindowSystem::IsMaximized(WindowId window) { return IsZoomed(ToHwnd(window)) != FALSE; }

bool Win32WindowSystem::IsMinimized(WindowId window) { return IsIconic(ToHwnd(window)) != FALSE; }

bool Win32WindowSystem::Exists(WindowId window) { return window != kNoWindow && IsWindow(ToHwnd(window)) != FALSE; }

bool IsInMoveLoop(HWND window) {
  const DWORD thread = GetWindowThreadProcessId(window, nullptr);
  if (thread == 0) return false;  // the window is gone
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  return GetGUIThreadInfo(thread, &info) != FALSE && (info.flags & GUI_INMOVESIZE) != 0;
}

bool Win32WindowSystem::IsBeingMoved(WindowId window) { return IsInMoveLoop(ToHwnd(window)); }

WindowFrame Win32WindowSystem::FrameOf(WindowId window) {
  const HWND target = ToHwnd(window);
  WindowFrame frame;
  RECT rect{};
  if (GetWindowRect(target, &rect)) frame.windowRect = FromRECT(rect);
  frame.visibleFrame = VisibleFrame(target);
  frame.minimumSize = MinimumSize(target);
  return frame;
}

Win32WindowSystem::DwmGetWindowAttributeFunction Win32WindowSystem::GetWindowAttribute() {
  if (!dwmapiTried_) {
    dwmapiTried_ = true;
    // Loaded at run time: systems without the desktop compositor lack the library.
    dwmapi_.reset(LoadLibraryW(L"dwmapi.dll"));
    if (dwmapi_) {
      getWindowAttribute_ = reinterpret_cast<DwmGetWindowAttributeFunction>(
          reinterpret_cast<void*>(GetProcAddress(dwmapi_.get(), "DwmGetWindowAttribute")));
    }
  }
  return getWindowAttribute_;
}

std::optional<Rect> Win32WindowSystem::VisibleFrame(HWND window) {
  constexpr DWORD kExtendedFrameBounds = 9;  // DWMWA_EXTENDED_FRAME_BOUNDS
  const DwmGetWindowAttributeFunction getAttribute = GetWindowAttribute();
  if (getAttribute == nullptr) return std::nullopt;
  RECT frame{};
  if (FAILED(getAttribute(window, kExtendedFrameBounds, &frame, sizeof frame))) return std::nullopt;
  return FromRECT(frame);
}

Size Win32WindowSystem::MinimumSize(HWND window) {
  // The system's own defaults, which the window's answer may raise; the message is carried
  // across the process boundary by the system.
  MINMAXINFO limits{};
  limits.ptMinTrackSize = POINT{GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
  limits.ptMaxTrackSize = POINT{GetSystemMetrics(SM_CXMAXTRACK), GetSystemMetrics(SM_CYMAXTRACK)};
  DWORD_PTR result = 0;
  if (SendMessageTimeoutW(window, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits), SMTO_ABORTIFHUNG | SMTO_NORMAL,
                          kMinimumSizeTimeOutMilliseconds, &result) == 0) {
    return Size{};
  }
  return Size{static_cast<int>(limits.ptMinTrackSize.x), static_cast<int>(limits.ptMinTrackSize.y)};
}

void Win32WindowSystem::SetForeground(WindowId window) { SetForegroundWindow(ToHwnd(window)); }

void Win32WindowSystem::Restore(WindowId window) {
  const HWND target = ToHwnd(window);
  // ShowWindow waits for the window's thread; ShowWindowAsync queues the restore ahead of the
  // move that follows it, which that thread then carries out in order.
  if (GetWindowThreadProcessId(target, nullptr) != GetCurrentThreadId()) {
    ShowWindowAsync(target, SW_RESTORE);
  } else {
    ShowWindow(target, SW_RESTORE);
  }
}

void Win32WindowSystem::MoveWindow(WindowId window, const Rect& outer) {
  const HWND target = ToHwnd(window);
  // Never activated by the fit: the dragged window is in front already, and the second fit
  // must not take the activation from whatever the user turned to since (a menu closes then).
  UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW;
  // A window of another thread is moved by that thread when it gets to it: a hung program
  // must not hang this one.
  if (GetWindowThreadProcessId(target, nullptr) != GetCurrentThreadId()) flags |= SWP_ASYNCWINDOWPOS;
  SetWindowPos(target, nullptr, outer.left, outer.top, outer.Width(), outer.Height(), flags);
}

void Win32WindowSystem::Sleep(unsigned milliseconds) { ::Sleep(milliseconds); }

}  // namespace quadrelle::win32

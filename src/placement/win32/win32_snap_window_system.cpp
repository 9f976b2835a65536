#include "placement/win32/win32_snap_window_system.h"

#include "platform/win32/win32_boundary.h"

namespace quadrelle::win32 {

WindowId Win32SnapWindowSystem::ForegroundWindow() { return ToWindowId(GetForegroundWindow()); }

std::u16string Win32SnapWindowSystem::ClassName(WindowId window) {
  wchar_t name[257] = {};
  const int length = GetClassNameW(ToHwnd(window), name, 257);
  return length > 0 ? FromWide(name, static_cast<size_t>(length)) : std::u16string();
}

bool Win32SnapWindowSystem::HasSizingFrame(WindowId window) {
  return (GetWindowLongW(ToHwnd(window), GWL_STYLE) & WS_THICKFRAME) != 0;
}

bool Win32SnapWindowSystem::IsMaximized(WindowId window) { return IsZoomed(ToHwnd(window)) != FALSE; }

Point Win32SnapWindowSystem::CursorPos() {
  POINT p{};
  if (!GetCursorPos(&p)) return Point{};
  return FromPOINT(p);
}

void Win32SnapWindowSystem::SetForeground(WindowId window) { SetForegroundWindow(ToHwnd(window)); }

void Win32SnapWindowSystem::MoveWindow(WindowId window, const Rect& outer) {
  const HWND target = ToHwnd(window);
  UINT flags = SWP_NOZORDER | SWP_SHOWWINDOW;
  // A window of another thread is moved by that thread when it gets to it: a hung program
  // must not hang this one.
  if (GetWindowThreadProcessId(target, nullptr) != GetCurrentThreadId()) flags |= SWP_ASYNCWINDOWPOS;
  SetWindowPos(target, nullptr, outer.left, outer.top, outer.Width(), outer.Height(), flags);
}

void Win32SnapWindowSystem::Sleep(unsigned milliseconds) { ::Sleep(milliseconds); }

}  // namespace quadrelle::win32

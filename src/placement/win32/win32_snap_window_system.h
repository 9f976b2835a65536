#pragma once

#include <windows.h>

#include "placement/snap_window_system.h"

namespace quadrelle::win32 {

inline HWND ToHwnd(WindowId window) { return reinterpret_cast<HWND>(window); }
inline WindowId ToWindowId(HWND window) { return reinterpret_cast<WindowId>(window); }

// The snapping's window operations on the real system. Nothing here waits for another
// program's window: moves of other threads' windows are handed to those threads.
class Win32SnapWindowSystem : public SnapWindowSystem {
 public:
  WindowId ForegroundWindow() override;
  std::u16string ClassName(WindowId window) override;
  bool HasSizingFrame(WindowId window) override;
  bool IsMaximized(WindowId window) override;
  Point CursorPos() override;
  void SetForeground(WindowId window) override;
  void MoveWindow(WindowId window, const Rect& outer) override;
  void Sleep(unsigned milliseconds) override;
};

}  // namespace quadrelle::win32

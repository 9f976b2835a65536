#pragma once

#include <windows.h>

#include <optional>

#include "placement/window_system.h"
#include "platform/win32/ui/unique_handles.h"

namespace quadrelle::win32 {

inline HWND ToHwnd(WindowId window) { return reinterpret_cast<HWND>(window); }
inline WindowId ToWindowId(HWND window) { return reinterpret_cast<WindowId>(window); }

// The window's thread runs a move or size loop. Asks only the system, never the window, so
// any thread may ask.
bool IsInMoveLoop(HWND window);

// The desktop's windows on the real system. Nothing here waits long for another program's
// window: reading a window's style, class or state never waits for its program, restoring and
// moving a window of another thread are handed to that thread, and the one question asked of a
// window (its minimum size) has a short time-out.
class Win32WindowSystem final : public WindowSystem {
 public:
  // How long a window may take to tell its minimum size; a hung one is not asked at all.
  static constexpr UINT kMinimumSizeTimeOutMilliseconds = 50;

  Win32WindowSystem() = default;
  Win32WindowSystem(const Win32WindowSystem&) = delete;
  Win32WindowSystem& operator=(const Win32WindowSystem&) = delete;

  std::vector<WindowId> TopLevelWindows() override;
  std::uint32_t Style(WindowId window) override;
  bool IsVisible(WindowId window) override;
  bool IsTopLevel(WindowId window) override;
  std::u16string ClassName(WindowId window) override;
  WindowId ForegroundWindow() override;
  bool IsMaximized(WindowId window) override;
  bool IsMinimized(WindowId window) override;
  bool Exists(WindowId window) override;
  bool IsBeingMoved(WindowId window) override;
  WindowFrame FrameOf(WindowId window) override;
  void SetForeground(WindowId window) override;
  void Restore(WindowId window) override;
  void MoveWindow(WindowId window, const Rect& outer) override;
  void Sleep(unsigned milliseconds) override;

 private:
  using DwmGetWindowAttributeFunction = HRESULT(WINAPI*)(HWND, DWORD, void*, DWORD);
  // The desktop compositor's DwmGetWindowAttribute, loaded with the first fit and kept; null
  // where the library or the function is missing.
  DwmGetWindowAttributeFunction GetWindowAttribute();
  std::optional<Rect> VisibleFrame(HWND window);
  Size MinimumSize(HWND window);

  bool dwmapiTried_ = false;
  UniqueModule dwmapi_;
  DwmGetWindowAttributeFunction getWindowAttribute_ = nullptr;
};

}  // namespace quadrelle::win32

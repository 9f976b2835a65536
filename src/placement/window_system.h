#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "placement/window_fit.h"
#include "platform/geometry.h"
#include "platform/window_id.h"

namespace quadrelle {

// Window style bits the decisions look at (the values of WS_SYSMENU and WS_THICKFRAME).
constexpr std::uint32_t kStyleSystemMenu = 0x00080000;
constexpr std::uint32_t kStyleSizingFrame = 0x00040000;
// WS_CAPTION: a title bar.
constexpr std::uint32_t kStyleCaption = 0x00C00000;
// WS_CHILD: set on the windows inside other windows, which the window events also report.
constexpr std::uint32_t kStyleChild = 0x40000000;

// The operations on the desktop's windows and the clock that the snapping, the
// placement scan and the fit use. None of them may wait long on another program: a window that
// hangs must not hang this one.
class WindowSystem {
 public:
  virtual ~WindowSystem() = default;

  // Every top-level window, in the order the system reports them.
  virtual std::vector<WindowId> TopLevelWindows() = 0;
  // The window's style bits; 0 for a window that is gone.
  virtual std::uint32_t Style(WindowId window) = 0;
  virtual bool IsVisible(WindowId window) = 0;
  // The window is a top-level window (its parent is the desktop).
  virtual bool IsTopLevel(WindowId window) = 0;
  // The window's class name, at most 256 characters; empty for a window that is gone.
  virtual std::u16string ClassName(WindowId window) = 0;
  virtual WindowId ForegroundWindow() = 0;
  virtual bool IsMaximized(WindowId window) = 0;
  virtual bool IsMinimized(WindowId window) = 0;
  // The window has not been destroyed.
  virtual bool Exists(WindowId window) = 0;

  // The window's thread runs a move or size loop for it (the user still drags it).
  virtual bool IsBeingMoved(WindowId window) = 0;
  // The window's rectangle, visible frame and minimum size, as far as the system tells them.
  virtual WindowFrame FrameOf(WindowId window) = 0;

  virtual void SetForeground(WindowId window) = 0;
  // Restores a maximised window to its normal size.
  virtual void Restore(WindowId window) = 0;
  // Moves and sizes the window's outer rectangle, showing it, without changing its z order or
  // activating it.
  virtual void MoveWindow(WindowId window, const Rect& outer) = 0;

  virtual void Sleep(unsigned milliseconds) = 0;
};

}  // namespace quadrelle

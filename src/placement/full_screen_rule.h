#pragma once

#include <string>

#include "platform/geometry.h"

namespace quadrelle {

// What decides whether the foreground window is full-screen on its monitor.
struct ForegroundFacts {
  Rect windowRect;
  Rect monitorRect;  // the whole monitor the window is on
  std::u16string className;
  bool hasCaption = false;
  bool maximized = false;
};

// A full-screen window (a game, a video, a browser's full-screen page) covers its whole
// monitor. A maximised window with a caption covers it too where no task bar takes a part of
// the monitor: it is not full-screen. Nor is the desktop itself.
bool IsFullScreen(const ForegroundFacts& facts);

}  // namespace quadrelle

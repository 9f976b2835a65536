#pragma once

#include <cstdint>
#include <optional>

#include "platform/geometry.h"

namespace quadrelle {

// The input events that the hook library observes, reduced to what the main dialog is told.
// The library's hook procedures only queue raw events; this decides, in their order, which
// message each one becomes.

// A message for the main dialog: HookMouseMessage or HookKeyMessage with its parameters.
struct HookPost {
  unsigned message = 0;
  std::uintptr_t wParam = 0;
  std::intptr_t lParam = 0;
  friend bool operator==(const HookPost& a, const HookPost& b) {
    return a.message == b.message && a.wParam == b.wParam && a.lParam == b.lParam;
  }
};

// A key as a low-level keyboard hook reports it.
struct LowLevelKey {
  std::uint32_t virtualKey = 0;
  std::uint32_t scanCode = 0;
  bool extended = false;
  bool altDown = false;
  bool released = false;
};

// The WM_NCHITTEST answers that mean the title bar or the sizing frame.
bool IsTitleBarOrFrameHit(std::intptr_t hitTestCode);

// The key as the main dialog reads it: left and right [Shift], [Ctrl] and [Alt] become their
// common key; the lParam is that of a WM_KEYDOWN / WM_KEYUP, bit 31 set exactly for a release.
// Light enough for the hook procedure itself.
HookPost KeyPost(const LowLevelKey& key);

class HookEventForwarder {
 public:
  // A left-button press at a screen point; onTitleBarOrFrame from the hit test of the window
  // under it. Only a press on the title bar or frame is reported, and only then do the moves
  // that follow it. Each event carries its own point.
  std::optional<HookPost> Press(bool onTitleBarOrFrame, Point screen);
  std::optional<HookPost> Move(Point screen);
  // Every release is reported: it ends a drag whatever came before.
  HookPost Release(Point screen);
  // A wheel turned: reported only during a drag reported since its press.
  std::optional<HookPost> Wheel(Point screen, int delta);

 private:
  bool dragging_ = false;
};

}  // namespace quadrelle

#pragma once

#include <cstdint>
#include <optional>

#include "platform/geometry.h"
#include "resources/message_ids.h"

namespace quadrelle {

// What the hook library's messages to the main dialog carry, and the typed events the dialog
// decodes them into, once, as soon as it receives them.
//
// HookMouseMessage: wParam is the mouse message the observed window received, lParam the screen
// point of the event as the hook saw it (x in the low 16 bits, y in the next 16, both signed, as
// the system's own non-client mouse messages carry screen points). HookKeyMessage: wParam is
// the virtual key, lParam the key message's lParam, whose bit 31 is set for a release. A wheel
// turned during a title-bar drag comes as WM_MOUSEWHEEL in the low 16 bits of wParam with the
// wheel's signed delta in the next 16, as the system's own WM_MOUSEWHEEL carries it.
constexpr std::uintptr_t kMouseNonClientLeftDown = 0xA1;  // WM_NCLBUTTONDOWN
constexpr std::uintptr_t kMouseMove = 0x200;              // WM_MOUSEMOVE
constexpr std::uintptr_t kMouseLeftUp = 0x202;            // WM_LBUTTONUP
constexpr std::uintptr_t kMouseWheel = 0x20A;             // WM_MOUSEWHEEL
constexpr std::uintptr_t kVirtualKeyShift = 0x10;         // VK_SHIFT

enum class HookMouseKind {
  TitlePress,  // the left button went down on a title bar or frame
  DragMove,    // the cursor moved while that button is down
  ButtonUp,    // the left button went up, wherever it went down
  Wheel,       // the wheel turned while that button is down
};

struct HookMouseEvent {
  HookMouseKind kind = HookMouseKind::DragMove;
  // Where the event happened, not where the cursor is by the time the message is handled.
  Point screen;
  // Wheel: the delta, a multiple of WHEEL_DELTA (120) per notch on most wheels; positive away
  // from the user.
  int wheelDelta = 0;
};

struct HookKeyEvent {
  std::uint32_t virtualKey = 0;
  bool pressed = false;  // a key-down, the keyboard's auto-repeat included; else a release
};

std::intptr_t PackScreenPoint(Point screen);
Point UnpackScreenPoint(std::intptr_t lParam);

// The wParam of a wheel event.
std::uintptr_t PackWheel(int delta);
// None for a mouse message the hook library does not send.
std::optional<HookMouseEvent> DecodeHookMouse(std::uintptr_t wParam, std::intptr_t lParam);
// Only the low 32 bits of the lParam count, whatever the width of the parameter.
HookKeyEvent DecodeHookKey(std::uintptr_t wParam, std::intptr_t lParam);

}  // namespace quadrelle

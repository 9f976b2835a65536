#pragma once

#include <cstdint>

namespace quadrelle {

// Messages the hook library posts to the main dialog, and what they carry.
constexpr unsigned kHookMouseMessage = 1124;  // WM_USER + 100; wParam: the mouse message
constexpr unsigned kHookKeyMessage = 1125;    // WM_USER + 101; wParam: virtual key, lParam: key lParam

constexpr std::uintptr_t kMouseNonClientLeftDown = 0xA1;  // WM_NCLBUTTONDOWN
constexpr std::uintptr_t kMouseMove = 0x200;              // WM_MOUSEMOVE
constexpr std::uintptr_t kMouseLeftUp = 0x202;            // WM_LBUTTONUP
constexpr std::uintptr_t kVirtualKeyShift = 0x10;         // VK_SHIFT

// The key message's lParam has bit 31 set for a release; read as a signed value it is then
// negative. Only the low 32 bits count, whatever the width of the parameter.
inline bool IsKeyPress(std::intptr_t keyLParam) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uintptr_t>(keyLParam))) >= 0;
}

// The one-shot timer of the second fit after a snap.
constexpr unsigned kSnapTimerId = 300;
constexpr unsigned kSnapTimerMilliseconds = 200;

}  // namespace quadrelle

#include "hook/hook_messages.h"

namespace quadrelle {

std::intptr_t PackScreenPoint(Point screen) {
  const auto x = static_cast<std::uint32_t>(static_cast<std::uint16_t>(screen.x));
  const auto y = static_cast<std::uint32_t>(static_cast<std::uint16_t>(screen.y));
  return static_cast<std::intptr_t>(x | (y << 16));
}

std::uintptr_t PackWheel(int delta) {
  return kMouseWheel | (static_cast<std::uintptr_t>(static_cast<std::uint16_t>(delta)) << 16);
}

Point UnpackScreenPoint(std::intptr_t lParam) {
  const auto bits = static_cast<std::uint32_t>(static_cast<std::uintptr_t>(lParam));
  return Point{static_cast<std::int16_t>(bits & 0xFFFFu), static_cast<std::int16_t>(bits >> 16)};
}

std::optional<HookMouseEvent> DecodeHookMouse(std::uintptr_t wParam, std::intptr_t lParam) {
  const Point screen = UnpackScreenPoint(lParam);
  if ((wParam & 0xFFFFu) == kMouseWheel && wParam <= 0xFFFFFFFFu) {
    return HookMouseEvent{HookMouseKind::Wheel, screen, static_cast<std::int16_t>((wParam >> 16) & 0xFFFFu)};
  }
  switch (wParam) {
    case kMouseNonClientLeftDown:
      return HookMouseEvent{HookMouseKind::TitlePress, screen};
    case kMouseMove:
      return HookMouseEvent{HookMouseKind::DragMove, screen};
    case kMouseLeftUp:
      return HookMouseEvent{HookMouseKind::ButtonUp, screen};
    default:
      return std::nullopt;
  }
}

HookKeyEvent DecodeHookKey(std::uintptr_t wParam, std::intptr_t lParam) {
  const auto bits = static_cast<std::uint32_t>(static_cast<std::uintptr_t>(lParam));
  // Virtual keys are 1 to 254: a larger value names no key.
  const std::uint32_t virtualKey = wParam <= 0xFFu ? static_cast<std::uint32_t>(wParam) : 0;
  return HookKeyEvent{virtualKey, (bits & 0x80000000u) == 0};
}

}  // namespace quadrelle

#include "hook/hook_event_forwarding.h"

#include "hook/hook_messages.h"

namespace quadrelle {

namespace {

// WM_NCHITTEST answers.
constexpr std::intptr_t kHitCaption = 2;
constexpr std::intptr_t kHitLeft = 10;         // HTLEFT .. HTBOTTOMRIGHT: the sizing frame
constexpr std::intptr_t kHitBottomRight = 17;
constexpr std::intptr_t kHitBorder = 18;       // a frame that does not size

// Virtual keys.
constexpr std::uint32_t kShift = 0x10, kControl = 0x11, kMenu = 0x12;
constexpr std::uint32_t kLeftShift = 0xA0, kRightShift = 0xA1;
constexpr std::uint32_t kLeftControl = 0xA2, kRightControl = 0xA3;
constexpr std::uint32_t kLeftMenu = 0xA4, kRightMenu = 0xA5;

std::uint32_t CommonKey(std::uint32_t virtualKey) {
  switch (virtualKey) {
    case kLeftShift:
    case kRightShift:
      return kShift;
    case kLeftControl:
    case kRightControl:
      return kControl;
    case kLeftMenu:
    case kRightMenu:
      return kMenu;
    default:
      return virtualKey;
  }
}

}  // namespace

bool IsTitleBarOrFrameHit(std::intptr_t hitTestCode) {
  return hitTestCode == kHitCaption || hitTestCode == kHitBorder ||
         (hitTestCode >= kHitLeft && hitTestCode <= kHitBottomRight);
}

HookPost KeyPost(const LowLevelKey& key) {
  // Repeat count 1, scan code in bits 16-23, extended key bit 24, context (Alt) bit 29; a
  // release has the previous-state bit 30 and the transition bit 31 set.
  std::uint32_t bits = 1u | ((key.scanCode & 0xFFu) << 16);
  if (key.extended) bits |= 1u << 24;
  if (key.altDown) bits |= 1u << 29;
  if (key.released) bits |= (1u << 30) | (1u << 31);
  HookPost post;
  post.message = kHookKeyMessage;
  post.wParam = CommonKey(key.virtualKey);
  // Sign-extended, so that a release reads negative in a parameter of any width.
  post.lParam = static_cast<std::intptr_t>(static_cast<std::int32_t>(bits));
  return post;
}

std::optional<HookPost> HookEventForwarder::Press(bool onTitleBarOrFrame, Point screen) {
  dragging_ = onTitleBarOrFrame;
  if (!onTitleBarOrFrame) return std::nullopt;
  return HookPost{kHookMouseMessage, kMouseNonClientLeftDown, PackScreenPoint(screen)};
}

std::optional<HookPost> HookEventForwarder::Move(Point screen) {
  if (!dragging_) return std::nullopt;
  return HookPost{kHookMouseMessage, kMouseMove, PackScreenPoint(screen)};
}

std::optional<HookPost> HookEventForwarder::Wheel(Point screen, int delta) {
  if (!dragging_) return std::nullopt;
  return HookPost{kHookMouseMessage, PackWheel(delta), PackScreenPoint(screen)};
}

HookPost HookEventForwarder::Release(Point screen) {
  dragging_ = false;
  return HookPost{kHookMouseMessage, kMouseLeftUp, PackScreenPoint(screen)};
}

}  // namespace quadrelle

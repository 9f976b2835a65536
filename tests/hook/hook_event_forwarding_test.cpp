#include "hook/hook_event_forwarding.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hook/hook_messages.h"
#include "support/case_names.h"

namespace quadrelle {
namespace {

TEST(HookHitTest, TitleBarAndFrameOnly) {
  // HTCAPTION, the eight sizing edges and corners, HTBORDER.
  for (std::intptr_t code : {2, 10, 11, 12, 13, 14, 15, 16, 17, 18}) EXPECT_TRUE(IsTitleBarOrFrameHit(code)) << code;
  // HTERROR, HTTRANSPARENT, HTNOWHERE, HTCLIENT, HTSYSMENU, HTGROWBOX, HTMENU, the scroll bars,
  // the minimise, maximise, close and help buttons.
  for (std::intptr_t code : {-2, -1, 0, 1, 3, 4, 5, 6, 7, 8, 9, 20, 21}) EXPECT_FALSE(IsTitleBarOrFrameHit(code)) << code;
}

// Feeds a sequence of raw events and collects what the main dialog is told. The n-th event
// happens at (n, -n): each message must carry the point of its own event.
std::vector<std::uintptr_t> MouseMessagesFor(const std::string& events) {
  HookEventForwarder forwarder;
  std::vector<std::uintptr_t> told;
  int n = 0;
  for (char event : events) {
    ++n;
    const Point at{n, -n};
    std::optional<HookPost> post;
    switch (event) {
      case 'T': post = forwarder.Press(true, at); break;   // press on a title bar or frame
      case 'C': post = forwarder.Press(false, at); break;  // press in a client area
      case 'm': post = forwarder.Move(at); break;
      case 'u': post = forwarder.Release(at); break;
      case 'w': post = forwarder.Wheel(at, -120 * n); break;
      default: ADD_FAILURE() << event;
    }
    if (post) {
      EXPECT_EQ(post->message, kHookMouseMessage);
      const std::optional<HookMouseEvent> decoded = DecodeHookMouse(post->wParam, post->lParam);
      EXPECT_TRUE(decoded.has_value() && decoded->screen == at) << events << " event " << n;
      if (decoded && decoded->kind == HookMouseKind::Wheel) {
        EXPECT_EQ(decoded->wheelDelta, -120 * n) << events << " event " << n;
        told.push_back(kMouseWheel);
      } else {
        told.push_back(post->wParam);
      }
    }
  }
  return told;
}

struct MouseCase {
  const char* events;
  std::vector<std::uintptr_t> told;
};

class HookMouseForwarding : public testing::TestWithParam<MouseCase> {};

TEST_P(HookMouseForwarding, ReportsTitleBarDragsOnly) {
  EXPECT_EQ(MouseMessagesFor(GetParam().events), GetParam().told) << GetParam().events;
}

constexpr std::uintptr_t kDown = 161, kMove = 512, kUp = 514, kWheel = 0x20A;
INSTANTIATE_TEST_SUITE_P(Cases, HookMouseForwarding,
                         testing::Values(MouseCase{"mmm", {}},
                                         MouseCase{"Tmmu", {kDown, kMove, kMove, kUp}},
                                         MouseCase{"Cmmu", {kUp}},
                                         MouseCase{"Tmumm", {kDown, kMove, kUp}},
                                         MouseCase{"TmuCm", {kDown, kMove, kUp}},
                                         // A second press without a release seen: the later press decides.
                                         MouseCase{"TCm", {kDown}},
                                         MouseCase{"CTm", {kDown, kMove}},
                                         // The wheel turns patterns only during a title-bar drag.
                                         MouseCase{"wTwmwuw", {kDown, kWheel, kMove, kWheel, kUp}},
                                         MouseCase{"Cww", {}}),
                         test_names::CaseNamedBy<&MouseCase::events>());

struct KeyCase {
  const char* name;
  LowLevelKey key;
  std::uintptr_t wParam;
  bool pressed;
};

class HookKeyForwarding : public testing::TestWithParam<KeyCase> {};

TEST_P(HookKeyForwarding, CarriesTheCommonKeyAndTheReleaseBit) {
  const KeyCase& c = GetParam();
  const HookPost post = KeyPost(c.key);
  EXPECT_EQ(post.message, kHookKeyMessage);
  EXPECT_EQ(post.wParam, c.wParam);
  const HookKeyEvent decoded = DecodeHookKey(post.wParam, post.lParam);
  EXPECT_EQ(decoded.virtualKey, c.wParam);
  EXPECT_EQ(decoded.pressed, c.pressed);
  EXPECT_EQ(post.lParam < 0, !c.pressed);  // as the dialog tests it: a signed value
  const auto low32 = static_cast<std::uint32_t>(static_cast<std::uintptr_t>(post.lParam));
  EXPECT_EQ((low32 >> 31) != 0, !c.pressed);
  EXPECT_EQ(low32 & 0xFFFFu, 1u);                      // repeat count
  EXPECT_EQ((low32 >> 16) & 0xFFu, c.key.scanCode & 0xFFu);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HookKeyForwarding,
    testing::Values(KeyCase{"LeftShiftDown", {0xA0, 0x2A, false, false, false}, 16, true},
                    KeyCase{"LeftShiftUp", {0xA0, 0x2A, false, false, true}, 16, false},
                    KeyCase{"RightShiftDown", {0xA1, 0x36, true, false, false}, 16, true},
                    KeyCase{"RightShiftUp", {0xA1, 0x36, true, false, true}, 16, false},
                    KeyCase{"PlainShiftFromSendInput", {0x10, 0x2A, false, false, false}, 16, true},
                    KeyCase{"RightControlUp", {0xA3, 0x1D, true, false, true}, 17, false},
                    KeyCase{"AltDownWithAlt", {0xA4, 0x38, false, true, false}, 18, true},
                    KeyCase{"LetterDown", {0x41, 0x1E, false, false, false}, 0x41, true},
                    KeyCase{"LetterUp", {0x41, 0x1E, false, false, true}, 0x41, false}),
    [](const testing::TestParamInfo<KeyCase>& param) { return std::string(param.param.name); });

// The main dialog decodes each message once; what it decodes is what the hook library meant.
TEST(HookMessageDecoding, MouseMessagesCarryTheirKindAndTheEventsScreenPoint) {
  struct Case {
    std::uintptr_t message;
    HookMouseKind kind;
  };
  const Case kinds[] = {{kMouseNonClientLeftDown, HookMouseKind::TitlePress},
                        {kMouseMove, HookMouseKind::DragMove},
                        {kMouseLeftUp, HookMouseKind::ButtonUp}};
  // Monitors left of and above the primary one have negative coordinates.
  const Point points[] = {{0, 0}, {1919, 1079}, {-1280, -1024}, {-1, -1}, {32767, -32768}, {5000, 300}};
  for (const Case& c : kinds) {
    for (const Point& p : points) {
      const std::optional<HookMouseEvent> event = DecodeHookMouse(c.message, PackScreenPoint(p));
      ASSERT_TRUE(event.has_value()) << c.message;
      EXPECT_EQ(event->kind, c.kind) << c.message;
      EXPECT_EQ(event->screen, p) << c.message << " " << p.x << "," << p.y;
    }
  }
  // The wheel's delta comes in the high 16 bits of wParam, signed.
  for (const int delta : {120, -120, -360, 30, 32767, -32768}) {
    const std::optional<HookMouseEvent> wheel = DecodeHookMouse(PackWheel(delta), PackScreenPoint({2500, -20}));
    ASSERT_TRUE(wheel.has_value()) << delta;
    EXPECT_EQ(wheel->kind, HookMouseKind::Wheel);
    EXPECT_EQ(wheel->wheelDelta, delta);
    EXPECT_EQ(wheel->screen, (Point{2500, -20}));
  }
  // Other mouse messages are not the hook library's: nothing to decode.
  for (std::uintptr_t other : {std::uintptr_t{0}, std::uintptr_t{0x201}, std::uintptr_t{0xA2}, ~std::uintptr_t{0}}) {
    EXPECT_FALSE(DecodeHookMouse(other, 0).has_value()) << other;
  }
}

TEST(HookMessageDecoding, AKeyIsReleasedExactlyWhenBit31OfItsLParamIsSet) {
  struct Case {
    std::intptr_t lParam;
    bool pressed;
  };
  const Case cases[] = {
      {0x002A0001, true},
      {0x402A0001, true},  // auto-repeat: the previous state bit is set
      {static_cast<std::intptr_t>(0xC02A0001u), false},  // positive as a 64-bit value
      {static_cast<std::intptr_t>(std::int32_t{-1073479679}), false},  // sign-extended
  };
  for (const Case& c : cases) {
    const HookKeyEvent key = DecodeHookKey(kVirtualKeyShift, c.lParam);
    EXPECT_EQ(key.virtualKey, kVirtualKeyShift);
    EXPECT_EQ(key.pressed, c.pressed) << c.lParam;
  }
  // A parameter too large for a virtual key names none, so it cannot pass for [Shift].
  EXPECT_EQ(DecodeHookKey(std::uintptr_t{0x10010}, 0).virtualKey, 0u);
}

}  // namespace
}  // namespace quadrelle

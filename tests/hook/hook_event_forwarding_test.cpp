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

// Feeds a sequence of raw events and collects what the main dialog is told.
std::vector<std::uintptr_t> MouseMessagesFor(const std::string& events) {
  HookEventForwarder forwarder;
  std::vector<std::uintptr_t> told;
  for (char event : events) {
    std::optional<HookPost> post;
    switch (event) {
      case 'T': post = forwarder.Press(true); break;   // press on a title bar or frame
      case 'C': post = forwarder.Press(false); break;  // press in a client area
      case 'm': post = forwarder.Move(); break;
      case 'u': post = forwarder.Release(); break;
      default: ADD_FAILURE() << event;
    }
    if (post) {
      EXPECT_EQ(post->message, kHookMouseMessage);
      told.push_back(post->wParam);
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

constexpr std::uintptr_t kDown = 161, kMove = 512, kUp = 514;
INSTANTIATE_TEST_SUITE_P(Cases, HookMouseForwarding,
                         testing::Values(MouseCase{"mmm", {}},
                                         MouseCase{"Tmmu", {kDown, kMove, kMove, kUp}},
                                         MouseCase{"Cmmu", {kUp}},
                                         MouseCase{"Tmumm", {kDown, kMove, kUp}},
                                         MouseCase{"TmuCm", {kDown, kMove, kUp}},
                                         // A second press without a release seen: the later press decides.
                                         MouseCase{"TCm", {kDown}},
                                         MouseCase{"CTm", {kDown, kMove}}),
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
  EXPECT_EQ(IsKeyPress(post.lParam), c.pressed);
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

}  // namespace
}  // namespace quadrelle

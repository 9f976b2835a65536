#pragma once

#include <windows.h>

#include "hook/hook_event_forwarding.h"
#include "platform/geometry.h"

// The raw events that the hook procedures queue for the event worker, as thread messages.

namespace quadrelle::win32::hook {

enum RawEvent : UINT {
  kRawPress = WM_APP + 1,    // wParam, lParam: the screen point (RawPointParameters)
  kRawMove = WM_APP + 2,     // the same
  kRawRelease = WM_APP + 3,  // the same
  kRawKey = WM_APP + 4,      // wParam, lParam: what HookKeyMessage carries (KeyPost)
  kRawWheel = WM_APP + 5,    // wParam: the wheel's signed delta; lParam: the point (PackScreenPoint)
};

// A screen point as a raw event's parameters: x in wParam, y in lParam, each whole.
struct RawPointParameters {
  WPARAM wParam;
  LPARAM lParam;
};

inline RawPointParameters ToRawParameters(POINT screen) {
  return RawPointParameters{static_cast<WPARAM>(static_cast<INT_PTR>(screen.x)), static_cast<LPARAM>(screen.y)};
}

inline Point RawPoint(WPARAM wParam, LPARAM lParam) {
  return Point{static_cast<int>(static_cast<INT_PTR>(wParam)), static_cast<int>(lParam)};
}

// The key as the hook procedure sees it.
inline LowLevelKey ToLowLevelKey(const KBDLLHOOKSTRUCT& info) {
  LowLevelKey key;
  key.virtualKey = static_cast<std::uint32_t>(info.vkCode & 0xFFu);
  key.scanCode = static_cast<std::uint32_t>(info.scanCode & 0xFFu);
  key.extended = (info.flags & LLKHF_EXTENDED) != 0;
  key.altDown = (info.flags & LLKHF_ALTDOWN) != 0;
  key.released = (info.flags & LLKHF_UP) != 0;
  return key;
}

}  // namespace quadrelle::win32::hook

#include "platform/win32/win_event_hook.h"

#include <algorithm>
#include <vector>

namespace quadrelle::win32 {

namespace {

struct HookTarget {
  HWINEVENTHOOK hook;
  HWND window;
  UINT message;
  WinEventSink* sink;  // when set, takes the events instead of a message
  WinEventHook::Windows windows;
};

// The window is inside another window (asking does not wait for its program). One question:
// a window already gone has no parent.
bool IsChildWindow(HWND window) {
  const HWND parent = GetAncestor(window, GA_PARENT);
  return parent != nullptr && parent != GetDesktopWindow();
}

// Written and read only on the user-interface thread: out-of-context callbacks run on the
// thread that set the hook.
std::vector<HookTarget>& Targets() {
  static std::vector<HookTarget> targets;
  return targets;
}

void CALLBACK OnWinEvent(HWINEVENTHOOK hook, DWORD event, HWND window, LONG object, LONG child, DWORD /*thread*/,
                         DWORD /*time*/) noexcept {
  if (window == nullptr || object != OBJID_WINDOW || child != CHILDID_SELF) return;
  for (const HookTarget& target : Targets()) {
    if (target.hook == hook) {
      if (target.windows == WinEventHook::Windows::TopLevel && IsChildWindow(window)) return;
      if (target.sink != nullptr) {
        target.sink->OnWinEvent(window, event);
      } else {
        PostMessageW(target.window, target.message, reinterpret_cast<WPARAM>(window), static_cast<LPARAM>(event));
      }
      return;
    }
  }
}

}  // namespace

bool WinEventHook::Start(DWORD firstEvent, DWORD lastEvent, HWND target, UINT message, Windows windows) {
  return Start(firstEvent, lastEvent, target, message, nullptr, windows);
}

bool WinEventHook::Start(DWORD firstEvent, DWORD lastEvent, WinEventSink& sink, Windows windows) {
  return Start(firstEvent, lastEvent, nullptr, 0, &sink, windows);
}

bool WinEventHook::Start(DWORD firstEvent, DWORD lastEvent, HWND target, UINT message, WinEventSink* sink,
                         Windows windows) {
  Stop();
  std::vector<HookTarget>& targets = Targets();
  targets.reserve(targets.size() + 1);  // nothing can throw once the hook exists
  hook_ = SetWinEventHook(firstEvent, lastEvent, nullptr, &OnWinEvent, 0, 0,
                          WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS);
  if (hook_ == nullptr) return false;
  targets.push_back(HookTarget{hook_, target, message, sink, windows});
  return true;
}

void WinEventHook::Stop() {
  if (hook_ == nullptr) return;
  UnhookWinEvent(hook_);
  std::vector<HookTarget>& targets = Targets();
  targets.erase(std::remove_if(targets.begin(), targets.end(), [this](const HookTarget& t) { return t.hook == hook_; }),
                targets.end());
  hook_ = nullptr;
}

}  // namespace quadrelle::win32

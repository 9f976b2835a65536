#include "platform/win32/ui/message_loop.h"

#include <algorithm>

#include "platform/lifecycle_messages.h"
#include "platform/win32/ui/running_handlers.h"

namespace quadrelle::win32 {

void MessageLoop::SetMainWindow(HWND window, MessageFilter* filter) {
  mainWindow_ = window;
  mainFilter_ = filter;
}

void MessageLoop::SetWindowFilter(HWND window, MessageFilter* filter) {
  RemoveWindowFilter(window);
  if (window != nullptr && filter != nullptr) windowFilters_.emplace_back(window, filter);
}

void MessageLoop::RemoveWindowFilter(HWND window) {
  windowFilters_.erase(std::remove_if(windowFilters_.begin(), windowFilters_.end(),
                                      [window](const auto& entry) { return entry.first == window; }),
                       windowFilters_.end());
}

MessageFilter* MessageLoop::FilterOf(HWND window) const {
  for (const auto& entry : windowFilters_) {
    if (entry.first == window) return entry.second;
  }
  return nullptr;
}

bool IsDialogWindow(HWND window) {
  // The dialog class is the predefined atom 32770 (0x8002).
  return window != nullptr && GetClassLongPtrW(window, GCW_ATOM) == 0x8002;
}

bool MessageLoop::PreTranslate(MSG& message) {
  // A filter is one of the program's handlers too: what it asks in a nested loop resumes in it.
  const RunningHandler running;
  HWND root = message.hwnd != nullptr ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
  if (root != nullptr && root != mainWindow_) {
    if (MessageFilter* own = FilterOf(root)) {
      if (own->PreTranslateMessage(message)) return true;
    } else if (IsDialogWindow(root) && IsDialogMessageW(root, &message) != FALSE) {
      return true;
    }
  }
  if (mainFilter_ != nullptr && mainFilter_->PreTranslateMessage(message)) return true;
  return root != nullptr && root == mainWindow_ && IsWindow(root) != FALSE && IsDialogMessageW(root, &message) != FALSE;
}

int MessageLoop::Run() {
  MSG message{};
  for (;;) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == -1) return -1;
    // What the thread's LifecycleGuard drops, in case it could not be installed.
    if (IsForgedPostedMessage(message.message, message.hwnd != nullptr)) continue;
    if (got == 0) return static_cast<int>(message.wParam);
    if (!PreTranslate(message)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    if (observer_ != nullptr) observer_->MessageHandled(message);
  }
}

}  // namespace quadrelle::win32

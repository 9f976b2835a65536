#include "platform/win32/ui/message_loop.h"

#include <algorithm>

namespace quadrelle::win32 {

void MessageLoop::AddFilter(MessageFilter* filter) {
  if (filter != nullptr && std::find(filters_.begin(), filters_.end(), filter) == filters_.end()) {
    filters_.push_back(filter);
  }
}

void MessageLoop::RemoveFilter(MessageFilter* filter) {
  filters_.erase(std::remove(filters_.begin(), filters_.end(), filter), filters_.end());
}

bool IsDialogWindow(HWND window) {
  // The dialog class is the predefined atom 32770 (0x8002).
  return window != nullptr && GetClassLongPtrW(window, GCW_ATOM) == 0x8002;
}

bool MessageLoop::PreTranslate(MSG& message) {
  // A filter may remove itself while it runs: walk a copy.
  const std::vector<MessageFilter*> filters = filters_;
  for (MessageFilter* filter : filters) {
    if (filter->PreTranslateMessage(message)) return true;
  }
  if (message.hwnd == nullptr) return false;
  HWND root = GetAncestor(message.hwnd, GA_ROOT);
  return IsDialogWindow(root) && IsDialogMessageW(root, &message) != FALSE;
}

int MessageLoop::Run() {
  MSG message{};
  for (;;) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == 0) return static_cast<int>(message.wParam);
    if (got == -1) return -1;
    if (PreTranslate(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

}  // namespace quadrelle::win32

#pragma once

#include <windows.h>

#include <vector>

namespace quadrelle::win32 {

// A window that looks at the thread's queued messages before they are dispatched, as the main
// dialog does for [Enter] and [Esc].
class MessageFilter {
 public:
  virtual ~MessageFilter() = default;
  // True when the message is consumed and must not be dispatched.
  virtual bool PreTranslateMessage(MSG& message) = 0;
};

// The user-interface thread's message loop. For every queued message it asks the filters in the
// order they were added, then lets the top-level dialog that the message is aimed at treat its
// dialog keys (IsDialogMessageW, so modeless dialogs get [Tab], [Enter] and [Esc]), and otherwise
// dispatches it.
class MessageLoop {
 public:
  void AddFilter(MessageFilter* filter);
  void RemoveFilter(MessageFilter* filter);

  // Runs until WM_QUIT (whose wParam it returns) or until GetMessageW fails.
  int Run();

  // One message through the filters and the dialog routing; true when it was consumed there.
  bool PreTranslate(MSG& message);

 private:
  std::vector<MessageFilter*> filters_;
};

// True for windows of the system's dialog class "#32770".
bool IsDialogWindow(HWND window);

}  // namespace quadrelle::win32

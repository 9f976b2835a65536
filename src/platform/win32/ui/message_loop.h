#pragma once

#include <windows.h>

#include <utility>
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

// Told of every queued message once the loop has handled it (dispatched, or consumed by a
// filter), for example to learn that the user did something in one of the thread's windows.
class HandledMessageObserver {
 public:
  virtual ~HandledMessageObserver() = default;
  virtual void MessageHandled(const MSG& message) = 0;
};

// The user-interface thread's message loop. A queued message first goes to the top-level
// window it is aimed at: to that window's own filter if it has one, otherwise, for a dialog,
// through IsDialogMessageW (so modeless dialogs get [Tab], [Enter] and [Esc]). What that window
// leaves goes to the main window's filter, which sees the keys of every window of the thread,
// and then, for the main window's own controls, through IsDialogMessageW of the main window.
// Everything else is dispatched.
class MessageLoop {
 public:
  void SetMainWindow(HWND window, MessageFilter* filter);
  // A filter for the messages aimed at a top-level window or its children. It replaces the
  // window's default dialog-key handling: a dialog with a filter treats its keys itself.
  void SetWindowFilter(HWND window, MessageFilter* filter);
  void RemoveWindowFilter(HWND window);
  // One observer at a time; null: none.
  void SetHandledMessageObserver(HandledMessageObserver* observer) { observer_ = observer; }

  // Runs until WM_QUIT of PostQuitMessage (whose wParam it returns) or until GetMessageW fails;
  // forged posted messages (IsForgedPostedMessage) are dropped.
  int Run();

  // One message through the routing above; true when it was consumed there.
  bool PreTranslate(MSG& message);

 private:
  MessageFilter* FilterOf(HWND window) const;

  HWND mainWindow_ = nullptr;
  MessageFilter* mainFilter_ = nullptr;
  std::vector<std::pair<HWND, MessageFilter*>> windowFilters_;
  HandledMessageObserver* observer_ = nullptr;
};

// True for windows of the system's dialog class "#32770".
bool IsDialogWindow(HWND window);

}  // namespace quadrelle::win32

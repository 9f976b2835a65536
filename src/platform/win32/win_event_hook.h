#pragma once

#include <windows.h>

namespace quadrelle::win32 {

// Takes the events of a WinEventHook as they come, inside whatever wait of the thread they come
// in: it may only note them (the work they bring is for later, in a message of its own).
class WinEventSink {
 public:
  virtual void OnWinEvent(HWND window, DWORD event) noexcept = 0;

 protected:
  ~WinEventSink() = default;
};

// One out-of-context WinEvent hook over a range of events of every other process. The system
// calls back on the thread that started it, whenever that thread waits for messages (also in
// the nested loops of menus and dialogs, and while it waits for an answer to a sent message),
// so the callback does no work there: each event about a window itself (not about a part of
// it) is either posted to a window of this thread as a message, handled in its turn like any
// other (the window in wParam, the event in lParam), or handed to a sink that notes it, which
// spares a message and a wake-up of the thread for every event.
//
// Use one per event range a subsystem needs; the hooks of one thread are kept in one table that
// the callback searches.
class WinEventHook {
 public:
  WinEventHook() = default;
  ~WinEventHook() { Stop(); }
  WinEventHook(const WinEventHook&) = delete;
  WinEventHook& operator=(const WinEventHook&) = delete;

  // Which windows' events are posted. The system reports events of the windows inside other
  // windows too (every control a program creates or renames), far more of them than of
  // top-level windows; a window already gone when the event comes counts as top-level.
  enum class Windows { All, TopLevel };

  // False when the system refused the hook (then nothing is posted and the caller relies on
  // whatever else tells it the same). Starting a running hook restarts it.
  bool Start(DWORD firstEvent, DWORD lastEvent, HWND target, UINT message, Windows windows = Windows::All);
  // The same, handing each event to `sink`, which must outlive the hook.
  bool Start(DWORD firstEvent, DWORD lastEvent, WinEventSink& sink, Windows windows = Windows::All);
  void Stop();

 private:
  bool Start(DWORD firstEvent, DWORD lastEvent, HWND target, UINT message, WinEventSink* sink, Windows windows);

  HWINEVENTHOOK hook_ = nullptr;
};

}  // namespace quadrelle::win32

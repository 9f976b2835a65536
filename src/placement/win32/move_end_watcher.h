#pragma once

#include <windows.h>

#include <atomic>
#include <thread>

#include "platform/win32/ui/unique_handles.h"

namespace quadrelle::win32 {

// Watches, on a thread of its own, whether a window's move loop has ended, every millisecond,
// and posts `message` (wParam: the window) to `target` as soon as it has: the fit after a
// release then comes within a millisecond of the loop's end instead of at the next tick of a
// timer, which the system's timer granularity makes 16 ms or more. The thread is started once
// and waits for the next watch between watches, so that a watch begins at once rather than
// after a thread's start, which takes milliseconds on a loaded system. A watch gives up after
// kLongestWatchMilliseconds (the caller's own watch timer covers a loop that ends later). It
// only asks the system about the window's thread, which never waits on the window.
class MoveEndWatcher {
 public:
  MoveEndWatcher(HWND target, UINT message);
  ~MoveEndWatcher();
  MoveEndWatcher(const MoveEndWatcher&) = delete;
  MoveEndWatcher& operator=(const MoveEndWatcher&) = delete;

  // Starts watching the window, in place of a watch still going.
  void Watch(HWND window);
  // Ends the watch, if any, without waiting: a post already decided may still arrive.
  void Stop() { ++watch_; }

  static constexpr DWORD kLongestWatchMilliseconds = 500;

 private:
  void Run();
  void WatchUntilEnded(HWND window, unsigned watch);

  HWND target_;
  UINT message_;
  UniqueHandle wake_;  // set for each new watch and for the end
  std::atomic<HWND> window_{nullptr};
  std::atomic<unsigned> watch_{0};  // which watch is current; a changed number ends a watch
  std::atomic<bool> ending_{false};
  std::thread thread_;
};

}  // namespace quadrelle::win32

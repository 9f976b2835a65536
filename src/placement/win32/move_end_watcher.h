#pragma once

#include <windows.h>

#include <atomic>
#include <thread>

namespace quadrelle::win32 {

// Watches, on a thread of its own, whether a window's move loop has ended, every millisecond,
// and posts `message` (wParam: the window) to `target` as soon as it has: the fit after a
// release then comes within a millisecond of the loop's end instead of at the next tick of a
// timer, which the system's timer granularity makes 16 ms or more. It gives up after
// kLongestWatchMilliseconds (the caller's own watch timer covers a loop that ends later). It
// only asks the system about the window's thread, which never waits on the window.
class MoveEndWatcher {
 public:
  MoveEndWatcher(HWND target, UINT message) : target_(target), message_(message) {}
  ~MoveEndWatcher() { Stop(); }
  MoveEndWatcher(const MoveEndWatcher&) = delete;
  MoveEndWatcher& operator=(const MoveEndWatcher&) = delete;

  // Starts watching the window (a watch still going is stopped first).
  void Watch(HWND window);
  // Stops the watch, if any, and waits for its thread (at most about a millisecond).
  void Stop();

  static constexpr DWORD kLongestWatchMilliseconds = 500;

 private:
  void Run(HWND window);

  HWND target_;
  UINT message_;
  std::atomic<bool> stopping_{false};
  std::thread thread_;
};

}  // namespace quadrelle::win32

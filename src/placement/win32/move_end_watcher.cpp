#include "placement/win32/move_end_watcher.h"

#include <timeapi.h>

#include <system_error>

#include "placement/win32/win32_window_system.h"

namespace quadrelle::win32 {

void MoveEndWatcher::Watch(HWND window) {
  Stop();
  stopping_ = false;
  try {
    thread_ = std::thread([this, window] { Run(window); });
  } catch (const std::system_error&) {
    // No thread: the caller's watch timer still fits the window, only later.
  }
}

void MoveEndWatcher::Stop() {
  stopping_ = true;
  if (thread_.joinable()) thread_.join();
}

void MoveEndWatcher::Run(HWND window) {
  // The system's timer resolution is raised to a millisecond for the few milliseconds the watch
  // lasts, so that Sleep(1) sleeps about that long.
  const bool finer = timeBeginPeriod(1) == TIMERR_NOERROR;
  const ULONGLONG until = GetTickCount64() + kLongestWatchMilliseconds;
  while (!stopping_ && GetTickCount64() < until) {
    if (!IsInMoveLoop(window)) {
      PostMessageW(target_, message_, reinterpret_cast<WPARAM>(window), 0);
      break;
    }
    Sleep(1);
  }
  if (finer) timeEndPeriod(1);
}

}  // namespace quadrelle::win32

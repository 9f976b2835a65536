#include "placement/win32/move_end_watcher.h"

#include <timeapi.h>

#include <system_error>

#include "placement/win32/win32_window_system.h"

namespace quadrelle::win32 {

MoveEndWatcher::MoveEndWatcher(HWND target, UINT message)
    : target_(target), message_(message), wake_(CreateEventW(nullptr, FALSE, FALSE, nullptr)) {
  if (!wake_) return;
  try {
    thread_ = std::thread([this] { Run(); });
  } catch (const std::system_error&) {
    // No thread: the caller's watch timer still fits the window, only later.
  }
}

MoveEndWatcher::~MoveEndWatcher() {
  ending_ = true;
  if (thread_.joinable()) {
    SetEvent(wake_.get());
    thread_.join();
  }
}

void MoveEndWatcher::Watch(HWND window) {
  if (!thread_.joinable()) return;
  // The window before the number: a thread that sees the new number sees the new window.
  window_ = window;
  ++watch_;
  SetEvent(wake_.get());
}

void MoveEndWatcher::Run() {
  unsigned watched = watch_;
  while (WaitForSingleObject(wake_.get(), INFINITE) == WAIT_OBJECT_0 && !ending_) {
    // A wake for the watch just done (set again while it ran) starts no second one.
    const unsigned watch = watch_;
    if (watch == watched) continue;
    watched = watch;
    WatchUntilEnded(window_, watch);
  }
}

void MoveEndWatcher::WatchUntilEnded(HWND window, unsigned watch) {
  // The system's timer resolution is raised to a millisecond for the few milliseconds the watch
  // lasts, so that Sleep(1) sleeps about that long.
  const bool finer = timeBeginPeriod(1) == TIMERR_NOERROR;
  const ULONGLONG until = GetTickCount64() + kLongestWatchMilliseconds;
  while (!ending_ && watch_ == watch && GetTickCount64() < until) {
    if (!IsInMoveLoop(window)) {
      PostMessageW(target_, message_, reinterpret_cast<WPARAM>(window), 0);
      break;
    }
    Sleep(1);
  }
  if (finer) timeEndPeriod(1);
}

}  // namespace quadrelle::win32

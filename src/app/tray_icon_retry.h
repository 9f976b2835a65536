#pragma once

namespace quadrelle {

// The shell's side of adding the tray icon.
class TrayShell {
 public:
  enum class AddResult { Added, TimedOut, Failed };
  virtual ~TrayShell() = default;
  // NIM_ADD; TimedOut when the shell did not answer in time (ERROR_TIMEOUT).
  virtual AddResult Add() = 0;
  // NIM_MODIFY: true when the icon is there after all.
  virtual bool Modify() = 0;
  virtual void Pause(unsigned milliseconds) = 0;
};

constexpr int kTrayAddRetries = 10;
constexpr unsigned kTrayRetryPauseMilliseconds = 200;

// Adds the icon. A shell that times out (as it does at logon) is asked again up to ten times,
// 200 ms apart, each time first checking whether the timed-out request did arrive; any other
// failure gives up at once.
bool AddTrayIconWithRetry(TrayShell& shell);

// Adds the icon again after the shell announced "TaskbarCreated". Windows also announces it when
// the icons were kept (a change of display scaling, a remote-desktop connection); NIM_ADD then
// fails because the icon exists, and the icon still being there counts as success.
bool RestoreTrayIconAfterTaskbarCreated(TrayShell& shell);

}  // namespace quadrelle

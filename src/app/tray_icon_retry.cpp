#include "app/tray_icon_retry.h"

namespace quadrelle {

bool AddTrayIconWithRetry(TrayShell& shell) {
  TrayShell::AddResult result = shell.Add();
  int attempts = 0;
  while (result != TrayShell::AddResult::Added) {
    if (result != TrayShell::AddResult::TimedOut) return false;
    if (shell.Modify()) return true;  // the timed-out request arrived after all
    if (++attempts > kTrayAddRetries) return false;
    shell.Pause(kTrayRetryPauseMilliseconds);
    result = shell.Add();
  }
  return true;
}

bool RestoreTrayIconAfterTaskbarCreated(TrayShell& shell) {
  return AddTrayIconWithRetry(shell) || shell.Modify();
}

}  // namespace quadrelle

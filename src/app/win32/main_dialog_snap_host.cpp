#include "app/win32/main_dialog_snap_host.h"

#include "placement/win32/win32_window_system.h"
#include "resources/message_ids.h"

namespace quadrelle::win32 {

WindowId MainDialogSnapHost::MainDialogWindow() { return ToWindowId(mainDialog_); }

bool MainDialogSnapHost::HasMonitorSelection() {
  // The combo box belongs to this thread: the message is answered at once.
  return monitorCombo_ != nullptr && SendMessageW(monitorCombo_, CB_GETCURSEL, 0, 0) >= 0;
}

std::optional<int> MainDialogSnapHost::DisplayNumberAt(Point screen) {
  MonitorEntry entry;
  if (!monitors_.FindMonitorAt(screen, entry)) return std::nullopt;
  return quadrelle::DisplayNumber(entry);
}

void MainDialogSnapHost::StartSnapTimer() { SetTimer(mainDialog_, kSnapTimerId, kSnapTimerMilliseconds, nullptr); }

void MainDialogSnapHost::StopSnapTimer() { KillTimer(mainDialog_, kSnapTimerId); }

void MainDialogSnapHost::StartReleaseWatch(WindowId window) {
  SetTimer(mainDialog_, kReleaseWatchTimerId, kReleaseWatchMilliseconds, nullptr);
  moveEnd_.Watch(ToHwnd(window));
}

void MainDialogSnapHost::StopReleaseWatch() {
  KillTimer(mainDialog_, kReleaseWatchTimerId);
  moveEnd_.Stop();
}

std::u16string MainDialogSnapHost::AppNameOfWindow(WindowId window) {
  return processNames_.AppNameOfWindow(ToHwnd(window));
}

std::optional<RegisteredPlace> MainDialogSnapHost::FirstRegistrationNamed(const std::u16string& appName) {
  const CGlobalVariable::RegAppList* app = static_cast<const CGlobalVariable&>(registrations_).FindApp(appName);
  if (app == nullptr) return std::nullopt;
  return RegisteredPlace{app->monitor, app->pattern};
}

}  // namespace quadrelle::win32

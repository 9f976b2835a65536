#pragma once

#include <windows.h>

#include "monitors/monitor_list.h"
#include "placement/scanned_windows.h"
#include "placement/snap_host.h"
#include "placement/win32/move_end_watcher.h"
#include "registration/global_variable.h"
#include "registration/win32/process_name_lookup.h"
#include "resources/message_ids.h"
#include "settings/settings_store.h"

namespace quadrelle::win32 {

// The main dialog and the process-wide state as the snapping sees them.
class MainDialogSnapHost final : public SnapHost {
 public:
  MainDialogSnapHost(HWND mainDialog, HWND monitorCombo, const MonitorList& monitors, CGlobalVariable& registrations,
                     const ScannedWindowLists& scannedWindows, ProcessNameLookup& processNames, SettingsStore& settings)
      : mainDialog_(mainDialog),
        monitorCombo_(monitorCombo),
        monitors_(monitors),
        registrations_(registrations),
        scannedWindows_(scannedWindows),
        processNames_(processNames),
        settings_(settings) {}

  WindowId MainDialogWindow() override;
  bool HasMonitorSelection() override;
  std::optional<int> DisplayNumberAt(Point screen) override;
  void StartSnapTimer() override;
  void StopSnapTimer() override;
  void StartReleaseWatch(WindowId window) override;
  void StopReleaseWatch() override;
  void StoreAppliedPattern(int displayNumber, int patternNumber) override {
    settings_.WriteSetPattern(settings_.activeFile, displayNumber, patternNumber);
  }
  bool WasRecordedByLastScan(WindowId window) override { return scannedWindows_.WasRecordedByLastScan(window); }
  std::u16string AppNameOfWindow(WindowId window) override;
  std::optional<RegisteredPlace> FirstRegistrationNamed(const std::u16string& appName) override;

 private:
  HWND mainDialog_;
  HWND monitorCombo_;
  const MonitorList& monitors_;
  CGlobalVariable& registrations_;
  const ScannedWindowLists& scannedWindows_;
  ProcessNameLookup& processNames_;
  SettingsStore& settings_;
  // Tells the end of the released window's move loop within a millisecond, as
  // kWindowMoveEndedMessage; the ReleaseWatchTimer stays the fall-back.
  MoveEndWatcher moveEnd_{mainDialog_, kWindowMoveEndedMessage};
};

}  // namespace quadrelle::win32

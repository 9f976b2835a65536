#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "app/scan_tick.h"
#include "grid/registered_pattern_display.h"
#include "patterns/area_table.h"
#include "placement/paced_browser_addresses.h"
#include "placement/placement_scan.h"
#include "placement/win32/browser_address_worker.h"
#include "placement/win32/win32_window_system.h"
#include "platform/win32/win_event_hook.h"
#include "registration/global_variable.h"
#include "registration/win32/process_name_lookup.h"

namespace quadrelle::win32 {

// The placement scan as the main dialog runs it, on the real desktop, with the processes'
// names, the browsers' addresses and the grid windows' patterns. The system's window events
// (a window created, shown, hidden, renamed or destroyed, the foreground changed) name the
// windows to look at: each is noted as it comes, and one message the dialog posts to itself
// (only when none is on its way yet) hands all noted so far to the scanner and scans at once;
// while a created window is not shown yet, the PlacementFollowUpTimer brings scans soon after.
// The ScanTimer's tick runs one too, while the scanner has work that waits for ticks (the main
// dialog stops the timer otherwise, see ScanTickNeeded). No scan holds the thread longer than
// its deadline: windows left over wait for the next one, after the messages queued meanwhile.
//
// Wine 8 reports only the creation of windows: not their showing, hiding or destruction, not
// their titles, not the foreground; the scanner finds that out and then watches created and
// recorded windows itself, a few at a tick.
class MainDialogPlacementScan final : private WinEventSink {
 public:
  // Time one scan may take before it leaves the remaining windows for the next.
  static constexpr double kScanDeadlineMilliseconds = 3.0;

  struct Parts {
    HWND mainDialog;
    WindowSystem& windows;
    ProcessNameLookup& processNames;
    RegisteredPatternDisplay& patterns;
    const CGlobalVariable& registrations;
    const AreaTable& areaTable;
    ScannedWindowLists& scannedWindows;
    std::vector<std::u16string>& registeredAppNames;
    // While a display change waits for its rebuild nothing is placed (see RunScanTick).
    const DisplayChangeFlags& displayChanges;
    // Where every placed window is remembered, for the hotkeys and the drag out of an area.
    FittedWindows& fittedWindows;
  };
  explicit MainDialogPlacementScan(const Parts& parts);
  MainDialogPlacementScan(const MainDialogPlacementScan&) = delete;
  MainDialogPlacementScan& operator=(const MainDialogPlacementScan&) = delete;

  // ScanTimer. The first tick looks at every top-level window.
  void PlacementScan();
  // kPlacementScanMessage.
  void OnScanMessage();
  // PlacementFollowUpTimer, after the caller killed the one-shot timer.
  void OnFollowUpTimer() { RunScan(); }
  // kBrowserAnswerMessage: a browser's address has arrived.
  void OnBrowserAnswer();
  // Something waits for the ScanTimer's ticks (the first tick looks at every window).
  bool HasPendingWork() const { return !rescanned_ || scanner_.HasPendingWork(); }
  // The user did something in the program: registrations or patterns may have changed.
  void SettingsMayHaveChanged() { scanner_.SettingsMayHaveChanged(); }

 private:
  class ProcessAppNames final : public WindowAppNames {
   public:
    explicit ProcessAppNames(ProcessNameLookup& lookup) : lookup_(lookup) {}
    void StartScan() override { lookup_.StartScan(); }
    std::u16string AppNameOfWindow(WindowId window) override { return lookup_.AppNameOfWindow(ToHwnd(window)); }

   private:
    ProcessNameLookup& lookup_;
  };

  // Read from the window manager: none of these sends the browser a message.
  class BrowserWindows final : public BrowserWindowFacts {
   public:
    std::u16string Title(WindowId window) override;
    WindowId ForegroundWindow() override { return ToWindowId(GetForegroundWindow()); }
    bool Exists(WindowId window) override { return IsWindow(ToHwnd(window)) != FALSE; }
  };

  // Passed once the scan has run for kScanDeadlineMilliseconds.
  class ScanTimeDeadline final : public ScanDeadline {
   public:
    ScanTimeDeadline();
    bool Passed() override;

   private:
    LARGE_INTEGER frequency_{};
    LARGE_INTEGER start_{};
  };

  struct WindowEvent {
    HWND window;
    DWORD event;
  };

  // From the WinEvent hooks, inside any wait of this thread (a scan's too): only noted.
  void OnWinEvent(HWND window, DWORD event) noexcept override;
  // Hands the events noted so far to the scanner.
  void TakeWindowEvents();
  void TakeWindowEvent(const WindowEvent& event);
  void RunScan();
  void RunScan(ScanDeadline& deadline);
  void ScanSoon();

  HWND mainDialog_;
  const DisplayChangeFlags& displayChanges_;
  ProcessAppNames appNames_;
  BrowserWindows browserWindows_;
  BrowserAddressWorker browserReader_;
  PacedBrowserAddresses browserAddresses_;
  PlacementScanner scanner_;
  bool rescanned_ = false;
  bool scanPosted_ = false;
  std::vector<WindowEvent> windowEvents_;  // noted, not yet handed to the scanner
  bool eventsLost_ = false;  // one could not be noted: every window is looked at again
  WinEventHook createdToHidden_;  // created, destroyed, shown, hidden: one range
  WinEventHook renamed_;
  WinEventHook foreground_;
};

}  // namespace quadrelle::win32

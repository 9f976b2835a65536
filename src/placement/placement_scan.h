#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "grid/registered_pattern_display.h"
#include "patterns/area_table.h"
#include "placement/browser_address_source.h"
#include "placement/browser_records.h"
#include "placement/offered_app_names.h"
#include "placement/scan_change_queue.h"
#include "placement/scan_outcomes.h"
#include "placement/fitted_windows.h"
#include "placement/scanned_windows.h"
#include "placement/window_system.h"
#include "placement/window_app_names.h"
#include "placement/window_classifier.h"
#include "platform/window_id.h"
#include "registration/browser_claim.h"
#include "registration/fitted_browser.h"
#include "registration/global_variable.h"
#include "registration/registration_index.h"

namespace quadrelle {

// The automatic placement: moves a window of registered software into its area the first time
// it sees the window. A recorded window is left alone afterwards, so that it stays where the
// user puts it. Windows of the supported browsers are claimed by the address they show and
// placed again when the claim changes.
//
// The scan looks only at windows that changed (ScanChangeQueue); what it learnt about a window
// (WindowClassifier: its application name, or that it cannot be placed) is kept, so that a scan
// with nothing new does no work per window. Only a change of the registrations or of the areas
// makes it decide again about the windows still waiting for an area, from what it kept; the
// registrations are compared only after the program was told they may have changed, and looked
// up through an index, so that a scan costs the same however many there are. A browser window
// is asked for its page again when its title changes, when another window comes to the
// foreground and when addresses arrived, while registrations claim browsers by address. Where
// the system reports no title changes, browser windows are asked for their page at every tick;
// where it reports no foreground changes, the ticks look at the foreground window while windows
// are recorded.
class PlacementScanner {
 public:
  struct Parts {
    WindowSystem& windows;
    WindowAppNames& appNames;
    BrowserAddressSource& browserAddresses;
    RegisteredPatternDisplay& patterns;
    const CGlobalVariable& registrations;
    const AreaTable& areaTable;
    ScannedWindowLists& scannedWindows;
    // Names offered for registration; the scan appends every application it sees.
    std::vector<std::u16string>& registeredAppNames;
  };
  explicit PlacementScanner(const Parts& parts)
      : windows_(parts.windows),
        browserAddresses_(parts.browserAddresses),
        patterns_(parts.patterns),
        registrations_(parts.registrations),
        areaTable_(parts.areaTable),
        scanned_(parts.scannedWindows),
        classifier_(parts.windows, parts.appNames),
        offeredNames_(parts.registeredAppNames) {}

  // From now on every window the scan places is remembered there too (its area, its rectangle,
  // its size before), as the snap and the hotkeys remember theirs.
  void RememberPlacementsIn(FittedWindows& fitted) { fitted_ = &fitted; }

  // Every top-level window, at once: a full rescan and a scan without deadline.
  void PlacementScan();
  // Every top-level window is looked at again by the next scans; windows that are no longer
  // there are forgotten.
  void RescanAll();

  // What the window events report. Windows inside other windows may be named too.
  void WindowCreated(WindowId window) { queue_.Created(window); }
  void WindowShown(WindowId window) { queue_.Shown(window); }
  void WindowHidden(WindowId window);
  void WindowRenamed(WindowId window);
  void WindowDestroyed(WindowId window);
  // Browser addresses asked for earlier have arrived: the next scan decides about the browser
  // windows again.
  void BrowserAnswersArrived() { browsersDue_ = true; }
  // Another window came to the foreground: its registered pattern is shown, and the browser
  // windows are decided about again (a browser activated may show another page).
  void ForegroundChanged() {
    foregroundEvents_.EventArrived();
    foregroundDue_ = true;
    browsersDue_ = true;
  }
  // The registrations or the shown patterns may have been changed (the user did something in
  // the program): the next scan compares them with what it decided with.
  void SettingsMayHaveChanged() { settingsDue_ = true; }

  // One scan: the windows that changed, until the deadline passes, then the decisions that a
  // change of registrations or areas reopened, the browsers' pages and the foreground window's
  // pattern. True when changed windows are left for another scan. A scan started while one
  // runs (a message dispatched while a browser is asked for its address) does nothing.
  bool ScanChanges(ScanDeadline& deadline);
  // Changed windows wait to be looked at.
  bool HasChanges() const { return queue_.HasChanges(); }
  // A window created a moment ago has not been shown yet: scans soon after this one find it
  // shown sooner than the scan timer's next tick.
  bool AwaitsNewWindows() const { return queue_.AwaitsNewWindows(); }

  // The scan timer ticks (every 200 ms): what waits for ticks goes on (ScanChangeQueue::Tick);
  // where no title changes are reported, the browser windows are decided about.
  void Tick(ScanDeadline& deadline);
  // Something waits for the scan timer's ticks: without, the timer need not run until a window
  // event or a message comes.
  bool HasPendingWork() const;

  // Browsers asked for their page at a tick where no title changes are reported.
  static constexpr std::size_t kPolledBrowsersPerTick = 16;

  // One window, looked at afresh, for a scan in progress.
  ScanOutcome ScanWindow(WindowId window);
  // The URL with which the scans recorded the browser window; false when they did not.
  bool LookupFittedBrowser(WindowId window, std::u16string& url) const {
    return browserRecords_.LookupFitted(window, url);
  }
  // Fits the window into area `area` of monitor `displayNumber` (FitIntoArea); false when the
  // area table has no such non-empty area. In registration mode nothing moves and the window
  // counts as placed.
  bool MoveIntoArea(WindowId window, int displayNumber, int area);

  // The recorded browser windows, in the order they were recorded.
  std::vector<FittedIE> PreviousFittedBrowsers() const { return browserRecords_.Fitted(); }
  const EventDetection& ShowEvents() const { return queue_.ShowEvents(); }
  const EventDetection& ForegroundEvents() const { return foregroundEvents_; }

 private:
  // What a scan learnt about a window that can be placed.
  struct KnownWindow {
    std::u16string name;  // application name, after the shell's rules
    ScanOutcome outcome = ScanOutcome::Unregistered;
  };

  ScanOutcome Decide(WindowId window, const std::u16string& name);
  ScanOutcome ApplicationStep(WindowId window, const std::u16string& name);
  ScanOutcome BrowserStep(WindowId window, const std::u16string& name, BrowserFamily family);
  // Names are registered once, so this shows at most one pattern.
  void EnsurePatternsOfApp(const std::u16string& name);
  void ForgetWindow(WindowId window);
  void Record(WindowId window);
  void FitBrowser(WindowId window, const std::u16string& url);
  // Decides again, from what was kept, about windows whose outcome the change may alter.
  void ReopenDecisions(bool registrationsChanged, bool areasChanged);
  void DecideBrowsersAgain();
  // Where no title changes are reported: the next few browsers in turn, at each tick.
  void DecidePolledBrowsersAgain();
  void DecideForegroundAgain(bool always);
  // Forgets windows that are gone, when many may have piled up without destroy events.
  void PruneGoneWindows();
  // Forgets the known windows that are not top-level windows any more; the top-level windows.
  std::vector<WindowId> ForgetGoneWindows();
  bool RegistrationsChanged();
  bool AreasChanged();
  bool BrowsersPolled() const;
  bool AnyRecorded() const;
  bool ClaimNeedsAddress() const { return index_.AnyUrlClaimsByAddress(); }

  WindowSystem& windows_;
  BrowserAddressSource& browserAddresses_;
  RegisteredPatternDisplay& patterns_;
  const CGlobalVariable& registrations_;
  FittedWindows* fitted_ = nullptr;
  const AreaTable& areaTable_;
  ScannedWindowLists& scanned_;
  WindowClassifier classifier_;
  OfferedAppNames offeredNames_;
  ScanChangeQueue queue_;
  BrowserRecords browserRecords_;

  std::unordered_map<WindowId, KnownWindow> known_;
  bool renameEventsSeen_ = false;
  // Whether foreground changes are reported; where they are found missing, the ticks look at the
  // foreground window while windows are recorded.
  EventDetection foregroundEvents_;
  // The browser windows are decided about by the next scan: all of them (addresses arrived, the
  // foreground changed), or the next few in turn (a tick without title-change events).
  bool browsersDue_ = false;
  bool browsersPolled_ = false;
  // The foreground window is decided about by the next scan (its event came), or looked at by it
  // and decided about when it changed (the ticks look where no events come).
  bool foregroundDue_ = false;
  bool foregroundPolled_ = false;
  // The registrations are compared by the next scan; the first scan indexes them.
  bool settingsDue_ = true;
  std::size_t knownAfterPrune_ = 0;
  // Decided about in the scan in progress.
  std::unordered_set<WindowId> decided_;
  WindowId foreground_ = kNoWindow;

  // What the decisions were made with, to tell when to decide again.
  std::vector<CGlobalVariable::RegAppList> appsSeen_;
  std::vector<CGlobalVariable::RegUrlList> urlsSeen_;
  std::vector<MonitorAreas> areasSeen_;
  RegistrationIndex index_;

  bool scanning_ = false;
};

}  // namespace quadrelle

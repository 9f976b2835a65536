#pragma once

#include <deque>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "patterns/area_table.h"
#include "placement/browser_address_source.h"
#include "placement/registered_pattern_display.h"
#include "placement/scan_outcomes.h"
#include "placement/scanned_windows.h"
#include "placement/window_system.h"
#include "placement/window_app_names.h"
#include "platform/window_id.h"
#include "registration/browser_claim.h"
#include "registration/fitted_browser.h"
#include "registration/global_variable.h"

namespace quadrelle {

// Tells a scan when it has used its share of the thread's time; the windows it has not looked
// at yet wait for the next scan.
class ScanDeadline {
 public:
  virtual ~ScanDeadline() = default;
  virtual bool Passed() = 0;
};

// The automatic placement: moves a window of registered software into its area the first time
// it sees the window. A recorded window is left alone afterwards, so that it stays where the
// user puts it. Windows of the supported browsers are claimed by the address they show and
// placed again when the claim changes.
//
// The scan looks only at windows that changed: the system's window events (created, shown,
// hidden, renamed, destroyed) name them, and a full rescan names every top-level window once,
// at start. What it learnt about a window (its application name, or that it cannot be placed)
// is kept, so that a scan with nothing new does no work per window. Only a change of the
// registrations or of the areas makes it decide again about the windows still waiting for an
// area, from what it kept. A browser window is asked for its page again when its title changes,
// when another window comes to the foreground and when addresses arrived, while registrations
// claim browsers by address.
//
// Where the system reports windows being created but not being shown or hidden (Wine), a
// created window is looked at by the following scans until it is shown, then once a second
// with the other hidden windows that could be placed; the recorded windows are checked for
// being hidden at every scan. The first show or hide event ends all that.
// Where it reports no title changes, browser windows are asked for their page at every tick.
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
        appNames_(parts.appNames),
        browserAddresses_(parts.browserAddresses),
        patterns_(parts.patterns),
        registrations_(parts.registrations),
        areaTable_(parts.areaTable),
        scanned_(parts.scannedWindows),
        registeredAppNames_(parts.registeredAppNames) {}

  // Every top-level window, at once: a full rescan and a scan without deadline.
  void PlacementScan();
  // Every top-level window is looked at again by the next scans; windows that are no longer
  // there are forgotten.
  void RescanAll();

  // What the window events report. Windows inside other windows may be named too.
  void WindowCreated(WindowId window);
  void WindowShown(WindowId window);
  void WindowHidden(WindowId window);
  void WindowRenamed(WindowId window);
  void WindowDestroyed(WindowId window);
  // Browser addresses asked for earlier have arrived, or another window came to the foreground
  // (a browser activated may show another page): the next scan decides about the browser
  // windows again.
  void BrowserAnswersArrived() { browsersDue_ = true; }
  void ForegroundChanged() { browsersDue_ = true; }

  // One scan: the windows that changed, until the deadline passes, then the decisions that a
  // change of registrations or areas reopened, the browsers' pages and the foreground window's
  // pattern. True when changed windows are left for another scan. A scan started while one
  // runs (a message dispatched while a browser is asked for its address) does nothing.
  bool ScanChanges(ScanDeadline& deadline);
  // Changed windows wait to be looked at.
  bool HasChanges() const { return !changed_.empty(); }
  // A window created a moment ago has not been shown yet: scans soon after this one find it
  // shown sooner than the scan timer's next tick.
  bool AwaitsNewWindows() const;

  // The scan timer ticks (every 200 ms). Where no show events come, the hidden windows that
  // could be placed are looked at every kHiddenCheckTicks ticks, for being shown; where no
  // title changes are reported, the browser windows are decided about at every tick.
  void Tick();

  // How many scans look at a created window that is not shown yet, and how many of them count
  // as "soon after"; after that it is one of the hidden windows.
  static constexpr int kCreatedWindowScans = 20;
  static constexpr int kSoonScans = 12;
  static constexpr int kHiddenCheckTicks = 5;
  // A browser window created a moment ago is first asked for its page at the second tick after
  // it was shown.
  static constexpr int kNewBrowserTicks = 2;

  // One window, looked at afresh, for a scan in progress.
  ScanOutcome ScanWindow(WindowId window);
  // The URL with which the scans recorded the browser window; false when they did not.
  bool LookupFittedBrowser(WindowId window, std::u16string& url) const;
  // Fits the window into area `area` of monitor `displayNumber` (FitIntoArea); false when the
  // area table has no such non-empty area. In registration mode nothing moves and the window
  // counts as placed.
  bool MoveIntoArea(WindowId window, int displayNumber, int area);

  // The recorded browser windows, in the order they were recorded.
  const std::vector<FittedIE>& PreviousFittedBrowsers() const { return fittedBrowsers_; }

 private:
  // What a scan learnt about a window that can be placed.
  struct KnownWindow {
    std::u16string name;  // application name, after the shell's rules
    ScanOutcome outcome = ScanOutcome::Unregistered;
  };

  ScanOutcome Decide(WindowId window, const std::u16string& name);
  ScanOutcome ApplicationStep(WindowId window, const std::u16string& name);
  ScanOutcome BrowserStep(WindowId window, const std::u16string& name, BrowserFamily family);
  bool ClaimNeedsAddress() const;
  // Names are registered once, so this shows at most one pattern.
  void EnsurePatternsOfApp(const std::u16string& name);
  void NoteAppName(const std::u16string& name);
  // Shows the registered pattern, except in registration mode and for patterns not listed.
  void EnsureRegisteredPattern(int displayNumber, int patternNumber);
  // registeredAppNames_ was changed by others since it was indexed.
  bool OfferedNamesStale() const;
  void IndexOfferedNames();
  void MarkChanged(WindowId window);
  void ForgetWindow(WindowId window);
  void FitBrowser(WindowId window, const std::u16string& url);
  void UnfitBrowser(WindowId window);
  // Decides again, from what was kept, about windows whose outcome the change may alter.
  void ReopenDecisions(bool registrationsChanged, bool areasChanged);
  // Without show and hide events: the recorded windows that were hidden.
  void CheckRecordedVisibility();
  // Forgets windows that are gone, when many may have piled up without destroy events.
  void PruneGoneWindows();
  // Forgets the known windows that are not top-level windows any more; the top-level windows.
  std::vector<WindowId> ForgetGoneWindows();
  bool RegistrationsChanged();
  bool AreasChanged();
  const CGlobalVariable::RegAppList* FindApp(const std::u16string& name);

  WindowSystem& windows_;
  WindowAppNames& appNames_;
  BrowserAddressSource& browserAddresses_;
  RegisteredPatternDisplay& patterns_;
  const CGlobalVariable& registrations_;
  const AreaTable& areaTable_;
  ScannedWindowLists& scanned_;
  std::vector<std::u16string>& registeredAppNames_;

  // Windows to look at, in the order they changed, each once.
  std::deque<WindowId> changedOrder_;
  std::unordered_set<WindowId> changed_;
  std::unordered_map<WindowId, KnownWindow> known_;
  std::unordered_set<WindowId> browsers_;  // the known windows of the supported browsers
  std::unordered_map<WindowId, int> newBrowsers_;  // not asked yet: ticks left
  std::vector<FittedIE> fittedBrowsers_;
  std::unordered_map<WindowId, std::u16string> fittedUrls_;
  // Windows that a scan could not name yet (their process started after its snapshot).
  std::unordered_map<WindowId, int> unnamedAttempts_;
  std::vector<WindowId> retryNextScan_;
  // Created windows not shown yet, with the scans left to look at them.
  std::unordered_map<WindowId, int> created_;
  // Hidden top-level windows that could be placed once shown, while no show event was ever seen.
  std::unordered_set<WindowId> hiddenWatch_;
  int ticksSinceHiddenCheck_ = 0;
  bool visibilityEventsSeen_ = false;
  bool renameEventsSeen_ = false;
  // The browser windows are decided about by the next scan.
  bool browsersDue_ = false;
  std::size_t knownAfterPrune_ = 0;
  // Decided about in the scan in progress.
  std::unordered_set<WindowId> decided_;
  WindowId foreground_ = kNoWindow;

  // What the decisions were made with, to tell when to decide again.
  std::vector<CGlobalVariable::RegAppList> appsSeen_;
  std::vector<CGlobalVariable::RegUrlList> urlsSeen_;
  std::vector<MonitorAreas> areasSeen_;
  std::unordered_map<std::u16string, std::size_t> appIndex_;  // first record of each name
  // The names of registeredAppNames_, as far as it was indexed.
  std::unordered_set<std::u16string> offeredNames_;
  std::size_t offeredCount_ = 0;

  bool scanning_ = false;
};

}  // namespace quadrelle

#include "placement/placement_scan.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "placement/fit_into_area.h"
#include "placement/outcome_names.h"
#include "platform/trace.h"

namespace quadrelle {

namespace {

// Known windows that may be gone without a destroy event, before they are looked for.
constexpr std::size_t kPruneGrowth = 64;

bool SameAreas(const std::vector<MonitorAreas>& a, const std::vector<MonitorAreas>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const MonitorAreas& x, const MonitorAreas& y) {
    return x.displayNumber == y.displayNumber && x.left == y.left && x.top == y.top && x.areas == y.areas;
  });
}

class NoDeadline final : public ScanDeadline {
 public:
  bool Passed() override { return false; }
};

struct ScanInProgress {
  bool& flag;
  explicit ScanInProgress(bool& f) : flag(f) { flag = true; }
  ~ScanInProgress() { flag = false; }
  ScanInProgress(const ScanInProgress&) = delete;
  ScanInProgress& operator=(const ScanInProgress&) = delete;
};

}  // namespace

void PlacementScanner::PlacementScan() {
  if (scanning_) return;
  RescanAll();
  NoDeadline none;
  ScanChanges(none);
}

void PlacementScanner::RescanAll() {
  if (scanning_) return;
  for (const WindowId window : ForgetGoneWindows()) queue_.Mark(window);
}

std::vector<WindowId> PlacementScanner::ForgetGoneWindows() {
  std::vector<WindowId> windows = windows_.TopLevelWindows();
  const std::unordered_set<WindowId> present(windows.begin(), windows.end());
  std::vector<WindowId> gone;
  for (const auto& entry : known_) {
    if (present.count(entry.first) == 0) gone.push_back(entry.first);
  }
  for (const WindowId window : gone) {
    ForgetWindow(window);
    // Its handle may come back for another window, which was never fitted.
    if (fitted_ != nullptr) fitted_->Forget(window);
  }
  knownAfterPrune_ = known_.size();
  return windows;
}

void PlacementScanner::WindowHidden(WindowId window) {
  queue_.Hidden(window);
  if (known_.count(window) != 0) queue_.Mark(window);
}

void PlacementScanner::WindowRenamed(WindowId window) {
  renameEventsSeen_ = true;
  // A browser's title follows its page; other windows are placed by their process alone.
  const auto found = known_.find(window);
  if (found != known_.end() && BrowserFamilyOfApp(found->second.name) != BrowserFamily::None) queue_.Mark(window);
}

void PlacementScanner::WindowDestroyed(WindowId window) {
  queue_.Destroyed(window);
  if (known_.count(window) == 0) {
    queue_.Unmark(window);
    return;
  }
  if (scanning_) {
    queue_.Mark(window);  // the scan in progress may be going through the lists: it finds the window gone
    return;
  }
  queue_.Unmark(window);
  ForgetWindow(window);
  if (fitted_ != nullptr) fitted_->Forget(window);
  scanned_.FinishScan();
}

bool PlacementScanner::BrowsersPolled() const {
  return (!renameEventsSeen_ || browserAddresses_.WaitsToAskAgain()) && browserRecords_.AnyBrowser() &&
         ClaimNeedsAddress();
}

void PlacementScanner::Tick(ScanDeadline& deadline) {
  if (BrowsersPolled()) browsersPolled_ = true;
  foregroundEvents_.Tick();
  // Without foreground events the foreground window is looked at by the ticks.
  if (foregroundEvents_.Missing() && AnyRecorded()) foregroundPolled_ = true;
  queue_.Tick(windows_, deadline);
}

bool PlacementScanner::AnyRecorded() const {
  return scanned_.AnyRecordedByLastScan() || browserRecords_.AnyFitted();
}

bool PlacementScanner::HasPendingWork() const {
  return queue_.HasPendingWork() || settingsDue_ || foregroundDue_ || foregroundPolled_ || BrowsersPolled() ||
         (browsersDue_ && browserRecords_.AnyBrowser()) || foregroundEvents_.Waiting() ||
         (foregroundEvents_.Missing() && AnyRecorded());
}

bool PlacementScanner::ScanChanges(ScanDeadline& deadline) {
  if (scanning_) return HasChanges();
  const bool registrationsChanged = std::exchange(settingsDue_, false) && RegistrationsChanged();
  const bool areasChanged = AreasChanged();
  const bool browsersDue = std::exchange(browsersDue_, false) && browserRecords_.AnyBrowser() && ClaimNeedsAddress();
  const bool browsersPolled =
      std::exchange(browsersPolled_, false) && browserRecords_.AnyBrowser() && ClaimNeedsAddress();
  const bool foregroundDue = std::exchange(foregroundDue_, false);
  const bool foregroundPolled = std::exchange(foregroundPolled_, false);
  if (offeredNames_.Stale()) {
    // The list was built anew (the configuration was loaded again): the running applications
    // are offered again.
    offeredNames_.Reindex();
    for (const auto& entry : known_) offeredNames_.Note(entry.second.name);
  }
  queue_.BeginScan();
  if (!queue_.HasChanges() && !registrationsChanged && !areasChanged && !browsersDue && !browsersPolled &&
      !foregroundDue && !foregroundPolled) {
    return false;
  }
  ScanInProgress inProgress(scanning_);
  decided_.clear();
  const WindowId previousForeground = std::exchange(foreground_, windows_.ForegroundWindow());
  if (!foregroundDue && !foregroundPolled && previousForeground != kNoWindow && foreground_ != previousForeground) {
    foregroundEvents_.SeenWithoutEvent(foreground_);  // unless its event is still on its way
  }

  WindowId window = kNoWindow;
  bool startedNames = false;
  while (queue_.Next(window)) {
    if (!std::exchange(startedNames, true)) classifier_.StartScan();
    TraceDecision("scan", OutcomeName(ScanWindow(window)), window);
    if (deadline.Passed()) break;
  }
  ReopenDecisions(registrationsChanged, areasChanged);
  if (browsersDue) {
    DecideBrowsersAgain();
  } else if (browsersPolled) {
    DecidePolledBrowsersAgain();
  }
  DecideForegroundAgain(registrationsChanged || areasChanged || foreground_ != previousForeground ||
                        foregroundDue);
  PruneGoneWindows();
  scanned_.FinishScan();
  return HasChanges();
}

void PlacementScanner::DecideBrowsersAgain() {
  for (const WindowId window : browserRecords_.Browsers()) {
    const auto found = known_.find(window);
    if (found != known_.end() && decided_.count(window) == 0) {
      TraceDecision("scan browser again", OutcomeName(Decide(window, found->second.name)), window);
    }
  }
}

void PlacementScanner::DecidePolledBrowsersAgain() {
  std::vector<WindowId> turn;
  browserRecords_.TurnBrowsers(kPolledBrowsersPerTick, [&turn](WindowId window) {
    turn.push_back(window);
    return true;
  });
  for (const WindowId window : turn) {
    const auto found = known_.find(window);
    if (found != known_.end() && decided_.count(window) == 0) {
      TraceDecision("scan browser again", OutcomeName(Decide(window, found->second.name)), window);
    }
  }
}

void PlacementScanner::DecideForegroundAgain(bool foregroundMayNeedPattern) {
  // The foreground window's registered pattern is shown while it is in the foreground. (A
  // browser whose claim depends on its page is decided about with the other browsers.)
  if (!foregroundMayNeedPattern) return;
  const auto foreground = known_.find(foreground_);
  if (foreground != known_.end() && decided_.count(foreground_) == 0 &&
      (scanned_.IsRecorded(foreground_) || (browserRecords_.IsFitted(foreground_) && !ClaimNeedsAddress()))) {
    const std::u16string name = foreground->second.name;
    TraceDecision("scan foreground again", OutcomeName(Decide(foreground_, name)), foreground_);
  }
}

ScanOutcome PlacementScanner::ScanWindow(WindowId window) {
  const WindowLook look = classifier_.LookAt(window);
  // A created window that may still be shown is looked at by the next scans.
  const ScanChangeQueue::Arrival arrival = queue_.LookedAt(window, look.placeableStyle, look.visible);
  if (arrival == ScanChangeQueue::Arrival::LeftForFollowUp) {
    ForgetWindow(window);
    return ScanOutcome::NotPlaceable;
  }
  const WindowClassification classified = classifier_.Classify(window, look);
  if (classified.refused) {
    ForgetWindow(window);
    if (*classified.refused == ScanOutcome::NotPlaceable) queue_.SawNotPlaceable(window, look.HiddenButPlaceable());
    if (*classified.refused == ScanOutcome::NoProcess) queue_.NameMissing(window);
    if (look.Placeable()) queue_.SawVisible(window);
    return *classified.refused;
  }
  queue_.SawVisible(window);
  queue_.Named(window);
  const std::u16string& name = classified.appName;
  known_[window].name = name;
  if (BrowserFamilyOfApp(name) != BrowserFamily::None) {
    browserRecords_.AddBrowser(window);
    if (arrival == ScanChangeQueue::Arrival::JustCreated) queue_.NewBrowser(window);
  }
  const ScanOutcome outcome = Decide(window, name);
  offeredNames_.Note(name);
  return outcome;
}

ScanOutcome PlacementScanner::Decide(WindowId window, const std::u16string& name) {
  decided_.insert(window);
  const BrowserFamily family = BrowserFamilyOfApp(name);
  const ScanOutcome outcome =
      family != BrowserFamily::None ? BrowserStep(window, name, family) : ApplicationStep(window, name);
  const auto found = known_.find(window);
  if (found != known_.end()) found->second.outcome = outcome;
  return outcome;
}

ScanOutcome PlacementScanner::ApplicationStep(WindowId window, const std::u16string& name) {
  if (scanned_.IsRecorded(window)) {
    if (foreground_ == window) EnsurePatternsOfApp(name);
    return ScanOutcome::KeptInPlace;
  }
  const CGlobalVariable::RegAppList* found = index_.FindApp(name);
  if (found == nullptr) return ScanOutcome::Unregistered;
  // Copied: showing the pattern runs code of the grid windows before the move.
  const CGlobalVariable::RegAppList registration = *found;
  if (!patterns_.IsPatternListed(registration.pattern)) return ScanOutcome::NoSuchPattern;
  patterns_.EnsureRegisteredPattern(registration.monitor, registration.pattern);
  if (!MoveIntoArea(window, registration.monitor, registration.area)) return ScanOutcome::NoSuchArea;
  Record(window);
  return ScanOutcome::Placed;
}

void PlacementScanner::EnsurePatternsOfApp(const std::u16string& name) {
  if (const CGlobalVariable::RegAppList* found = index_.FindApp(name)) {
    const CGlobalVariable::RegAppList registration = *found;
    patterns_.EnsureRegisteredPattern(registration.monitor, registration.pattern);
  }
}

ScanOutcome PlacementScanner::BrowserStep(WindowId window, const std::u16string& name, BrowserFamily family) {
  std::u16string previous;
  const bool known = browserRecords_.LookupFitted(window, previous);

  // Only URL records that claim by address need the page's address: without them the claim is
  // the same for every page, and the browser is not asked at all.
  std::u16string address;
  if (ClaimNeedsAddress()) {
    // A browser still building its window has no page to tell of yet, and one asked too early
    // is asked again only when its title changes.
    if (queue_.IsNewBrowser(window)) return ScanOutcome::BrowserNotAnswering;
    std::optional<std::u16string> answer = browserAddresses_.BrowserUrlOfWindow(window, family);
    // A browser that does not answer cannot have navigated: it keeps its record unchanged.
    if (!answer) return ScanOutcome::BrowserNotAnswering;
    address = std::move(*answer);
  }

  const std::optional<BrowserClaim> claim = index_.ClaimBrowserWindow(name, address);
  if (!claim) {
    browserRecords_.Unfit(window);
    return ScanOutcome::BrowserUnclaimed;
  }
  if (known && previous == claim->recordedText) {
    if (foreground_ == window) patterns_.EnsureRegisteredPattern(claim->monitor, claim->pattern);
    return ScanOutcome::KeptInPlace;
  }
  if (!patterns_.IsPatternListed(claim->pattern)) {
    browserRecords_.Unfit(window);
    return ScanOutcome::NoSuchPattern;
  }
  patterns_.EnsureRegisteredPattern(claim->monitor, claim->pattern);
  if (!MoveIntoArea(window, claim->monitor, claim->area)) {
    browserRecords_.Unfit(window);
    return ScanOutcome::NoSuchArea;
  }
  FitBrowser(window, claim->recordedText);
  return ScanOutcome::Placed;
}

bool PlacementScanner::MoveIntoArea(WindowId window, int displayNumber, int area) {
  // In registration mode the window only counts as placed when its monitor is there: the
  // monitor may show another pattern than the registered one, whose areas say nothing here.
  if (registrations_.RegistrationDisplayState != RegistrationDisplayState::Off) {
    return areaTable_.Find(displayNumber) != nullptr;
  }
  const std::optional<ScreenArea> screenArea = areaTable_.ScreenAreaOf(displayNumber, area);
  if (!screenArea) return false;
  WindowMove move;
  if (FitIntoArea(windows_, window, *screenArea, move) != FitOutcome::Fitted) return false;
  if (fitted_ != nullptr) fitted_->Note(window, AreaRef{displayNumber, area}, move.from, move.to);
  return true;
}

void PlacementScanner::ForgetWindow(WindowId window) {
  known_.erase(window);
  browserRecords_.Forget(window);
  queue_.Forgotten(window);
  scanned_.Forget(window);
}

void PlacementScanner::Record(WindowId window) {
  scanned_.Record(window);
  queue_.Recorded(window);
}

void PlacementScanner::FitBrowser(WindowId window, const std::u16string& url) {
  browserRecords_.Fit(window, url);
  queue_.Recorded(window);
}

void PlacementScanner::PruneGoneWindows() {
  if (known_.size() >= knownAfterPrune_ + kPruneGrowth) ForgetGoneWindows();
}

void PlacementScanner::ReopenDecisions(bool registrationsChanged, bool areasChanged) {
  if (!registrationsChanged && !areasChanged) return;
  std::vector<std::pair<WindowId, std::u16string>> reopened;
  for (const auto& [window, known] : known_) {
    const bool waitsForArea = known.outcome == ScanOutcome::NoSuchArea || known.outcome == ScanOutcome::NoSuchPattern;
    const bool unclaimed = known.outcome == ScanOutcome::Unregistered || known.outcome == ScanOutcome::BrowserUnclaimed;
    if (decided_.count(window) == 0 && (waitsForArea || (registrationsChanged && unclaimed))) {
      reopened.emplace_back(window, known.name);
    }
  }
  for (const auto& [window, name] : reopened) TraceDecision("scan again", OutcomeName(Decide(window, name)), window);
}

bool PlacementScanner::RegistrationsChanged() {
  if (registrations_.RegisteredApps == appsSeen_ && registrations_.RegisteredUrls == urlsSeen_) return false;
  appsSeen_ = registrations_.RegisteredApps;
  urlsSeen_ = registrations_.RegisteredUrls;
  index_.Rebuild(registrations_);
  return true;
}

bool PlacementScanner::AreasChanged() {
  if (SameAreas(areaTable_.Records(), areasSeen_)) return false;
  areasSeen_ = areaTable_.Records();
  return true;
}

}  // namespace quadrelle

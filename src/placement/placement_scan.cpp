#include "placement/placement_scan.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include "placement/fit_into_area.h"
#include "placement/outcome_names.h"
#include "platform/trace.h"
#include "registration/browser_claim.h"

namespace quadrelle {

namespace {

// Processes whose windows are never placed: control-panel hosts and the like.
constexpr std::u16string_view kRundllName = u"RUNDLL32";
constexpr std::u16string_view kLcdControlName = u"LCDCTRL";
// The shell: only its folder windows and its picture viewer are placed.
constexpr std::u16string_view kShellName = u"EXPLORER";
constexpr std::u16string_view kPictureViewerClass = u"ShImgVw:CPreviewWnd";
constexpr std::u16string_view kPictureViewerName = u"SHIMGVW";
constexpr std::u16string_view kFolderClass = u"CabinetWClass";
constexpr std::u16string_view kExplorerFolderClass = u"ExploreWClass";
// A window whose process the scans cannot name yet is looked at again by this many scans.
constexpr int kUnnamedRetries = 3;
// Known windows that may be gone without a destroy event, before they are looked for.
constexpr std::size_t kPruneGrowth = 64;

bool HasStyles(std::uint32_t style, std::uint32_t wanted) { return (style & wanted) == wanted; }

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
  for (const WindowId window : ForgetGoneWindows()) MarkChanged(window);
}

std::vector<WindowId> PlacementScanner::ForgetGoneWindows() {
  std::vector<WindowId> windows = windows_.TopLevelWindows();
  const std::unordered_set<WindowId> present(windows.begin(), windows.end());
  std::vector<WindowId> gone;
  for (const auto& entry : known_) {
    if (present.count(entry.first) == 0) gone.push_back(entry.first);
  }
  for (const WindowId window : gone) ForgetWindow(window);
  knownAfterPrune_ = known_.size();
  return windows;
}

void PlacementScanner::WindowCreated(WindowId window) {
  // Where show events come, the window's own event tells when it is shown.
  if (!visibilityEventsSeen_) created_.emplace(window, kCreatedWindowScans);
  MarkChanged(window);
}

void PlacementScanner::WindowShown(WindowId window) {
  visibilityEventsSeen_ = true;
  hiddenWatch_.clear();
  created_.erase(window);
  MarkChanged(window);
}

void PlacementScanner::WindowHidden(WindowId window) {
  visibilityEventsSeen_ = true;
  hiddenWatch_.clear();
  if (known_.count(window) != 0) MarkChanged(window);
}

void PlacementScanner::WindowRenamed(WindowId window) {
  renameEventsSeen_ = true;
  // A browser's title follows its page; other windows are placed by their process alone.
  const auto found = known_.find(window);
  if (found != known_.end() && BrowserFamilyOfApp(found->second.name) != BrowserFamily::None) MarkChanged(window);
}

void PlacementScanner::WindowDestroyed(WindowId window) {
  created_.erase(window);
  hiddenWatch_.erase(window);
  if (known_.count(window) == 0) {
    changed_.erase(window);  // its place in changedOrder_ is skipped
    return;
  }
  if (scanning_) {
    MarkChanged(window);  // the scan in progress may be going through the lists: it finds the window gone
    return;
  }
  changed_.erase(window);
  ForgetWindow(window);
  scanned_.FinishScan();
}

bool PlacementScanner::ScanChanges(ScanDeadline& deadline) {
  if (scanning_) return HasChanges();
  const bool registrationsChanged = RegistrationsChanged();
  const bool areasChanged = AreasChanged();
  const bool browsersDue = std::exchange(browsersDue_, false) && !browsers_.empty() && ClaimNeedsAddress();
  const bool anyRecorded = !scanned_.PreviousScannedWindows.empty() || !fittedBrowsers_.empty();
  if (changed_.empty() && retryNextScan_.empty() && created_.empty() &&
      !registrationsChanged && !areasChanged && !browsersDue && !anyRecorded) {
    return false;
  }
  ScanInProgress inProgress(scanning_);
  decided_.clear();
  foreground_ = windows_.ForegroundWindow();
  for (const WindowId window : std::exchange(retryNextScan_, {})) MarkChanged(window);
  for (const auto& entry : created_) MarkChanged(entry.first);
  if (!visibilityEventsSeen_) CheckRecordedVisibility();
  if (OfferedNamesStale()) {
    // The list was built anew (the configuration was loaded again): the running applications
    // are offered again.
    IndexOfferedNames();
    for (const auto& entry : known_) NoteAppName(entry.second.name);
  }

  if (!changed_.empty()) {
    appNames_.StartScan();
    while (!changedOrder_.empty()) {
      const WindowId window = changedOrder_.front();
      changedOrder_.pop_front();
      if (changed_.erase(window) == 0) continue;  // destroyed meanwhile, or already looked at
      TraceDecision("scan", OutcomeName(ScanWindow(window)), window);
      if (deadline.Passed()) break;
    }
  }
  ReopenDecisions(registrationsChanged, areasChanged);
  if (browsersDue) {
    const std::vector<WindowId> browsers(browsers_.begin(), browsers_.end());
    for (const WindowId window : browsers) {
      const auto found = known_.find(window);
      if (found != known_.end() && decided_.count(window) == 0) {
        TraceDecision("scan browser again", OutcomeName(Decide(window, found->second.name)), window);
      }
    }
  }
  // The foreground window's registered pattern is shown while it is in the foreground. (A
  // browser whose claim depends on its page is decided about with the other browsers.)
  const auto foreground = known_.find(foreground_);
  if (foreground != known_.end() && decided_.count(foreground_) == 0 &&
      (scanned_.IsRecorded(foreground_) || (fittedUrls_.count(foreground_) != 0 && !ClaimNeedsAddress()))) {
    const std::u16string name = foreground->second.name;
    TraceDecision("scan foreground again", OutcomeName(Decide(foreground_, name)), foreground_);
  }
  PruneGoneWindows();
  scanned_.FinishScan();
  return HasChanges();
}

bool PlacementScanner::AwaitsNewWindows() const {
  return std::any_of(created_.begin(), created_.end(),
                     [](const auto& entry) { return entry.second > kCreatedWindowScans - kSoonScans; });
}

ScanOutcome PlacementScanner::ScanWindow(WindowId window) {
  const std::uint32_t style = windows_.Style(window);
  const bool placeableStyle = HasStyles(style, kStyleSystemMenu | kStyleSizingFrame);
  const bool visible = placeableStyle && windows_.IsVisible(window);
  const auto created = created_.find(window);
  const bool justCreated = created != created_.end();
  if (justCreated) {
    // A created window that may still be shown is looked at by the next scans.
    if (placeableStyle && !visible && --created->second > 0) {
      ForgetWindow(window);
      return ScanOutcome::NotPlaceable;
    }
    created_.erase(created);
  }
  // Window events also name windows inside other windows; only top-level ones are placed.
  if (!visible || ((style & kStyleChild) != 0 && !windows_.IsTopLevel(window))) {
    ForgetWindow(window);
    if (placeableStyle && !visible && !visibilityEventsSeen_ && (style & kStyleChild) == 0) {
      hiddenWatch_.insert(window);  // no event will tell when it is shown
    } else {
      hiddenWatch_.erase(window);
    }
    return ScanOutcome::NotPlaceable;
  }
  hiddenWatch_.erase(window);
  std::u16string name = appNames_.AppNameOfWindow(window);
  if (name.empty()) {
    ForgetWindow(window);
    // Its process may have started after the names were last listed.
    if (++unnamedAttempts_[window] <= kUnnamedRetries) {
      retryNextScan_.push_back(window);
    } else {
      unnamedAttempts_.erase(window);
    }
    return ScanOutcome::NoProcess;
  }
  unnamedAttempts_.erase(window);
  if (name == kRundllName || name == kLcdControlName) {
    ForgetWindow(window);
    return ScanOutcome::SystemHelper;
  }
  if (name == kShellName) {
    const std::u16string className = windows_.ClassName(window);
    if (className == kPictureViewerClass) {
      name = kPictureViewerName;
    } else if (className != kFolderClass && className != kExplorerFolderClass) {
      ForgetWindow(window);
      return ScanOutcome::ShellWindow;  // the desktop, the task bar and the shell's other windows
    }
  }
  known_[window].name = name;
  if (BrowserFamilyOfApp(name) != BrowserFamily::None) {
    browsers_.insert(window);
    if (justCreated) newBrowsers_.emplace(window, kNewBrowserTicks);
  }
  const ScanOutcome outcome = Decide(window, name);
  NoteAppName(name);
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
  const CGlobalVariable::RegAppList* found = FindApp(name);
  if (found == nullptr) return ScanOutcome::Unregistered;
  // Copied: showing the pattern runs code of the grid windows before the move.
  const CGlobalVariable::RegAppList registration = *found;
  if (!patterns_.IsPatternListed(registration.pattern)) return ScanOutcome::NoSuchPattern;
  EnsureRegisteredPattern(registration.monitor, registration.pattern);
  if (!MoveIntoArea(window, registration.monitor, registration.area)) return ScanOutcome::NoSuchArea;
  scanned_.Record(window);
  return ScanOutcome::Placed;
}

void PlacementScanner::EnsurePatternsOfApp(const std::u16string& name) {
  if (const CGlobalVariable::RegAppList* found = FindApp(name)) {
    const CGlobalVariable::RegAppList registration = *found;
    EnsureRegisteredPattern(registration.monitor, registration.pattern);
  }
}

ScanOutcome PlacementScanner::BrowserStep(WindowId window, const std::u16string& name, BrowserFamily family) {
  std::u16string previous;
  const bool known = LookupFittedBrowser(window, previous);

  // Only URL records that claim by address need the page's address: without them the claim is
  // the same for every page, and the browser is not asked at all.
  std::u16string address;
  if (ClaimNeedsAddress()) {
    // A browser still building its window has no page to tell of yet, and one asked too early
    // is asked again only when its title changes.
    if (newBrowsers_.count(window) != 0) return ScanOutcome::BrowserNotAnswering;
    std::optional<std::u16string> answer = browserAddresses_.BrowserUrlOfWindow(window, family);
    // A browser that does not answer cannot have navigated: it keeps its record unchanged.
    if (!answer) return ScanOutcome::BrowserNotAnswering;
    address = std::move(*answer);
  }

  const std::optional<BrowserClaim> claim = ClaimBrowserWindow(registrations_, name, address);
  if (!claim) {
    UnfitBrowser(window);
    return ScanOutcome::BrowserUnclaimed;
  }
  if (known && previous == claim->recordedText) {
    if (foreground_ == window) EnsureRegisteredPattern(claim->monitor, claim->pattern);
    return ScanOutcome::KeptInPlace;
  }
  if (!patterns_.IsPatternListed(claim->pattern)) {
    UnfitBrowser(window);
    return ScanOutcome::NoSuchPattern;
  }
  EnsureRegisteredPattern(claim->monitor, claim->pattern);
  if (!MoveIntoArea(window, claim->monitor, claim->area)) {
    UnfitBrowser(window);
    return ScanOutcome::NoSuchArea;
  }
  FitBrowser(window, claim->recordedText);
  return ScanOutcome::Placed;
}

bool PlacementScanner::ClaimNeedsAddress() const {
  const auto& urls = registrations_.RegisteredUrls;
  return std::any_of(urls.begin(), urls.end(), [](const CGlobalVariable::RegUrlList& r) { return r.specifyUrl; });
}

bool PlacementScanner::LookupFittedBrowser(WindowId window, std::u16string& url) const {
  const auto found = fittedUrls_.find(window);
  if (found == fittedUrls_.end()) return false;
  url = found->second;
  return true;
}

void PlacementScanner::EnsureRegisteredPattern(int displayNumber, int patternNumber) {
  // Registration mode shows the pattern in which the user picks areas: nothing may switch it.
  if (registrations_.RegistrationDisplayState != RegistrationDisplayState::Off) return;
  if (patterns_.IsPatternListed(patternNumber)) patterns_.EnsureRegisteredPattern(displayNumber, patternNumber);
}

bool PlacementScanner::MoveIntoArea(WindowId window, int displayNumber, int area) {
  // In registration mode the window only counts as placed when its monitor is there: the
  // monitor may show another pattern than the registered one, whose areas say nothing here.
  if (registrations_.RegistrationDisplayState != RegistrationDisplayState::Off) {
    return areaTable_.Find(displayNumber) != nullptr;
  }
  return FitIntoArea(windows_, window, areaTable_, displayNumber, area) == FitOutcome::Fitted;
}

void PlacementScanner::NoteAppName(const std::u16string& name) {
  if (OfferedNamesStale()) IndexOfferedNames();
  if (!offeredNames_.insert(name).second) return;
  registeredAppNames_.push_back(name);
  offeredCount_ = registeredAppNames_.size();
}

bool PlacementScanner::OfferedNamesStale() const {
  return offeredCount_ != registeredAppNames_.size() ||
         (offeredCount_ > 0 && offeredNames_.count(registeredAppNames_.back()) == 0);
}

void PlacementScanner::IndexOfferedNames() {
  offeredNames_.clear();
  offeredNames_.insert(registeredAppNames_.begin(), registeredAppNames_.end());
  offeredCount_ = registeredAppNames_.size();
}

void PlacementScanner::MarkChanged(WindowId window) {
  if (changed_.insert(window).second) changedOrder_.push_back(window);
}

void PlacementScanner::ForgetWindow(WindowId window) {
  known_.erase(window);
  browsers_.erase(window);
  newBrowsers_.erase(window);
  scanned_.Forget(window);
  UnfitBrowser(window);
}

void PlacementScanner::FitBrowser(WindowId window, const std::u16string& url) {
  const auto inserted = fittedUrls_.insert_or_assign(window, url);
  if (inserted.second) {
    fittedBrowsers_.push_back(FittedIE{window, url});
    return;
  }
  for (FittedIE& fitted : fittedBrowsers_) {
    if (fitted.hwnd == window) fitted.url = url;
  }
}

void PlacementScanner::UnfitBrowser(WindowId window) {
  if (fittedUrls_.erase(window) == 0) return;
  fittedBrowsers_.erase(std::remove_if(fittedBrowsers_.begin(), fittedBrowsers_.end(),
                                       [window](const FittedIE& fitted) { return fitted.hwnd == window; }),
                        fittedBrowsers_.end());
}

void PlacementScanner::CheckRecordedVisibility() {
  std::vector<WindowId> recorded = scanned_.ScannedWindows;
  for (const FittedIE& fitted : fittedBrowsers_) recorded.push_back(fitted.hwnd);
  for (const WindowId window : recorded) {
    if (!windows_.IsVisible(window)) MarkChanged(window);  // forgotten, and watched, when looked at
  }
}

void PlacementScanner::Tick() {
  if (!renameEventsSeen_ || browserAddresses_.WaitsToAskAgain()) browsersDue_ = true;
  for (auto it = newBrowsers_.begin(); it != newBrowsers_.end();) {
    if (--it->second > 0) {
      ++it;
      continue;
    }
    MarkChanged(it->first);  // asked for its page by this tick's scan
    it = newBrowsers_.erase(it);
  }
  if (visibilityEventsSeen_ || hiddenWatch_.empty() || ++ticksSinceHiddenCheck_ < kHiddenCheckTicks) return;
  ticksSinceHiddenCheck_ = 0;
  std::vector<WindowId> gone;
  for (const WindowId window : hiddenWatch_) {
    if (windows_.IsVisible(window)) {
      MarkChanged(window);  // shown: a new window for the scan
    } else if (windows_.Style(window) == 0) {
      gone.push_back(window);
    }
  }
  for (const WindowId window : gone) hiddenWatch_.erase(window);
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
  appIndex_.clear();
  for (std::size_t i = 0; i < appsSeen_.size(); ++i) appIndex_.emplace(appsSeen_[i].name, i);  // the first wins
  return true;
}

bool PlacementScanner::AreasChanged() {
  if (SameAreas(areaTable_.Records(), areasSeen_)) return false;
  areasSeen_ = areaTable_.Records();
  return true;
}

const CGlobalVariable::RegAppList* PlacementScanner::FindApp(const std::u16string& name) {
  // Indexed when the scan began; a registration added since is found by the next scan, which
  // decides again about the unregistered windows.
  const auto found = appIndex_.find(name);
  if (found == appIndex_.end()) return nullptr;
  const auto& apps = registrations_.RegisteredApps;
  if (found->second < apps.size() && apps[found->second].name == name) return &apps[found->second];
  return registrations_.FindApp(name);
}

}  // namespace quadrelle

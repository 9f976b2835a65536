#pragma once

#include <cstddef>
#include <deque>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "placement/window_system.h"
#include "placement/event_detection.h"
#include "placement/window_rota.h"
#include "platform/window_id.h"

namespace quadrelle {

// Tells a scan when it has used its share of the thread's time; the windows it has not looked
// at yet wait for the next scan.
class ScanDeadline {
 public:
  virtual ~ScanDeadline() = default;
  virtual bool Passed() = 0;
};

// Which windows the placement scan looks at next, each once, in the order they changed: the
// windows the system's events name, and the windows the scan itself must look at again where
// the system leaves something unreported.
//
// Where show and hide events are not known to come, a created window is looked at by the
// following scans until it is shown. Where they are found not to come at all, the scan timer's
// ticks look, a few windows a tick and within the scan's deadline, at the hidden windows that
// could be placed (for being shown) and at the recorded windows (for being hidden), so that a
// tick costs the same whatever the number of windows. Where they come, a tick touches no window.
class ScanChangeQueue {
 public:
  // What the system's window events report.
  void Created(WindowId window);
  void Shown(WindowId window);
  void Hidden(WindowId window);
  void Destroyed(WindowId window);

  // The window is looked at by the next scan.
  void Mark(WindowId window) {
    if (changed_.insert(window).second) order_.push_back(window);
  }
  void Unmark(WindowId window) { changed_.erase(window); }  // its place in order_ is skipped
  bool HasChanges() const { return !changed_.empty(); }
  // The next window to look at; false when none is left.
  bool Next(WindowId& window);

  // A scan begins: the windows to try again and the created windows not shown yet join the
  // changes.
  void BeginScan();

  // What a scan found out about a window it looked at. A created window that could still be
  // shown is left for the following scans.
  enum class Arrival { Earlier, LeftForFollowUp, JustCreated };
  Arrival LookedAt(WindowId window, bool placeableStyle, bool visible);
  // Hidden (or not a top-level window): where shown events do not come, a hidden window that
  // could be placed is watched for being shown.
  void SawNotPlaceable(WindowId window, bool hiddenButPlaceable);
  void SawVisible(WindowId window) { hiddenWatch_.Remove(window); }
  // Its process could not be named yet: looked at again by a few scans.
  void NameMissing(WindowId window);
  void Named(WindowId window) { unnamedAttempts_.erase(window); }
  // A browser window just created: asked for its page only after a few ticks.
  void NewBrowser(WindowId window) { newBrowsers_.emplace(window, kNewBrowserTicks); }
  bool IsNewBrowser(WindowId window) const { return newBrowsers_.count(window) != 0; }
  // The window was recorded (placed): where hide events do not come, it is watched for being
  // hidden. Forgotten: nothing about it is kept.
  void Recorded(WindowId window);
  void Forgotten(WindowId window);

  // A created window not shown yet: scans soon after this one find it shown sooner than the scan
  // timer's next tick.
  bool AwaitsNewWindows() const;
  // The scan timer ticks: the browser windows whose wait ran out, and, where show and hide
  // events are found missing, a few watched windows, looked at within the deadline.
  void Tick(WindowSystem& windows, ScanDeadline& deadline);
  // Something waits for scans or ticks to come.
  bool HasPendingWork() const;

  const EventDetection& ShowEvents() const { return showEvents_; }

  // How many scans look at a created window that is not shown yet, and how many of them count
  // as "soon after"; after that it is one of the hidden windows.
  static constexpr int kCreatedWindowScans = 20;
  static constexpr int kSoonScans = 12;
  // A browser window created a moment ago is first asked for its page at the second tick after
  // it was shown.
  static constexpr int kNewBrowserTicks = 2;
  // Where show and hide events are missing: watched windows looked at per tick, of each kind.
  static constexpr std::size_t kWatchedPerTick = 16;

 private:
  void EventsArrived();

  std::deque<WindowId> order_;
  std::unordered_set<WindowId> changed_;
  // Created windows not shown yet, with the scans left to look at them.
  std::unordered_map<WindowId, int> created_;
  // Windows that a scan could not name yet (their process started after its snapshot).
  std::unordered_map<WindowId, int> unnamedAttempts_;
  std::vector<WindowId> retryNextScan_;
  std::unordered_map<WindowId, int> newBrowsers_;  // not asked yet: ticks left
  EventDetection showEvents_;
  // While show and hide events are not known to come: hidden windows that could be placed once
  // shown, and recorded windows that may be hidden.
  WindowRota hiddenWatch_;
  WindowRota recordedWatch_;
};

}  // namespace quadrelle

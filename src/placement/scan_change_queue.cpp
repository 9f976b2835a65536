#include "placement/scan_change_queue.h"

#include <algorithm>
#include <utility>

namespace quadrelle {

namespace {

// A window whose process the scans cannot name yet is looked at again by this many scans.
constexpr int kUnnamedRetries = 3;

}  // namespace

void ScanChangeQueue::EventsArrived() {
  hiddenWatch_.Clear();
  recordedWatch_.Clear();
}

void ScanChangeQueue::Created(WindowId window) {
  // Where show events come, the window's own event tells when it is shown.
  if (!showEvents_.Delivered()) created_.emplace(window, kCreatedWindowScans);
  Mark(window);
}

void ScanChangeQueue::Shown(WindowId window) {
  showEvents_.EventArrivedFor(window);
  EventsArrived();
  created_.erase(window);
  Mark(window);
}

void ScanChangeQueue::Hidden(WindowId /*window*/) {
  showEvents_.EventArrived();
  EventsArrived();
}

void ScanChangeQueue::Destroyed(WindowId window) {
  created_.erase(window);
  hiddenWatch_.Remove(window);
}

bool ScanChangeQueue::Next(WindowId& window) {
  while (!order_.empty()) {
    window = order_.front();
    order_.pop_front();
    if (changed_.erase(window) != 0) return true;  // else destroyed meanwhile, or already looked at
  }
  return false;
}

void ScanChangeQueue::BeginScan() {
  for (const WindowId window : std::exchange(retryNextScan_, {})) Mark(window);
  for (const auto& entry : created_) Mark(entry.first);
}

ScanChangeQueue::Arrival ScanChangeQueue::LookedAt(WindowId window, bool placeableStyle, bool visible) {
  const auto created = created_.find(window);
  if (created == created_.end()) return Arrival::Earlier;
  if (placeableStyle && !visible && --created->second > 0) return Arrival::LeftForFollowUp;
  created_.erase(created);
  if (visible) showEvents_.SeenWithoutEvent(window);
  return Arrival::JustCreated;
}

void ScanChangeQueue::SawNotPlaceable(WindowId window, bool hiddenButPlaceable) {
  recordedWatch_.Remove(window);
  if (hiddenButPlaceable && !showEvents_.Delivered()) {
    hiddenWatch_.Add(window);  // no event may tell when it is shown
  } else {
    hiddenWatch_.Remove(window);
  }
}

void ScanChangeQueue::NameMissing(WindowId window) {
  // Its process may have started after the names were last listed.
  if (++unnamedAttempts_[window] <= kUnnamedRetries) {
    retryNextScan_.push_back(window);
  } else {
    unnamedAttempts_.erase(window);
  }
}

void ScanChangeQueue::Recorded(WindowId window) {
  if (!showEvents_.Delivered()) recordedWatch_.Add(window);
}

void ScanChangeQueue::Forgotten(WindowId window) {
  newBrowsers_.erase(window);
  recordedWatch_.Remove(window);
}

bool ScanChangeQueue::AwaitsNewWindows() const {
  return std::any_of(created_.begin(), created_.end(),
                     [](const auto& entry) { return entry.second > kCreatedWindowScans - kSoonScans; });
}

void ScanChangeQueue::Tick(WindowSystem& windows, ScanDeadline& deadline) {
  for (auto it = newBrowsers_.begin(); it != newBrowsers_.end();) {
    if (--it->second > 0) {
      ++it;
      continue;
    }
    Mark(it->first);  // asked for its page by this tick's scan
    it = newBrowsers_.erase(it);
  }
  showEvents_.Tick();
  if (!showEvents_.Missing()) return;
  hiddenWatch_.Turn(kWatchedPerTick, [&](WindowId window) {
    if (windows.IsVisible(window)) {
      Mark(window);  // shown: a new window for the scan
    } else if (windows.Style(window) == 0) {
      hiddenWatch_.Remove(window);  // gone
    }
    return !deadline.Passed();
  });
  recordedWatch_.Turn(kWatchedPerTick, [&](WindowId window) {
    if (!windows.IsVisible(window)) Mark(window);  // forgotten, and watched, when looked at
    return !deadline.Passed();
  });
}

bool ScanChangeQueue::HasPendingWork() const {
  return HasChanges() || !created_.empty() || !retryNextScan_.empty() || !newBrowsers_.empty() ||
         showEvents_.Waiting() || (showEvents_.Missing() && (!hiddenWatch_.Empty() || !recordedWatch_.Empty()));
}

}  // namespace quadrelle

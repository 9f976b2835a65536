#pragma once

#include <iterator>
#include <list>
#include <unordered_map>
#include <vector>

#include "platform/window_id.h"

namespace quadrelle {

// The windows of ordinary applications that the placement scan recorded (placed, or seen in
// registration mode) and that are still open and visible, in the order they were recorded.
// The scan keeps them; the snapping asks whether a dragged window was placed for a
// registration.
//
// Recording and forgetting a window take constant time, and finishing a scan takes time in
// proportion to what it changed, so that closing many placed windows stays linear.
class ScannedWindowLists {
 public:
  ScannedWindowLists() = default;
  // The index points into the list: a copy would point into the original.
  ScannedWindowLists(const ScannedWindowLists&) = delete;
  ScannedWindowLists& operator=(const ScannedWindowLists&) = delete;
  ScannedWindowLists(ScannedWindowLists&&) = default;
  ScannedWindowLists& operator=(ScannedWindowLists&&) = default;

  bool WasRecordedByLastScan(WindowId window) const {
    const auto found = index_.find(window);
    return found != index_.end() && found->second->previous;
  }
  // Recorded as of the scan in progress.
  bool IsRecorded(WindowId window) const {
    const auto found = index_.find(window);
    return found != index_.end() && found->second->current;
  }
  bool AnyRecordedByLastScan() const { return previousCount_ != 0; }

  // The scan in progress records the window (once).
  void Record(WindowId window) {
    const auto found = index_.find(window);
    if (found == index_.end()) {
      entries_.push_back(Entry{window, true, false});
      index_.emplace(window, std::prev(entries_.end()));
      touched_.push_back(window);
      return;
    }
    if (found->second->current) return;
    found->second->current = true;
    touched_.push_back(window);
  }
  void Forget(WindowId window) {
    const auto found = index_.find(window);
    if (found == index_.end() || !found->second->current) return;
    found->second->current = false;
    touched_.push_back(window);
  }
  // The scan in progress is complete: what it recorded becomes the last scan's.
  void FinishScan() {
    for (const WindowId window : touched_) {
      const auto found = index_.find(window);
      if (found == index_.end()) continue;  // touched twice, already gone
      Entry& entry = *found->second;
      if (entry.previous != entry.current) previousCount_ += entry.current ? 1 : -1;
      entry.previous = entry.current;
      if (!entry.current) {
        entries_.erase(found->second);
        index_.erase(found);
      }
    }
    touched_.clear();
  }

  // In the order they were recorded: as of the scan in progress, and as of the last complete
  // scan; the two differ only while a scan runs.
  std::vector<WindowId> ScannedWindows() const { return Listed(&Entry::current); }
  std::vector<WindowId> PreviousScannedWindows() const { return Listed(&Entry::previous); }

 private:
  struct Entry {
    WindowId window;
    bool current;   // recorded as of the scan in progress
    bool previous;  // recorded as of the last complete scan
  };
  std::vector<WindowId> Listed(bool Entry::*which) const {
    std::vector<WindowId> listed;
    for (const Entry& entry : entries_) {
      if (entry.*which) listed.push_back(entry.window);
    }
    return listed;
  }

  std::list<Entry> entries_;
  std::unordered_map<WindowId, std::list<Entry>::iterator> index_;
  // Changed by the scan in progress (a window may be listed more than once).
  std::vector<WindowId> touched_;
  std::size_t previousCount_ = 0;
};

}  // namespace quadrelle

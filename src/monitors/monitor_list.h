#pragma once

#include <cstddef>
#include <vector>

#include "monitors/monitor_entry.h"
#include "monitors/monitor_identity.h"
#include "platform/geometry.h"

namespace quadrelle {

// The monitors of the last enumeration, in the order the source reported them. Rebuilt from
// scratch by every EnumerateMonitors; its owner keeps it for the life of the process.
class MonitorList {
 public:
  void Clear() { entries_.clear(); }
  void Append(const MonitorEntry& entry) { entries_.push_back(entry); }
  // Gives every entry of a display that `targets` name its identity and friendly name; the
  // entries of other displays keep empty ones.
  void Describe(const std::vector<DisplayTarget>& targets);

  size_t Size() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }
  const MonitorEntry& operator[](size_t index) const { return entries_[index]; }
  const std::vector<MonitorEntry>& Entries() const { return entries_; }

  // True when some left edge occurs at least twice and some top edge occurs at least twice (not
  // necessarily on the same monitors): an answer with monitors stacked on one another, or a
  // 2 x 2 arrangement, which the monitor-information library is not trusted with.
  bool HasDuplicatePositions() const;

  // Copies the first monitor whose rectangle holds the point (left and top edges inclusive,
  // right and bottom exclusive) into `entry`; false, with `entry` untouched, when none does.
  bool FindMonitorAt(Point point, MonitorEntry& entry) const;

 private:
  std::vector<MonitorEntry> entries_;
};

// Whether the point lies in the monitor's rectangle; computed in 64 bits, so an entry whose
// left + width passes the int range cannot overflow, and negative sizes hold no point.
bool MonitorContains(const MonitorEntry& monitor, Point point);

}  // namespace quadrelle

#include "monitors/monitor_list.h"

#include <algorithm>
#include <utility>

namespace quadrelle {
namespace {

bool HasRepeatedValue(std::vector<int> values) {
  std::sort(values.begin(), values.end());
  return std::adjacent_find(values.begin(), values.end()) != values.end();
}

}  // namespace

bool MonitorList::HasDuplicatePositions() const {
  std::vector<int> lefts;
  std::vector<int> tops;
  lefts.reserve(entries_.size());
  tops.reserve(entries_.size());
  for (const MonitorEntry& entry : entries_) {
    lefts.push_back(entry.left);
    tops.push_back(entry.top);
  }
  return HasRepeatedValue(std::move(lefts)) && HasRepeatedValue(std::move(tops));
}

bool MonitorList::FindMonitorAt(Point point, MonitorEntry& entry) const {
  for (const MonitorEntry& candidate : entries_) {
    if (MonitorContains(candidate, point)) {
      entry = candidate;
      return true;
    }
  }
  return false;
}

bool MonitorContains(const MonitorEntry& monitor, Point point) {
  const long long x = point.x;
  const long long y = point.y;
  const long long left = monitor.left;
  const long long top = monitor.top;
  return x >= left && x < left + monitor.width && y >= top && y < top + monitor.height;
}

}  // namespace quadrelle

#include "monitors/monitor_list.h"

#include <algorithm>
#include <utility>

namespace quadrelle {
namespace {

bool HasRepeatedValue(std::vector<int> values) {
  std::sort(values.begin(), values.end());
  return std::adjacent_find(values.begin(), values.end()) != values.end();
}

bool SameDeviceName(const std::string& entryName, const std::u16string& targetName) {
  if (entryName.size() != targetName.size()) return false;
  for (size_t i = 0; i < entryName.size(); ++i) {
    const char16_t a = static_cast<unsigned char>(entryName[i]);
    const char16_t b = targetName[i];
    const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; };
    if (lower(a) != lower(b)) return false;
  }
  return true;
}

}  // namespace

void MonitorList::Describe(const std::vector<DisplayTarget>& targets) {
  const std::vector<MonitorDescription> descriptions = DescribeMonitors(targets);
  for (MonitorEntry& entry : entries_) {
    entry.identity.clear();
    entry.friendlyName.clear();
    for (size_t i = 0; i < targets.size(); ++i) {
      if (!SameDeviceName(entry.deviceName, targets[i].deviceName)) continue;
      entry.identity = descriptions[i].identity;
      entry.friendlyName = descriptions[i].friendlyName;
      break;
    }
  }
}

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

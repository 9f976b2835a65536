#include "support/fake_monitor_sources.h"

#include <algorithm>
#include <cstring>

namespace quadrelle::testing {
namespace {

void PutInt32(MonitorInfoRecord& record, size_t offset, int value) {
  const auto bits = static_cast<std::uint32_t>(value);
  for (size_t i = 0; i < 4; ++i) record.bytes[offset + i] = static_cast<unsigned char>((bits >> (8 * i)) & 0xFF);
}

// Leaves room for the terminating zero before the end of the record.
void PutText(MonitorInfoRecord& record, size_t offset, const std::string& text) {
  const size_t room = record.bytes.size() - offset - 1;
  std::memcpy(record.bytes.data() + offset, text.data(), std::min(text.size(), room));
}

}  // namespace

bool FakeSystemMonitorSource::EnumerateDisplayMonitors(const MonitorReport& report) {
  ++listingCalls;
  monitorsReported = 0;
  for (const std::optional<SystemMonitorInfo>& monitor : monitors) {
    ++monitorsReported;
    if (!report(monitor ? &*monitor : nullptr)) break;
  }
  return listingSucceeds;
}

void FakeSystemMonitorSource::AddMonitor(int left, int top, int width, int height, const std::u16string& deviceName) {
  SystemMonitorInfo info;
  info.monitor = Rect{left, top, left + width, top + height};
  info.workArea = info.monitor;
  info.isPrimary = monitors.empty();
  info.deviceName = deviceName;
  monitors.emplace_back(info);
}

std::int32_t FakeMonitorInfoLibrary::FindMonitors(std::int32_t& count) {
  ++findCalls;
  if (findStatus < 0) return findStatus;
  count = reportedCount ? *reportedCount : static_cast<std::int32_t>(records.size());
  return findStatus;
}

std::int32_t FakeMonitorInfoLibrary::GetMonitorInfo(std::int32_t index, MonitorInfoRecord& record) {
  askedIndices.push_back(index);
  if ((failingIndex && *failingIndex == index) || index < 0 || static_cast<size_t>(index) >= records.size()) return -1;
  record = records[static_cast<size_t>(index)];
  return 0;
}

void FakeMonitorInfoLibrary::AddMonitor(int left, int top, int width, int height, const std::string& deviceName,
                                        const std::string& modelName) {
  records.push_back(MakeMonitorInfoRecord(left, top, width, height, deviceName, modelName));
}

MonitorInfoRecord MakeMonitorInfoRecord(int left, int top, int width, int height, const std::string& deviceName,
                                        const std::string& modelName) {
  MonitorInfoRecord record;
  PutText(record, MonitorInfoRecord::kModelNameOffset,
          modelName.substr(0, MonitorInfoRecord::kLeftOffset - MonitorInfoRecord::kModelNameOffset - 1));
  PutInt32(record, MonitorInfoRecord::kLeftOffset, left);
  PutInt32(record, MonitorInfoRecord::kTopOffset, top);
  PutInt32(record, MonitorInfoRecord::kWidthOffset, width);
  PutInt32(record, MonitorInfoRecord::kHeightOffset, height);
  PutText(record, MonitorInfoRecord::kDeviceNameOffset, deviceName);
  return record;
}

}  // namespace quadrelle::testing

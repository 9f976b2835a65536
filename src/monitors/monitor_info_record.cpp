#include "monitors/monitor_info_library.h"

#include <cstring>

namespace quadrelle {
namespace {

std::string TextAt(const MonitorInfoRecord& record, size_t offset) {
  const unsigned char* begin = record.bytes.data() + offset;
  const unsigned char* end = record.bytes.data() + record.bytes.size();
  const auto* terminator = static_cast<const unsigned char*>(std::memchr(begin, 0, static_cast<size_t>(end - begin)));
  return std::string(reinterpret_cast<const char*>(begin), reinterpret_cast<const char*>(terminator ? terminator : end));
}

std::int32_t Int32At(const MonitorInfoRecord& record, size_t offset) {
  std::uint32_t bits = 0;
  for (size_t i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(record.bytes[offset + i]) << (8 * i);
  std::int32_t value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

}  // namespace

MonitorEntry MonitorEntryFromInfoRecord(const MonitorInfoRecord& record) {
  MonitorEntry entry;
  entry.modelName = TextAt(record, MonitorInfoRecord::kModelNameOffset);
  entry.left = Int32At(record, MonitorInfoRecord::kLeftOffset);
  entry.top = Int32At(record, MonitorInfoRecord::kTopOffset);
  entry.width = Int32At(record, MonitorInfoRecord::kWidthOffset);
  entry.height = Int32At(record, MonitorInfoRecord::kHeightOffset);
  entry.deviceName = TextAt(record, MonitorInfoRecord::kDeviceNameOffset);
  return entry;
}

}  // namespace quadrelle

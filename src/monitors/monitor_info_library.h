#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "monitors/monitor_entry.h"

namespace quadrelle {

// The buffer the monitor-information library fills for one monitor. Only the fields read by
// MonitorEntryFromInfoRecord matter; the rest of the record belongs to the library.
struct MonitorInfoRecord {
  static constexpr size_t kSize = 664;
  static constexpr size_t kModelNameOffset = 13;   // zero-terminated 8-bit text
  static constexpr size_t kLeftOffset = 28;        // 32-bit signed, little-endian
  static constexpr size_t kTopOffset = 32;
  static constexpr size_t kWidthOffset = 36;
  static constexpr size_t kHeightOffset = 40;
  static constexpr size_t kDeviceNameOffset = 86;  // zero-terminated 8-bit text

  std::array<unsigned char, kSize> bytes{};
};

// The monitor described by a filled record. A text without its terminating zero ends at the
// end of the record.
MonitorEntry MonitorEntryFromInfoRecord(const MonitorInfoRecord& record);

// The imported monitor-information library (OmbFindMonitors, OmbGetMonitorInfo). Statuses are
// the library's own: negative means failure.
class MonitorInfoLibrary {
 public:
  virtual ~MonitorInfoLibrary() = default;

  // False when no such library is present; the enumeration then asks the system.
  virtual bool IsAvailable() const = 0;
  // On success `count` holds how many monitors GetMonitorInfo can describe (0 .. count - 1).
  virtual std::int32_t FindMonitors(std::int32_t& count) = 0;
  virtual std::int32_t GetMonitorInfo(std::int32_t index, MonitorInfoRecord& record) = 0;
};

// The library source of a system that has no monitor-information library: every enumeration
// takes the system path.
class UnavailableMonitorInfoLibrary final : public MonitorInfoLibrary {
 public:
  static constexpr std::int32_t kNotAvailable = -1;

  bool IsAvailable() const override { return false; }
  std::int32_t FindMonitors(std::int32_t&) override { return kNotAvailable; }
  std::int32_t GetMonitorInfo(std::int32_t, MonitorInfoRecord&) override { return kNotAvailable; }
};

}  // namespace quadrelle

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "monitors/monitor_info_library.h"
#include "monitors/system_monitor_source.h"

namespace quadrelle::testing {

// The system's monitor listing as a test sets it up; counts what was asked of it.
class FakeSystemMonitorSource final : public SystemMonitorSource {
 public:
  bool remoteSession = false;
  // One element per monitor in listing order; nothing where GetMonitorInfoW fails.
  std::vector<std::optional<SystemMonitorInfo>> monitors;
  // What EnumerateDisplayMonitors returns once the listing has run.
  bool listingSucceeds = true;

  int listingCalls = 0;
  int monitorsReported = 0;  // reports made during the last listing

  bool IsRemoteSession() const override { return remoteSession; }
  bool EnumerateDisplayMonitors(const MonitorReport& report) override;

  // Appends a monitor with this rectangle and device name (work area = rectangle).
  void AddMonitor(int left, int top, int width, int height, const std::u16string& deviceName);
};

// The monitor-information library as a test sets it up; records what was asked of it.
class FakeMonitorInfoLibrary final : public MonitorInfoLibrary {
 public:
  bool available = true;
  std::int32_t findStatus = 0;
  std::optional<std::int32_t> reportedCount;  // what FindMonitors reports; records.size() when unset
  std::vector<MonitorInfoRecord> records;
  std::optional<std::int32_t> failingIndex;   // GetMonitorInfo fails for this index

  int findCalls = 0;
  std::vector<std::int32_t> askedIndices;

  bool IsAvailable() const override { return available; }
  std::int32_t FindMonitors(std::int32_t& count) override;
  std::int32_t GetMonitorInfo(std::int32_t index, MonitorInfoRecord& record) override;

  void AddMonitor(int left, int top, int width, int height, const std::string& deviceName,
                  const std::string& modelName = "Model");
};

// A library record holding these fields at their offsets; texts are cut to fit the record.
MonitorInfoRecord MakeMonitorInfoRecord(int left, int top, int width, int height, const std::string& deviceName,
                                        const std::string& modelName);

}  // namespace quadrelle::testing

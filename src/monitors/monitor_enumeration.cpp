#include "monitors/monitor_enumeration.h"

#include <climits>

#include "monitors/device_name_text.h"

namespace quadrelle {
namespace {

// |to - from|, cut so that from + size stays an int: the rest of the program takes
// left + width and top + height as edges.
int SizeFrom(int from, int to) {
  long long size = static_cast<long long>(to) - from;
  if (size < 0) size = -size;
  const long long room = static_cast<long long>(INT_MAX) - (from > 0 ? from : 0);
  return static_cast<int>(size < room ? size : room);
}

MonitorEntry EntryFromSystemMonitor(const SystemMonitorInfo& monitor, const AnsiCodePage& codePage) {
  MonitorEntry entry;
  entry.width = SizeFrom(monitor.monitor.left, monitor.monitor.right);
  entry.height = SizeFrom(monitor.monitor.top, monitor.monitor.bottom);
  entry.left = monitor.monitor.left;
  entry.top = monitor.monitor.top;
  entry.deviceName = DeviceNameText(monitor.deviceName, codePage);
  return entry;
}

bool HasUsableRectangle(const MonitorEntry& entry) {
  return entry.width >= 0 && entry.height >= 0 && static_cast<long long>(entry.left) + entry.width <= INT_MAX &&
         static_cast<long long>(entry.top) + entry.height <= INT_MAX;
}

MonitorStatus EnumerateThroughSystem(int& count, DisplayInformation& info, MonitorList& list) {
  list.Clear();
  info.ResetReportedCount();
  const bool listed = info.System().EnumerateDisplayMonitors([&](const SystemMonitorInfo* monitor) {
    if (monitor == nullptr) return false;
    info.CountReport();
    list.Append(EntryFromSystemMonitor(*monitor, info.CodePage()));
    return true;
  });
  if (!listed) return kMonitorStatusFailed;
  count = info.ReportedCount();
  return kMonitorStatusOk;
}

enum class LibraryAnswer { Usable, Unusable, Failed };

LibraryAnswer EnumerateThroughLibrary(std::int32_t& count, MonitorInfoLibrary& library, MonitorList& list) {
  std::int32_t reported = 0;
  if (library.FindMonitors(reported) < 0) return LibraryAnswer::Failed;
  if (reported <= 0 || reported > kMaxLibraryMonitors) return LibraryAnswer::Unusable;
  for (std::int32_t i = 0; i < reported; ++i) {
    MonitorInfoRecord record;  // zeroed, so a field the library leaves alone reads as empty
    if (library.GetMonitorInfo(i, record) < 0) return LibraryAnswer::Failed;
    MonitorEntry entry = MonitorEntryFromInfoRecord(record);
    if (!HasUsableRectangle(entry)) return LibraryAnswer::Unusable;
    list.Append(entry);
  }
  if (list.HasDuplicatePositions()) return LibraryAnswer::Unusable;
  count = reported;
  return LibraryAnswer::Usable;
}

MonitorStatus EnumerateMonitorRectangles(int& count, DisplayInformation& info, MonitorList& list) {
  list.Clear();
  info.ResetReportedCount();
  if (info.System().IsRemoteSession() || !info.Library().IsAvailable()) {
    return EnumerateThroughSystem(count, info, list);
  }
  std::int32_t libraryCount = 0;
  switch (EnumerateThroughLibrary(libraryCount, info.Library(), list)) {
    case LibraryAnswer::Usable:
      count = libraryCount;
      return kMonitorStatusOk;
    case LibraryAnswer::Failed:
      return kMonitorStatusFailed;
    case LibraryAnswer::Unusable:
      break;
  }
  return EnumerateThroughSystem(count, info, list);
}

}  // namespace

MonitorStatus EnumerateMonitors(int& count, DisplayInformation& info, MonitorList& list) {
  const MonitorStatus status = EnumerateMonitorRectangles(count, info, list);
  // A remote session's displays are the client's: nothing there is the monitor of this desk.
  if (status == kMonitorStatusOk && !info.System().IsRemoteSession()) list.Describe(info.Identities().ActiveTargets());
  return status;
}

}  // namespace quadrelle

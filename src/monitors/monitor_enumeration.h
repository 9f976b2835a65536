#pragma once

#include <cstdint>

#include "monitors/display_information.h"
#include "monitors/monitor_list.h"

namespace quadrelle {

using MonitorStatus = std::uint32_t;
constexpr MonitorStatus kMonitorStatusOk = 0;
constexpr MonitorStatus kMonitorStatusFailed = 0x80000000u;

// A library answer with more monitors than this is not believed; the system is asked instead.
constexpr std::int32_t kMaxLibraryMonitors = 64;

// Rebuilds `list` and sets `count` to the number of monitors. In a remote-desktop session, or
// without the monitor-information library, the system lists the monitors. Otherwise the
// library does, unless its answer is unusable (no monitor, a count out of range, a rectangle
// with a negative size or beyond the int range, or duplicate positions, see
// MonitorList::HasDuplicatePositions), in which case the system is asked after all.
// kMonitorStatusFailed when a library call or the system listing fails; `count` is then left
// as it was and the entries listed before the failure are not to be used. Outside a remote
// session the listed entries then get their monitors' identities from info.Identities().
MonitorStatus EnumerateMonitors(int& count, DisplayInformation& info, MonitorList& list);

}  // namespace quadrelle

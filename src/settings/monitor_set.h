#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "monitors/monitor_entry.h"
#include "monitors/monitor_identity.h"

namespace quadrelle {

// A set of monitors as the file names it: their identities in ascending order, joined by "+".
constexpr size_t kMaxMonitorSetLength = kMaxMonitorSlots * (kMaxIdentityLength + 1);

// The set of these identities, whatever their order; empty when there is none or one of them is
// empty (a set with a monitor nobody can tell apart names no profile).
std::string MonitorSetText(std::vector<std::string> identities);

// Whether `text` is a set MonitorSetText can make: well-formed identities in ascending order,
// none twice, at most kMaxMonitorSlots of them.
bool IsWellFormedMonitorSet(std::string_view text);

}  // namespace quadrelle

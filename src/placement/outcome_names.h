#pragma once

#include <string_view>

#include "placement/scan_outcomes.h"
#include "placement/snap_outcomes.h"

namespace quadrelle {

// The enumerators' own names, for the developer trace.
std::string_view OutcomeName(SnapMouseOutcome outcome);
std::string_view OutcomeName(SnapKeyOutcome outcome);
std::string_view OutcomeName(ReleaseFitOutcome outcome);
std::string_view OutcomeName(FitOutcome outcome);
std::string_view OutcomeName(ScanOutcome outcome);
std::string_view OutcomeName(HotkeyOutcome outcome);

}  // namespace quadrelle

#pragma once

#include "model/running_state.h"
#include "settings/configuration_services.h"

namespace quadrelle {

// Whether following the monitors changes the state in memory too (a display change) or only the
// file, which is loaded afterwards (start-up, a change of session kind).
enum class FollowScope { FileOnly, FileAndMemory };

// After the monitors were listed into the dialog's slots: brings the pattern and registrations of
// each monitor whose identity is stored under another display number to its new number (see
// PlanIdentityFollow), records the present monitors' identities, and, when the set of monitors
// changed, keeps each monitor's pattern of the set left ("MonitorProfile " + set) and gives the
// monitors the patterns the new set had. The changes go into activeFile in one replacement; in
// a remote session, without the file, or where no monitor has an identity nothing happens.
// False when the file could not be written: nothing changed then, in the file or in memory.
bool FollowMonitorIdentities(RunningState& dialog, ConfigurationServices& services, FollowScope scope);

}  // namespace quadrelle

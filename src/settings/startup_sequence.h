#pragma once

#include <string>
#include <vector>

#include "model/running_state.h"
#include "settings/configuration_services.h"

namespace quadrelle {

struct StartupOutcome {
  // False when no monitor could be listed: nothing was loaded, and the caller shows message 109
  // and ends the program.
  bool monitorsListed = false;
  // The save of settings carried over from an earlier version failed: the caller shows
  // message 114. The older settings are kept, so the next start carries them over again.
  bool migrationSaveFailed = false;
  // A gap between the stored user patterns could not be closed in the file: message 114.
  bool renumberingSaveFailed = false;
  std::vector<std::u16string> monitorComboTexts;  // one per monitor slot
  // No settings existed anywhere (no configuration file of either session kind, no older
  // settings): every monitor got its first-start pattern, and the caller shows the user where
  // the program lives.
  bool firstStart = false;
};

// The built-in pattern a monitor gets at a first start: two columns, or two rows on a monitor
// taller than wide.
int FirstStartPatternNumber(const MonitorEntry& monitor);

// Everything the main dialog's initialisation loads: the monitors, the session kind and its
// configuration file, the pattern list, the applied patterns, the registrations and the hint
// setting; then it carries the older settings ("Setings.ini", the registry key) over into the
// configuration file. At a first start every monitor gets FirstStartPatternNumber, stored with
// "SetPattern", so that only the very first start counts as one. Registrations of absent monitors are kept, unless "ResetOnMonitorLost" asks
// for them to be dropped.
StartupOutcome RunStartupSequence(RunningState& dialog, ConfigurationServices& services);

}  // namespace quadrelle

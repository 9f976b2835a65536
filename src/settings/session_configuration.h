#pragma once

#include <string>
#include <vector>

#include "model/running_state.h"
#include "settings/configuration_services.h"

namespace quadrelle {

// The first step of the start-up and display-change sequences: the monitors listed into the
// dialog's slots, with one combo-box text per slot. False when no monitor can be listed.
bool ListMonitors(RunningState& dialog, ConfigurationServices& services, std::vector<std::u16string>& comboTexts);

// Records the session kind and makes its configuration file the active one.
void SelectSessionConfiguration(RunningState& dialog, SettingsStore& store, bool isRemoteSession);

// Replaces the pattern list, the applied patterns, the registrations and the options by
// what the configuration of the dialog's session kind holds. False when a gap between the stored
// user patterns had to be closed and the file could not be written: everything is then read as
// the file stands (the caller shows message 114).
bool LoadSessionConfiguration(RunningState& dialog, ConfigurationServices& services);

// The session kind's own file does not exist yet and everything came from the other kind's file:
// a full save becomes due (and with resetOnMonitorLost the registrations of absent monitors are
// dropped, in memory only). Returns whether that was the case.
bool DeferFullSaveIfLoadedFromOtherFile(RunningState& dialog, ConfigurationServices& services);

}  // namespace quadrelle

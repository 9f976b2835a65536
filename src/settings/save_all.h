#pragma once

#include "model/running_state.h"
#include "registration/global_variable.h"
#include "settings/settings_store.h"

namespace quadrelle {

// Writes the whole configuration into activeFile as one replacement of the file: the applied
// pattern of every monitor slot, the user patterns, every registration with all five keys, and
// the options of kOptionTable (settings/option_table.h). Only adds and overwrites keys. False when some write failed; the caller then
// shows message 114.
bool SaveAllSettings(const RunningState& dialog, SettingsStore& store, const CGlobalVariable& registrations);

enum class SaveTimerOutcome {
  NothingDue,  // no full save was pending
  Saved,
  Failed,      // the caller shows message 114; the save stays pending for the next expiry
};

// The SaveTimer has expired (the caller has stopped it): the full save that became due after the
// configuration was loaded from the other session kind's file.
SaveTimerOutcome OnSaveTimerExpired(RunningState& dialog, SettingsStore& store, const CGlobalVariable& registrations);

}  // namespace quadrelle

#pragma once

#include <string_view>

#include "model/running_state.h"
#include "settings/settings_store.h"

namespace quadrelle {

// Writes the state's value of the option stored under `key` of "Option" (a hotkey,
// "RestoreSizeOnDragOut", "OverlayKey") into the active file. False when no option has that
// key or the file could not be written; the state keeps the value either way, for this session.
bool WriteGestureOption(SettingsStore& store, const RunningState& state, std::u16string_view key);

}  // namespace quadrelle

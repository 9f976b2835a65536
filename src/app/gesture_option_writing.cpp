#include "app/gesture_option_writing.h"

#include "settings/option_table.h"

namespace quadrelle {

bool WriteGestureOption(SettingsStore& store, const RunningState& state, std::u16string_view key) {
  for (const OptionRow& row : kOptionTable) {
    if (row.section == u"Option" && row.key == key) return store.WriteOption(store.activeFile, row, OptionText(state, row));
  }
  return false;
}

}  // namespace quadrelle

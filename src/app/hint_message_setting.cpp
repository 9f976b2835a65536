#include "app/hint_message_setting.h"

namespace quadrelle {

bool RememberHintHidden(SettingsStore& store, RunningState& state) {
  constexpr const OptionRow& hideOption = OptionOf(&RunningState::hideHintMessage);
  if (!store.WriteOption(store.activeFile, hideOption, u"1")) return false;
  state.hideHintMessage = true;
  return true;
}

}  // namespace quadrelle

#include "settings/option_table.h"

#include "platform/text.h"
#include "settings/ini_integer.h"

namespace quadrelle {

std::u16string OptionText(const RunningState& state, const OptionRow& row) {
  if (const auto* flag = std::get_if<bool RunningState::*>(&row.field)) return state.**flag ? u"1" : u"0";
  if (const auto* number = std::get_if<int RunningState::*>(&row.field)) return DecimalText(state.**number);
  return state.*std::get<std::u16string RunningState::*>(row.field);
}

void SetOptionFromText(RunningState& state, const OptionRow& row, std::u16string_view text) {
  if (const auto* flag = std::get_if<bool RunningState::*>(&row.field)) {
    state.**flag = ProfileInteger(text) != 0;
  } else if (const auto* number = std::get_if<int RunningState::*>(&row.field)) {
    state.**number = ProfileInteger(text);
  } else {
    state.*std::get<std::u16string RunningState::*>(row.field) = std::u16string(text);
  }
}

}  // namespace quadrelle

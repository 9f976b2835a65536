#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "model/running_state.h"

namespace quadrelle {

// The field of RunningState that keeps an option's value: a flag (the file holds "1" or "0";
// any integer but 0 reads as set), a number (a decimal integer) or a text.
using OptionField = std::variant<bool RunningState::*, int RunningState::*, std::u16string RunningState::*>;

// What a full save (SaveAllSettings) does with an option.
enum class OptionSaving {
  Always,         // writes its value
  UnlessDefault,  // writes it only when it differs from the default: a value only the user sets, by hand
};

// One option of the configuration: where the file keeps it, the field that holds it while the
// program runs, and where an earlier version kept it.
struct OptionRow {
  std::u16string_view section;
  std::u16string_view key;
  OptionField field;
  // The value of a missing key (and of a fresh RunningState), as the file would hold it.
  std::u16string_view defaultText;
  // The value of the same option in the "Option" key of the registry an earlier version wrote
  // (a DWORD for a flag or a number, a string for a text); empty when that version had none.
  std::u16string_view registryValue;
  OptionSaving saving;
};

// Every option. The loading sequence reads each row from the configuration's first existing
// source, the full save writes each row, and a new option needs nothing but its field and its row.
inline constexpr OptionRow kOptionTable[] = {
    {u"Option", u"IsHideMessage", &RunningState::hideHintMessage, u"0", u"IsShowMessage", OptionSaving::Always},
    {u"Option", u"ResetOnMonitorLost", &RunningState::resetOnMonitorLost, u"0", u"", OptionSaving::UnlessDefault},
    // The hotkeys in their readable form ("Win+Ctrl+Alt+1"; empty: off), in HotkeyAction order.
    {u"Option", u"HotkeyArea1", &RunningState::hotkeyArea1, u"Win+Ctrl+Alt+1", u"", OptionSaving::Always},
    {u"Option", u"HotkeyArea2", &RunningState::hotkeyArea2, u"Win+Ctrl+Alt+2", u"", OptionSaving::Always},
    {u"Option", u"HotkeyArea3", &RunningState::hotkeyArea3, u"Win+Ctrl+Alt+3", u"", OptionSaving::Always},
    {u"Option", u"HotkeyArea4", &RunningState::hotkeyArea4, u"Win+Ctrl+Alt+4", u"", OptionSaving::Always},
    {u"Option", u"HotkeyArea5", &RunningState::hotkeyArea5, u"Win+Ctrl+Alt+5", u"", OptionSaving::Always},
    {u"Option", u"HotkeyArea6", &RunningState::hotkeyArea6, u"Win+Ctrl+Alt+6", u"", OptionSaving::Always},
    {u"Option", u"HotkeyArea7", &RunningState::hotkeyArea7, u"Win+Ctrl+Alt+7", u"", OptionSaving::Always},
    {u"Option", u"HotkeyArea8", &RunningState::hotkeyArea8, u"Win+Ctrl+Alt+8", u"", OptionSaving::Always},
    {u"Option", u"HotkeyArea9", &RunningState::hotkeyArea9, u"Win+Ctrl+Alt+9", u"", OptionSaving::Always},
    {u"Option", u"HotkeyLeft", &RunningState::hotkeyLeft, u"Win+Ctrl+Alt+Left", u"", OptionSaving::Always},
    {u"Option", u"HotkeyRight", &RunningState::hotkeyRight, u"Win+Ctrl+Alt+Right", u"", OptionSaving::Always},
    {u"Option", u"HotkeyUp", &RunningState::hotkeyUp, u"Win+Ctrl+Alt+Up", u"", OptionSaving::Always},
    {u"Option", u"HotkeyDown", &RunningState::hotkeyDown, u"Win+Ctrl+Alt+Down", u"", OptionSaving::Always},
    {u"Option", u"HotkeyFront1", &RunningState::hotkeyFront1, u"", u"", OptionSaving::Always},
    {u"Option", u"HotkeyFront2", &RunningState::hotkeyFront2, u"", u"", OptionSaving::Always},
    {u"Option", u"HotkeyFront3", &RunningState::hotkeyFront3, u"", u"", OptionSaving::Always},
    {u"Option", u"HotkeyFront4", &RunningState::hotkeyFront4, u"", u"", OptionSaving::Always},
    {u"Option", u"HotkeyFront5", &RunningState::hotkeyFront5, u"", u"", OptionSaving::Always},
    {u"Option", u"HotkeyFront6", &RunningState::hotkeyFront6, u"", u"", OptionSaving::Always},
    {u"Option", u"HotkeyFront7", &RunningState::hotkeyFront7, u"", u"", OptionSaving::Always},
    {u"Option", u"HotkeyFront8", &RunningState::hotkeyFront8, u"", u"", OptionSaving::Always},
    {u"Option", u"HotkeyFront9", &RunningState::hotkeyFront9, u"", u"", OptionSaving::Always},
    {u"Option", u"HotkeyPutBack", &RunningState::hotkeyPutBack, u"Win+Ctrl+Alt+Home", u"", OptionSaving::Always},
    {u"Option", u"RestoreSizeOnDragOut", &RunningState::restoreSizeOnDragOut, u"1", u"", OptionSaving::Always},
    {u"Option", u"OverlayKey", &RunningState::overlayKey, u"Shift", u"", OptionSaving::Always},
};

// The row of the option kept in `field`. Evaluated as a constant (see the callers), a field that
// no row keeps does not compile.
template <typename Value>
constexpr const OptionRow& OptionOf(Value RunningState::*field) {
  for (const OptionRow& row : kOptionTable) {
    const auto* kept = std::get_if<Value RunningState::*>(&row.field);
    if (kept != nullptr && *kept == field) return row;
  }
  throw std::logic_error("no row of the option table keeps this field");
}

inline bool IsTextOption(const OptionRow& row) {
  return std::holds_alternative<std::u16string RunningState::*>(row.field);
}

// The option's value in `state` as the file holds it.
std::u16string OptionText(const RunningState& state, const OptionRow& row);
// Sets the option's field from a text as the file holds it (a flag or number from its integer).
void SetOptionFromText(RunningState& state, const OptionRow& row, std::u16string_view text);

}  // namespace quadrelle

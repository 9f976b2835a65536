#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/running_state.h"
#include "monitors/display_information.h"
#include "monitors/monitor_list.h"

namespace quadrelle {

// A monitor combo item: the word for "Monitor" followed directly by the display number
// ("Monitor2").
std::u16string MonitorComboText(std::u16string_view monitorWord, int displayNumber);

// The texts of the resources a monitor combo item is made of, in the user's language.
struct MonitorItemTexts {
  std::u16string monitorWord;    // string 111
  // Strings 2300 and 2301: "%1" the word and number, "%2" the monitor's name, "%3" its width,
  // "%4" its height. Empty: the item is the word and number alone.
  std::u16string namedFormat;
  std::u16string unnamedFormat;
};

// The monitor's combo item: its word and number, then its name (where it has one) and size.
// A name holds at most kMaxShownMonitorNameLength units; control characters show as blanks.
std::u16string MonitorComboText(const MonitorItemTexts& texts, const MonitorEntry& monitor);
constexpr size_t kMaxShownMonitorNameLength = 64;

// Enumerates the monitors, sets the dialog's monitorCount, copies the first kMaxMonitorSlots
// entries into its slots (the slots after them are cleared) and sets `comboTexts` to one item
// text per filled slot, in slot order. False when the monitors cannot be listed, that is the
// enumeration failed or found no monitor; the dialog's count, slots and `comboTexts` are then
// unchanged, and the caller shows message 109 and ends the program.
bool FillMonitorSlots(RunningState& dialog, DisplayInformation& info, MonitorList& list,
                      const MonitorItemTexts& itemTexts, std::vector<std::u16string>& comboTexts);

}  // namespace quadrelle

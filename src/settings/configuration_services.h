#pragma once

#include <string>

#include "monitors/display_information.h"
#include "monitors/monitor_list.h"
#include "registration/global_variable.h"
#include "settings/configuration_loader.h"
#include "settings/legacy_registry.h"
#include "settings/settings_store.h"

namespace quadrelle {

// The words of the resources the sequences need, in the user's language.
struct InterfaceWords {
  PatternWords patternWords;  // strings 110 and 112
  std::u16string monitor;     // string 111, the monitor combo items' word
  std::u16string monitorItemNamed;    // string 2300 (see MonitorItemTexts)
  std::u16string monitorItemUnnamed;  // string 2301
};

// What the start-up and display-change sequences work on besides the main dialog's state. The
// application and the main dialog own all of it for the life of the process.
struct ConfigurationServices {
  SettingsStore& store;
  LegacyRegistry& registry;
  CGlobalVariable& registrations;
  DisplayInformation& displays;  // the monitors and the session kind
  MonitorList& monitors;
  InterfaceWords words;
};

}  // namespace quadrelle

#pragma once

#include <string>

#include "model/running_state.h"
#include "settings/legacy_registry.h"
#include "settings/option_table.h"
#include "settings/settings_store.h"

namespace quadrelle {

// The words the built-in pattern names are made of, from the resources in the user's language:
// "Pattern" (string 110) and "None" (string 112).
struct PatternWords {
  std::u16string pattern;
  std::u16string none;
};

// Loads the patterns, the applied pattern of each monitor and the options of kOptionTable. Each value
// comes from the first source that exists (see ConfigurationSource) for the dialog's session
// kind; a missing value reads as its default there, without falling through to older sources.
class ConfigurationLoader {
 public:
  ConfigurationLoader(const SettingsStore& store, const LegacyRegistry& registry);

  // The built-in patterns 0..7, then every usable stored user pattern of 8..12. A stored
  // pattern left out leaves no gap: the later ones move up, numbered by their position.
  void LoadPatternList(RunningState& dialog, const PatternWords& words) const;
  // The divider text of user pattern n; empty when absent or unusable.
  std::u16string LoadPatternData(const RunningState& dialog, int patternNumber) const;
  // The name of user pattern n; empty when absent or longer than a user pattern's name may be.
  std::u16string LoadPatternName(const RunningState& dialog, int patternNumber) const;
  // The applied pattern of every monitor slot: the stored position when the pattern list has it,
  // else position 0.
  void LoadAppliedPatterns(RunningState& dialog) const;
  // The applied pattern of the monitor slots that have none yet: monitors that were absent when
  // the configuration was loaded and have come since.
  void LoadAppliedPatternsOfNewMonitors(RunningState& dialog) const;
  // The applied pattern of every monitor of the source file that has none yet (one absent now),
  // so that a full save into the other session kind's file carries it over with its
  // registrations, and the monitor gets it when it comes.
  void LoadAppliedPatternsOfAbsentMonitors(RunningState& dialog) const;
  // Every option of kOptionTable, and one of them.
  void LoadOptions(RunningState& dialog) const;
  void LoadOption(RunningState& dialog, const OptionRow& option) const;

 private:
  // The file to read, or empty when the values come from the registry.
  std::u16string SourceFile(const RunningState& dialog) const;
  void LoadAppliedPattern(RunningState& dialog, const std::u16string& file, int displayNumber) const;

  const SettingsStore& store_;
  const LegacyRegistry& registry_;
};

}  // namespace quadrelle

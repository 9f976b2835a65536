#include "settings/configuration_loader.h"

#include "patterns/built_in_patterns.h"
#include "patterns/divider_text.h"
#include "platform/text.h"
#include "settings/configuration_sources.h"
#include "settings/legacy_registry_settings.h"

namespace quadrelle {
namespace {

// The option as the registry of an earlier version kept it, in the file's form; the default when
// it kept none. A flag was set only by the value 1.
std::u16string OlderOptionText(const LegacyRegistry& registry, const OptionRow& option) {
  if (option.registryValue.empty()) return std::u16string(option.defaultText);
  if (IsTextOption(option)) {
    return ReadLegacyOptionText(registry, option.registryValue).value_or(std::u16string(option.defaultText));
  }
  const std::optional<int> value = ReadLegacyOptionNumber(registry, option.registryValue);
  if (!value) return std::u16string(option.defaultText);
  if (std::holds_alternative<bool RunningState::*>(option.field)) return *value == 1 ? u"1" : u"0";
  return DecimalText(*value);
}

}  // namespace

ConfigurationLoader::ConfigurationLoader(const SettingsStore& store, const LegacyRegistry& registry)
    : store_(store), registry_(registry) {}

std::u16string ConfigurationLoader::SourceFile(const RunningState& dialog) const {
  switch (FirstExistingSource(store_, dialog.isRemoteSession)) {
    case ConfigurationSource::ActiveFile:
      return store_.activeFile;
    case ConfigurationSource::OtherFile:
      return OtherConfigurationFile(store_, dialog.isRemoteSession);
    case ConfigurationSource::LegacyFile:
      return store_.legacyFile;
    case ConfigurationSource::Registry:
      break;
  }
  return {};
}

void ConfigurationLoader::LoadPatternList(RunningState& dialog, const PatternWords& words) const {
  dialog.patterns = MakeBuiltInPatterns(words.pattern, words.none);
  for (int stored = kBuiltInPatternCount; stored < kMaxPatternCount; ++stored) {
    std::u16string data = LoadPatternData(dialog, stored);
    if (data.empty()) continue;
    // Every other part of the program takes a pattern's number for its position in the list.
    const int position = static_cast<int>(dialog.patterns.size());
    dialog.patterns.push_back(Pattern{position, std::move(data), LoadPatternName(dialog, stored)});
  }
}

std::u16string ConfigurationLoader::LoadPatternData(const RunningState& dialog, int patternNumber) const {
  const std::u16string file = SourceFile(dialog);
  std::u16string data = file.empty() ? ReadLegacyPatternData(registry_, patternNumber)
                                     : store_.ReadPatternData(file, patternNumber);
  // IsPatternTextInvalid also refuses a text longer than a pattern record holds.
  if (!data.empty() && data != kNoDividersText && IsPatternTextInvalid(data)) data.clear();
  return data;
}

std::u16string ConfigurationLoader::LoadPatternName(const RunningState& dialog, int patternNumber) const {
  const std::u16string file = SourceFile(dialog);
  std::u16string name = file.empty() ? ReadLegacyPatternName(registry_, patternNumber)
                                     : store_.ReadPatternName(file, patternNumber);
  if (name.size() > kMaxUserPatternNameLength) name.clear();
  return name;
}

void ConfigurationLoader::LoadAppliedPattern(RunningState& dialog, const std::u16string& file,
                                             int displayNumber) const {
  const int stored =
      file.empty() ? ReadLegacySetPattern(registry_, displayNumber) : store_.ReadSetPattern(file, displayNumber);
  // A negative value is no position either; both fall back to pattern 0.
  const int position = PatternAt(dialog.patterns, stored) != nullptr ? stored : 0;
  dialog.appliedPatterns.Apply(displayNumber, dialog.patterns, position);
}

void ConfigurationLoader::LoadAppliedPatterns(RunningState& dialog) const {
  const std::u16string file = SourceFile(dialog);
  for (const int displayNumber : dialog.PresentDisplayNumbers()) LoadAppliedPattern(dialog, file, displayNumber);
}

void ConfigurationLoader::LoadAppliedPatternsOfNewMonitors(RunningState& dialog) const {
  const std::u16string file = SourceFile(dialog);
  for (const int displayNumber : dialog.PresentDisplayNumbers()) {
    if (dialog.appliedPatterns.Applied(displayNumber) == nullptr) LoadAppliedPattern(dialog, file, displayNumber);
  }
}

void ConfigurationLoader::LoadAppliedPatternsOfAbsentMonitors(RunningState& dialog) const {
  const std::u16string file = SourceFile(dialog);
  if (file.empty()) return;
  for (const int displayNumber : store_.StoredMonitorNumbers(file)) {
    if (displayNumber > 0 && dialog.appliedPatterns.Applied(displayNumber) == nullptr) {
      LoadAppliedPattern(dialog, file, displayNumber);
    }
  }
}

void ConfigurationLoader::LoadOptions(RunningState& dialog) const {
  for (const OptionRow& option : kOptionTable) LoadOption(dialog, option);
}

void ConfigurationLoader::LoadOption(RunningState& dialog, const OptionRow& option) const {
  const std::u16string file = SourceFile(dialog);
  if (!file.empty()) {
    SetOptionFromText(dialog, option, IsTextOption(option) ? store_.ReadOptionText(file, option)
                                                           : DecimalText(store_.ReadOptionNumber(file, option)));
  } else {
    SetOptionFromText(dialog, option, OlderOptionText(registry_, option));
  }
}

}  // namespace quadrelle

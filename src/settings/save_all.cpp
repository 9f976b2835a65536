#include "settings/save_all.h"

#include <algorithm>
#include <vector>

namespace quadrelle {
namespace {

bool WriteRegistration(SettingsStore& store, const std::u16string& section, int monitor, int pattern, int area,
                       const std::u16string& url, bool specifyUrl) {
  const std::u16string& file = store.activeFile;
  bool ok = store.WriteRegistMonitor(file, section, monitor);
  ok = store.WriteRegistPattern(file, section, pattern) && ok;
  ok = store.WriteRegistArea(file, section, area) && ok;
  ok = store.WriteRegistURL(file, section, url) && ok;
  return store.WriteSpecifyURL(file, section, specifyUrl) && ok;
}

}  // namespace

bool SaveAllSettings(const RunningState& dialog, SettingsStore& store, const CGlobalVariable& registrations) {
  const std::u16string& file = store.activeFile;
  GroupedWrite group(store);
  bool ok = true;
  const std::vector<int> present = dialog.PresentDisplayNumbers();
  for (int slot = 0; slot < dialog.SlotCount(); ++slot) {
    const MonitorEntry& monitor = dialog.monitorSlots[static_cast<size_t>(slot)];
    ok = store.WriteMonitorPattern(file, monitor, dialog.appliedPatterns.AppliedNumber(DisplayNumber(monitor))) && ok;
  }
  // A monitor away now keeps its pattern, as it keeps its registrations.
  for (const auto& [displayNumber, applied] : dialog.appliedPatterns.AppliedByMonitor()) {
    if (std::find(present.begin(), present.end(), displayNumber) != present.end()) continue;
    ok = store.WriteSetPattern(file, displayNumber, applied.number) && ok;
  }
  for (size_t position = kBuiltInPatternCount; position < dialog.patterns.size(); ++position) {
    const Pattern& pattern = dialog.patterns[position];
    ok = store.WritePatternData(file, pattern.number, pattern.data) && ok;
    ok = store.WritePatternName(file, pattern.number, pattern.name) && ok;
  }
  for (const auto& record : registrations.RegisteredApps) {
    const std::u16string section = record.name == kBrowserAppName ? BrowserSectionName(record.browserIndex) : record.name;
    ok = WriteRegistration(store, section, record.monitor, record.pattern, record.area, u"", false) && ok;
  }
  for (const auto& record : registrations.RegisteredUrls) {
    ok = WriteRegistration(store, BrowserSectionName(record.browserIndex), record.monitor, record.pattern, record.area,
                           record.url, record.specifyUrl) &&
         ok;
  }
  for (const OptionRow& option : kOptionTable) {
    const std::u16string text = OptionText(dialog, option);
    if (option.saving == OptionSaving::UnlessDefault && text == option.defaultText) continue;
    ok = store.WriteOption(file, option, text) && ok;
  }
  return group.End() && ok;
}

SaveTimerOutcome OnSaveTimerExpired(RunningState& dialog, SettingsStore& store, const CGlobalVariable& registrations) {
  if (!dialog.savePending) return SaveTimerOutcome::NothingDue;
  if (!SaveAllSettings(dialog, store, registrations)) return SaveTimerOutcome::Failed;
  dialog.savePending = false;
  return SaveTimerOutcome::Saved;
}

}  // namespace quadrelle

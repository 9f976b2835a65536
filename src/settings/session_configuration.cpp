#include "settings/session_configuration.h"

#include "model/monitor_slots.h"
#include "settings/configuration_loader.h"
#include "settings/configuration_sources.h"
#include "settings/pattern_gap_closing.h"
#include "settings/registered_software_loader.h"
#include "settings/registration_removal.h"

namespace quadrelle {

namespace {

// The pattern list numbers user patterns by position; a stored pattern it leaves out must not
// make the later stored numbers point at other patterns. When the file cannot be renumbered it
// is read as it stands, and the result is false.
bool ClosePatternGapsOfActiveFile(const RunningState& dialog, SettingsStore& store, const ConfigurationLoader& loader) {
  if (FirstExistingSource(store, dialog.isRemoteSession) != ConfigurationSource::ActiveFile) return true;
  std::vector<int> usable;
  for (int stored = kBuiltInPatternCount; stored < kMaxPatternCount; ++stored) {
    if (!loader.LoadPatternData(dialog, stored).empty()) usable.push_back(stored);
  }
  return ClosePatternNumberGaps(store, store.activeFile, usable);
}

}  // namespace

bool ListMonitors(RunningState& dialog, ConfigurationServices& services, std::vector<std::u16string>& comboTexts) {
  const InterfaceWords& words = services.words;
  return FillMonitorSlots(dialog, services.displays, services.monitors,
                          MonitorItemTexts{words.monitor, words.monitorItemNamed, words.monitorItemUnnamed}, comboTexts);
}

void SelectSessionConfiguration(RunningState& dialog, SettingsStore& store, bool isRemoteSession) {
  dialog.isRemoteSession = isRemoteSession;
  store.activeFile = isRemoteSession ? store.remoteFile : store.localFile;
}

bool LoadSessionConfiguration(RunningState& dialog, ConfigurationServices& services) {
  dialog.patterns.clear();
  // The positions belong to the pattern list being replaced.
  dialog.appliedPatterns.Clear();
  services.registrations.RegisteredApps.clear();
  services.registrations.RegisteredUrls.clear();

  const ConfigurationLoader loader(services.store, services.registry);
  const bool renumbered = ClosePatternGapsOfActiveFile(dialog, services.store, loader);
  loader.LoadPatternList(dialog, services.words.patternWords);
  loader.LoadAppliedPatterns(dialog);
  LoadRegisteredSoftware(dialog, services.store, services.registrations);
  loader.LoadOptions(dialog);
  return renumbered;
}

bool DeferFullSaveIfLoadedFromOtherFile(RunningState& dialog, ConfigurationServices& services) {
  const SettingsStore& store = services.store;
  const bool fromOtherFile = !store.FileExists(store.activeFile) &&
                             store.FileExists(OtherConfigurationFile(store, dialog.isRemoteSession));
  if (fromOtherFile) {
    if (dialog.resetOnMonitorLost) {
      RemoveAbsentMonitorRegistrations(services.registrations, services.store, dialog.PresentDisplayNumbers(), false);
    } else {
      ConfigurationLoader(services.store, services.registry).LoadAppliedPatternsOfAbsentMonitors(dialog);
    }
    dialog.savePending = true;
  }
  return fromOtherFile;
}

}  // namespace quadrelle

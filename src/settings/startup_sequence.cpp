#include "settings/startup_sequence.h"

#include "settings/identity_follow.h"
#include "settings/legacy_registry_settings.h"
#include "settings/registration_removal.h"
#include "settings/save_all.h"
#include "settings/session_configuration.h"

namespace quadrelle {
namespace {

bool LegacyRegistryKeyExists(const LegacyRegistry& registry) {
  return registry.FirstSubkey(kLegacyRegistryKeyPath) != SubkeyPresence::Unknown;
}

// Writes what was read from older settings into a configuration file that does not exist yet,
// and only then removes the older settings, so that a failed save loses none of them.
bool CarryOverOlderSettings(RunningState& dialog, ConfigurationServices& services) {
  SettingsStore& store = services.store;
  const bool legacyFileExists = store.FileExists(store.legacyFile);
  const bool needsSave =
      !store.FileExists(store.activeFile) && (legacyFileExists || LegacyRegistryKeyExists(services.registry));
  if (needsSave && !SaveAllSettings(dialog, store, services.registrations)) return false;
  RemoveLegacyRegistryKey(services.registry);
  if (legacyFileExists) store.DeleteFile(store.legacyFile);
  return true;
}

// Nothing of the user's exists that a choice made for them could override.
bool NoSettingsAnywhere(const ConfigurationServices& services) {
  const SettingsStore& store = services.store;
  return !store.FileExists(store.localFile) && !store.FileExists(store.remoteFile) &&
         !store.FileExists(store.legacyFile) && !LegacyRegistryKeyExists(services.registry);
}

// One replacement of the file. A failed write leaves the patterns applied for this session; the
// next start is a first start again.
void ApplyFirstStartPatterns(RunningState& dialog, SettingsStore& store) {
  GroupedWrite group(store);
  for (int slot = 0; slot < dialog.SlotCount(); ++slot) {
    const MonitorEntry& monitor = dialog.monitorSlots[static_cast<std::size_t>(slot)];
    const int number = FirstStartPatternNumber(monitor);
    dialog.appliedPatterns.Apply(DisplayNumber(monitor), dialog.patterns, number);
    store.WriteMonitorPattern(store.activeFile, monitor, number);
  }
}

}  // namespace

int FirstStartPatternNumber(const MonitorEntry& monitor) {
  // Two large areas side by side is the split used most, and it stays useful on a small laptop
  // screen, where quadrants would leave areas too small for most windows.
  constexpr int kTwoColumns = 1;
  constexpr int kTwoRows = 2;
  return monitor.height > monitor.width ? kTwoRows : kTwoColumns;
}

StartupOutcome RunStartupSequence(RunningState& dialog, ConfigurationServices& services) {
  StartupOutcome outcome;
  outcome.monitorsListed = ListMonitors(dialog, services, outcome.monitorComboTexts);
  if (!outcome.monitorsListed) return outcome;
  dialog.previousMonitorCount = dialog.monitorCount;
  // Before anything is read: a write that a kill ended may have left the only whole copy beside
  // the file. An instance of another session that is writing holds its temporary file open
  // without sharing, so only what ended writes left behind goes.
  services.store.RecoverInterruptedReplacements();
  const CachedSettingsReads cachedReads(services.store);
  outcome.firstStart = NoSettingsAnywhere(services);

  SelectSessionConfiguration(dialog, services.store, services.displays.System().IsRemoteSession());
  // A failed write changed nothing; the monitors are followed again at the next display change.
  FollowMonitorIdentities(dialog, services, FollowScope::FileOnly);
  outcome.renumberingSaveFailed = !LoadSessionConfiguration(dialog, services);

  outcome.migrationSaveFailed = !CarryOverOlderSettings(dialog, services);
  if (outcome.firstStart) ApplyFirstStartPatterns(dialog, services.store);

  dialog.savePending = false;
  // Registrations of a monitor that is off wait for it; only the reset asked for drops them.
  if (!DeferFullSaveIfLoadedFromOtherFile(dialog, services) && dialog.resetOnMonitorLost) {
    RemoveAbsentMonitorRegistrations(services.registrations, services.store, dialog.PresentDisplayNumbers(), true);
  }
  return outcome;
}

}  // namespace quadrelle

#include "settings/display_change_sequence.h"

#include "settings/configuration_loader.h"
#include "settings/identity_follow.h"
#include "settings/session_configuration.h"

namespace quadrelle {

void ResetAfterMonitorLost(RunningState& dialog, ConfigurationServices& services) {
  SettingsStore& store = services.store;
  const std::u16string& file = store.activeFile;
  CGlobalVariable& registrations = services.registrations;

  // One replacement of the file when the group ends. Nothing reports its result: the reset of
  // memory stands in any case.
  const GroupedWrite group(store);
  for (int displayNumber = 1; displayNumber <= kMaxMonitorSlots; ++displayNumber) {
    store.DeleteMonitorSection(file, displayNumber);
  }
  dialog.appliedPatterns.Clear();
  for (const int displayNumber : dialog.PresentDisplayNumbers()) {
    store.WriteSetPattern(file, displayNumber, 0);
    dialog.appliedPatterns.Apply(displayNumber, dialog.patterns, 0);
  }
  for (const auto& record : registrations.RegisteredApps) {
    if (record.name != kBrowserAppName) store.DeleteAppSection(file, record.name);
  }
  for (int index = 0; index < store.browserSectionCount; ++index) {
    store.DeleteAppSection(file, BrowserSectionName(index));
  }

  store.browserSectionCount = 0;
  registrations.RegisteredApps.clear();
  registrations.RegisteredUrls.clear();
}

DisplayChangeOutcome RunDisplayChangeSequence(RunningState& dialog, ConfigurationServices& services) {
  DisplayChangeOutcome outcome;
  outcome.monitorsListed = ListMonitors(dialog, services, outcome.monitorComboTexts);
  if (!outcome.monitorsListed) return outcome;
  const CachedSettingsReads cachedReads(services.store);

  const bool isRemoteSession = services.displays.System().IsRemoteSession();
  if (isRemoteSession != dialog.isRemoteSession) {
    SelectSessionConfiguration(dialog, services.store, isRemoteSession);
    FollowMonitorIdentities(dialog, services, FollowScope::FileOnly);
    dialog.savePending = false;
    outcome.renumberingSaveFailed = !LoadSessionConfiguration(dialog, services);
    DeferFullSaveIfLoadedFromOtherFile(dialog, services);
    outcome.sessionChanged = true;
  } else {
    // The option is read again, so that a change by hand counts from the next display change.
    const ConfigurationLoader loader(services.store, services.registry);
    constexpr const OptionRow& resetOption = OptionOf(&RunningState::resetOnMonitorLost);
    loader.LoadOption(dialog, resetOption);
    // Each monitor's pattern and registrations go to its new number before anything reads them.
    FollowMonitorIdentities(dialog, services, FollowScope::FileAndMemory);
    if (dialog.monitorCount < dialog.previousMonitorCount && dialog.resetOnMonitorLost) {
      ResetAfterMonitorLost(dialog, services);
      outcome.monitorLost = true;
    }
    // A monitor that was away when the configuration was loaded gets its stored pattern; one
    // that was there keeps what it had, and its registrations work again as it comes back.
    loader.LoadAppliedPatternsOfNewMonitors(dialog);
  }
  dialog.previousMonitorCount = dialog.monitorCount;
  return outcome;
}

}  // namespace quadrelle

#include "settings/registration_removal.h"

#include <algorithm>

namespace quadrelle {
namespace {

using RegAppList = CGlobalVariable::RegAppList;
using RegUrlList = CGlobalVariable::RegUrlList;

bool IsBrowser(const RegAppList& record) { return record.name == kBrowserAppName; }

// Frees a browser index in memory and in the file, moving the later sections down.
bool FreeBrowserIndex(CGlobalVariable& registrations, SettingsStore& store, int browserIndex) {
  registrations.RenumberBrowserIndexes(browserIndex);
  return store.RemoveBrowserSection(browserIndex);
}

struct DroppedRegistrations {
  std::vector<int> monitors;  // of the dropped records, in order of first appearance, applications first
  bool fileChangesSucceeded = true;
};

// Drops every record `goes` picks from memory and, with updateFile, its section from activeFile,
// in one pass over each list: the browser indexes of the records that stay are renumbered at once
// and the browser sections moved down together. The outcome is that of dropping the records one
// by one, the last first; thousands of them cost their number. The caller groups the writes.
template <typename Goes>
DroppedRegistrations DropRegistrations(CGlobalVariable& registrations, SettingsStore& store, bool updateFile, Goes goes) {
  DroppedRegistrations dropped;
  std::vector<int> freedIndexes;
  const auto noteMonitor = [&](int monitor) {
    if (std::find(dropped.monitors.begin(), dropped.monitors.end(), monitor) == dropped.monitors.end()) {
      dropped.monitors.push_back(monitor);
    }
  };

  auto& apps = registrations.RegisteredApps;
  for (const RegAppList& record : apps) {
    if (!goes(record)) continue;
    noteMonitor(record.monitor);
    if (IsBrowser(record)) {
      freedIndexes.push_back(record.browserIndex);
    } else if (updateFile) {
      dropped.fileChangesSucceeded = store.DeleteAppSection(store.activeFile, record.name) && dropped.fileChangesSucceeded;
    }
  }
  apps.erase(std::remove_if(apps.begin(), apps.end(), goes), apps.end());
  auto& urls = registrations.RegisteredUrls;
  for (const RegUrlList& record : urls) {
    if (!goes(record)) continue;
    noteMonitor(record.monitor);
    freedIndexes.push_back(record.browserIndex);
  }
  urls.erase(std::remove_if(urls.begin(), urls.end(), goes), urls.end());

  // Every browser index above a freed one moves down by the number of freed ones below it.
  std::sort(freedIndexes.begin(), freedIndexes.end());
  const auto renumbered = [&](int index) {
    return index - static_cast<int>(std::lower_bound(freedIndexes.begin(), freedIndexes.end(), index) -
                                    freedIndexes.begin());
  };
  if (RegAppList* browser = registrations.FindApp(kBrowserAppName)) browser->browserIndex = renumbered(browser->browserIndex);
  for (RegUrlList& record : urls) record.browserIndex = renumbered(record.browserIndex);

  if (updateFile) {
    dropped.fileChangesSucceeded = store.RemoveBrowserSections(freedIndexes) && dropped.fileChangesSucceeded;
  } else {
    // The count follows the records, so that the next browser registration takes the first free index.
    store.browserSectionCount = std::max(0, store.browserSectionCount - static_cast<int>(freedIndexes.size()));
  }
  return dropped;
}

}  // namespace

bool RemovePatternRegistrations(CGlobalVariable& registrations, SettingsStore& store, int pattern) {
  GroupedWrite group(store);
  const DroppedRegistrations dropped =
      DropRegistrations(registrations, store, true, [pattern](const auto& record) { return record.pattern == pattern; });
  return group.End() && dropped.fileChangesSucceeded;
}

void RemoveAbsentMonitorRegistrations(CGlobalVariable& registrations, SettingsStore& store,
                                      const std::vector<int>& presentDisplayNumbers, bool updateFile) {
  const auto absent = [&](const auto& record) {
    return std::find(presentDisplayNumbers.begin(), presentDisplayNumbers.end(), record.monitor) ==
           presentDisplayNumbers.end();
  };
  if (!updateFile) {
    DropRegistrations(registrations, store, false, absent);
    return;
  }
  // One replacement of the file for all the changes; nothing reports its result.
  const GroupedWrite group(store);
  const DroppedRegistrations dropped = DropRegistrations(registrations, store, true, absent);
  for (const int monitor : dropped.monitors) store.DeleteMonitorSection(store.activeFile, monitor);
}

void RemoveTargetAreaRegistrations(CGlobalVariable& registrations, SettingsStore& store) {
  const RegistrationArea target = registrations.RegistrationTarget;
  if (target.area < 0 || target.area >= kMaxAreaCount) return;
  const auto area = static_cast<size_t>(target.area);
  // Up to fifteen records: one replacement of the file for all of them.
  const GroupedWrite group(store);

  auto& apps = registrations.RegisteredApps;
  for (const std::u16string& name : registrations.TargetAreaNames[area]) {
    if (name.empty()) break;
    const auto found = std::find_if(apps.begin(), apps.end(), [&](const RegAppList& r) { return r.name == name; });
    if (found == apps.end()) continue;
    if (!IsBrowser(*found)) {
      apps.erase(found);
      store.DeleteAppSection(store.activeFile, name);
    } else if (found->monitor == target.displayNumber && found->pattern == target.pattern &&
               found->area == target.area) {
      const int browserIndex = found->browserIndex;
      apps.erase(found);
      FreeBrowserIndex(registrations, store, browserIndex);
    }
  }

  auto& urls = registrations.RegisteredUrls;
  for (const std::u16string& url : registrations.TargetAreaUrls[area]) {
    if (url.empty()) break;
    const auto found = std::find_if(urls.begin(), urls.end(), [&](const RegUrlList& r) { return r.url == url; });
    if (found == urls.end()) continue;
    const int browserIndex = found->browserIndex;
    urls.erase(found);
    FreeBrowserIndex(registrations, store, browserIndex);
  }
}

}  // namespace quadrelle

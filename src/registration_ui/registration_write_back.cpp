#include "registration_ui/registration_write_back.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

#include "settings/registration_removal.h"
#include "settings/registered_software_loader.h"

namespace quadrelle {
namespace {

using RegAppList = CGlobalVariable::RegAppList;
using RegUrlList = CGlobalVariable::RegUrlList;
using Kind = RegistrationWrite::Kind;

// The five keys of one section.
struct SectionKeys {
  int monitor = -1;
  int pattern = -1;
  int area = -1;
  std::u16string url;
  bool specifyUrl = false;
};

SectionKeys KeysOf(const RegAppList& r) { return {r.monitor, r.pattern, r.area, u"", false}; }
SectionKeys KeysOf(const RegUrlList& r) { return {r.monitor, r.pattern, r.area, r.url, r.specifyUrl}; }

// The keys of browser sections 0 .. count - 1: the whole-browser record or the first URL record
// of that number.
std::vector<std::optional<SectionKeys>> BrowserSections(const std::vector<RegAppList>& apps,
                                                        const std::vector<RegUrlList>& urls, int count) {
  std::vector<std::optional<SectionKeys>> sections(static_cast<std::size_t>(std::max(count, 0)));
  const auto inRange = [&](int index) { return index >= 0 && index < count; };
  for (const RegUrlList& url : urls) {
    if (!inRange(url.browserIndex)) continue;
    auto& section = sections[static_cast<std::size_t>(url.browserIndex)];
    if (!section) section = KeysOf(url);
  }
  const auto whole = std::find_if(apps.begin(), apps.end(), [](const RegAppList& r) { return r.name == kBrowserAppName; });
  if (whole != apps.end() && inRange(whole->browserIndex)) {
    sections[static_cast<std::size_t>(whole->browserIndex)] = KeysOf(*whole);
  }
  return sections;
}

// The first record of each application name, the browser's excepted.
std::unordered_map<std::u16string, const RegAppList*> ApplicationsByName(const std::vector<RegAppList>& apps) {
  std::unordered_map<std::u16string, const RegAppList*> byName;
  for (const RegAppList& app : apps) {
    if (app.name != kBrowserAppName) byName.emplace(app.name, &app);
  }
  return byName;
}

void PlanKeys(std::vector<RegistrationWrite>& writes, const std::u16string& section, const SectionKeys& now,
              const std::optional<SectionKeys>& before) {
  if (!before || before->monitor != now.monitor) writes.push_back({Kind::RegistMonitor, section, now.monitor, u""});
  if (!before || before->pattern != now.pattern) writes.push_back({Kind::RegistPattern, section, now.pattern, u""});
  if (!before || before->area != now.area) writes.push_back({Kind::RegistArea, section, now.area, u""});
  if (!before || before->url != now.url) writes.push_back({Kind::RegistURL, section, 0, now.url});
  if (!before || before->specifyUrl != now.specifyUrl) {
    writes.push_back({Kind::SpecifyURL, section, now.specifyUrl ? 1 : 0, u""});
  }
}

bool Apply(SettingsStore& store, const RegistrationWrite& write) {
  const std::u16string& file = store.activeFile;
  switch (write.kind) {
    case Kind::RemoveSection:
      return store.DeleteAppSection(file, write.section);
    case Kind::RegistMonitor:
      return store.WriteRegistMonitor(file, write.section, write.number);
    case Kind::RegistPattern:
      return store.WriteRegistPattern(file, write.section, write.number);
    case Kind::RegistArea:
      return store.WriteRegistArea(file, write.section, write.number);
    case Kind::RegistURL:
      return store.WriteRegistURL(file, write.section, write.text);
    case Kind::SpecifyURL:
      return store.WriteSpecifyURL(file, write.section, write.number != 0);
  }
  return false;
}

}  // namespace

std::vector<RegistrationWrite> PlanWriteBack(const CGlobalVariable& stored, int storedBrowserCount,
                                             const WorkingRegistrations& working) {
  std::vector<RegistrationWrite> writes;
  const auto storedApps = ApplicationsByName(stored.RegisteredApps);
  const auto workingApps = ApplicationsByName(working.apps);
  for (const RegAppList& app : stored.RegisteredApps) {
    if (app.name != kBrowserAppName && workingApps.count(app.name) == 0) {
      writes.push_back({Kind::RemoveSection, app.name, 0, u""});
    }
  }
  for (const RegAppList& app : working.apps) {
    if (app.name == kBrowserAppName) continue;
    const auto before = storedApps.find(app.name);
    PlanKeys(writes, app.name, KeysOf(app),
             before == storedApps.end() ? std::nullopt : std::optional<SectionKeys>(KeysOf(*before->second)));
  }
  const auto storedSections = BrowserSections(stored.RegisteredApps, stored.RegisteredUrls, storedBrowserCount);
  const auto workingSections = BrowserSections(working.apps, working.urls, working.browserCount);
  for (int index = 0; index < working.browserCount; ++index) {
    const std::optional<SectionKeys>& now = workingSections[static_cast<std::size_t>(index)];
    if (!now) continue;
    PlanKeys(writes, BrowserSectionName(index), *now,
             index < storedBrowserCount ? storedSections[static_cast<std::size_t>(index)] : std::nullopt);
  }
  for (int index = std::max(working.browserCount, 0); index < storedBrowserCount; ++index) {
    writes.push_back({Kind::RemoveSection, BrowserSectionName(index), 0, u""});
  }
  return writes;
}

WriteBackResult ApplyWriteBack(SettingsStore& store, CGlobalVariable& registrations, const WorkingRegistrations& working,
                               const std::vector<RegistrationWrite>& writes) {
  if (store.activeFile.empty()) return WriteBackResult::NotWritten;
  GroupedWrite group(store);
  bool everyWriteHeld = true;
  for (const RegistrationWrite& write : writes) everyWriteHeld = Apply(store, write) && everyWriteHeld;
  if (!group.End()) return WriteBackResult::NotWritten;
  if (!everyWriteHeld) {
    // The file holds some of the changes: memory follows the file, not the user's intent.
    registrations.RegisteredApps.clear();
    registrations.RegisteredUrls.clear();
    LoadRegisteredSoftwareFromActiveFile(store, registrations);
    return WriteBackResult::PartlyWritten;
  }
  registrations.RegisteredApps = working.apps;
  registrations.RegisteredUrls = working.urls;
  store.browserSectionCount = working.browserCount;
  return WriteBackResult::Written;
}

bool DeleteTargetAreaRegistrations(CGlobalVariable& registrations, SettingsStore& store) {
  const std::vector<RegAppList> apps = registrations.RegisteredApps;
  const std::vector<RegUrlList> urls = registrations.RegisteredUrls;
  const int browserCount = store.browserSectionCount;
  GroupedWrite group(store);
  RemoveTargetAreaRegistrations(registrations, store);
  if (group.End()) return true;
  registrations.RegisteredApps = apps;
  registrations.RegisteredUrls = urls;
  store.browserSectionCount = browserCount;
  return false;
}

}  // namespace quadrelle

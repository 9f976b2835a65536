#include "registration_ui/app_select_model.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace quadrelle {
namespace {

constexpr std::u16string_view kMarkedHere = u"* ";
constexpr std::u16string_view kMarkedElsewhere = u"! ";

bool StartsWith(std::u16string_view text, char16_t c) { return !text.empty() && text.front() == c; }

std::u16string Marked(std::u16string_view marker, std::u16string_view name) {
  std::u16string text(marker);
  text += name;
  return text;
}

template <typename Records, typename Matches>
auto FindFirst(Records& records, Matches matches) {
  return std::find_if(records.begin(), records.end(), matches);
}

}  // namespace

AppSelectModel::AppSelectModel(const CGlobalVariable& registrations, int browserSectionCount,
                               std::vector<std::u16string>& registeredAppNames, std::u16string_view unregisteredText)
    : target_(registrations.RegistrationTarget) {
  std::unordered_set<std::u16string> listed;
  for (const std::u16string& name : registeredAppNames) {
    if (listed.insert(FoldedCase(name)).second) appEntries_.push_back(name);
  }

  const auto here = FindFirst(registrations.RegisteredUrls, [&](const RegUrlList& r) {
    return IsTarget(r.monitor, r.pattern, r.area);
  });
  specifyUrlChecked_ = here != registrations.RegisteredUrls.end() && here->specifyUrl;
  if (const RegAppList* browser = registrations.WholeBrowser()) {
    wholeBrowserTaken_ = true;
    wholeBrowserHere_ = IsTarget(browser->monitor, browser->pattern, browser->area);
  } else {
    const auto standing = FindFirst(registrations.RegisteredUrls, [](const RegUrlList& r) { return !r.specifyUrl; });
    if (standing != registrations.RegisteredUrls.end()) {
      wholeBrowserTaken_ = true;
      wholeBrowserHere_ = IsTarget(standing->monitor, standing->pattern, standing->area);
    }
  }
  working_ = WorkingRegistrations{registrations.RegisteredApps, registrations.RegisteredUrls, browserSectionCount};

  if (target_.area >= 0 && target_.area < kMaxAreaCount) {
    const auto area = static_cast<std::size_t>(target_.area);
    const auto& names = registrations.TargetAreaNames[area];
    if (names[0] != unregisteredText) {
      for (const std::u16string& name : names) {
        if (name.empty()) break;
        if (std::find(registeredAppNames.begin(), registeredAppNames.end(), name) != registeredAppNames.end()) {
          const auto entry = std::find(appEntries_.begin(), appEntries_.end(), name);
          if (entry != appEntries_.end()) *entry = Marked(kMarkedHere, name);
        } else {
          registeredAppNames.push_back(name);
          appEntries_.push_back(Marked(kMarkedHere, name));
        }
      }
    }
    for (const std::u16string& url : registrations.TargetAreaUrls[area]) {
      if (!url.empty()) urlEntries_.push_back(url);
    }
  }
  // Web pages can always be registered, also where no browser was ever registered or seen.
  if (std::find(appEntries_.begin(), appEntries_.end(), kBrowserAppName) == appEntries_.end() &&
      std::find(appEntries_.begin(), appEntries_.end(), Marked(kMarkedHere, kBrowserAppName)) == appEntries_.end()) {
    appEntries_.emplace_back(kBrowserAppName);
  }
  // The first entry of each unmarked text; an entry that gets its marker matches no more.
  std::unordered_map<std::u16string, std::size_t> unmarked;
  for (std::size_t i = 0; i < appEntries_.size(); ++i) unmarked.emplace(appEntries_[i], i);
  for (const RegAppList& app : registrations.RegisteredApps) {
    if (app.name == kBrowserAppName) continue;
    const auto entry = unmarked.find(app.name);
    if (entry == unmarked.end()) continue;
    appEntries_[entry->second] = Marked(kMarkedElsewhere, app.name);
    unmarked.erase(entry);
  }
  selected_ = appEntries_.empty() ? -1 : 0;
  ClearDisabledUrlField();
}

void AppSelectModel::SelectEntry(int index) {
  const int selected = index >= 0 && index < static_cast<int>(appEntries_.size()) ? index : -1;
  if (selected != selected_) firstUrlPending_ = false;
  selected_ = selected;
  ClearDisabledUrlField();
}

bool AppSelectModel::TakeUrlFieldFocusRequest() {
  const bool requested = focusUrlField_;
  focusUrlField_ = false;
  return requested;
}

SelectionControls AppSelectModel::Controls() const {
  SelectionControls c;
  const std::u16string selected = SelectedText();
  const bool roomForName = !appEntries_.empty() && MarkedEntryCount() < kMaxNamesPerArea;
  if (selected == kBrowserAppName) {
    // "Specify URL" registers the browser to this area by the URL that Add then takes.
    c.specifyUrlEnabled = roomForName;
    if (firstUrlPending_) {
      c.specifyUrlChecked = c.addEnabled = c.urlFieldEnabled = true;
    } else {
      c.registerEnabled = true;
    }
  } else if (selected == Marked(kMarkedHere, kBrowserAppName)) {
    c.unregisterEnabled = true;
    if (specifyUrlChecked_) {
      c.specifyUrlChecked = true;
      // A URL registration beside a whole-browser registration of another area cannot become
      // the whole browser here.
      c.specifyUrlEnabled = wholeBrowserHere_ || !wholeBrowserTaken_;
      c.addEnabled = c.deleteEnabled = c.urlFieldEnabled = true;
    } else {
      c.specifyUrlEnabled = true;
    }
  } else {
    const bool marked = StartsWith(selected, u'*');
    c.unregisterEnabled = marked;
    c.registerEnabled = !marked;
  }
  if (appEntries_.empty()) {
    c.registerEnabled = c.addEnabled = false;
  } else {
    if (!roomForName) c.registerEnabled = false;
    if (urlEntries_.size() >= static_cast<std::size_t>(kMaxUrlsPerArea)) c.addEnabled = false;
  }
  return c;
}

void AppSelectModel::Register(SelectionPrompts& prompts) {
  if (!Controls().registerEnabled) return;
  const std::u16string selected = SelectedText();
  if (selected.empty() || StartsWith(selected, u'*')) return;
  if (StartsWith(selected, u'!')) {
    const std::u16string name = selected.substr(kMarkedElsewhere.size());
    if (!prompts.ConfirmMove(name)) return;
    const auto record = FindFirst(working_.apps, [&](const RegAppList& r) { return r.name == name; });
    if (record != working_.apps.end()) {
      record->monitor = target_.displayNumber;
      record->area = target_.area;
      record->pattern = target_.pattern;
    }
    ReplaceSelectedEntry(Marked(kMarkedHere, name));
    changed_ = true;
    return;
  }
  if (selected == kBrowserAppName) {
    const auto whole = FindFirst(working_.apps, [](const RegAppList& r) { return r.name == kBrowserAppName; });
    if (wholeBrowserTaken_ || whole != working_.apps.end()) {
      if (!RegisterUrlFromEntryDialog(prompts)) return;
    } else {
      AppendWholeBrowserHere();
      wholeBrowserTaken_ = wholeBrowserHere_ = true;
    }
  } else {
    const RegistrableText why = CheckApplicationName(selected);
    if (why != RegistrableText::Accepted) {
      prompts.ShowNameRefused(why, selected);
      return;
    }
    working_.apps.push_back(RegAppList{selected, target_.displayNumber, target_.area, target_.pattern, -1});
  }
  ReplaceSelectedEntry(Marked(kMarkedHere, selected));
  changed_ = true;
}

void AppSelectModel::Unregister() {
  if (!Controls().unregisterEnabled) return;
  const std::u16string selected = SelectedText();
  const std::u16string name = selected.substr(kMarkedHere.size());
  if (name != kBrowserAppName) {
    const auto record = FindFirst(working_.apps, [&](const RegAppList& r) { return r.name == name; });
    if (record != working_.apps.end()) working_.apps.erase(record);
  } else {
    bool removedUrl = false;
    for (std::size_t i = working_.urls.size(); i-- > 0;) {
      const RegUrlList& url = working_.urls[i];
      if (!IsTarget(url.monitor, url.pattern, url.area)) continue;
      const int browserIndex = url.browserIndex;
      working_.urls.erase(working_.urls.begin() + static_cast<std::ptrdiff_t>(i));
      FreeBrowserIndex(browserIndex);
      removedUrl = true;
    }
    if (wholeBrowserHere_) wholeBrowserHere_ = wholeBrowserTaken_ = false;
    if (!removedUrl) {
      const auto whole = WholeBrowserHere();
      if (whole != working_.apps.end()) {
        const int browserIndex = whole->browserIndex;
        working_.apps.erase(whole);
        FreeBrowserIndex(browserIndex);
        wholeBrowserTaken_ = false;
      }
    }
    urlEntries_.clear();
    specifyUrlChecked_ = false;
  }
  ReplaceSelectedEntry(name);
  changed_ = true;
}

void AppSelectModel::SetSpecifyUrl(bool checked) {
  if (!Controls().specifyUrlEnabled) return;
  focusUrlField_ = checked;
  if (SelectedText() == kBrowserAppName) {
    // Nothing is registered until Add has a URL, so no whole-browser record comes in between.
    firstUrlPending_ = checked;
    ClearDisabledUrlField();
    return;
  }
  specifyUrlChecked_ = checked;
  wholeBrowserTaken_ = wholeBrowserHere_ = !checked;
  for (RegUrlList& url : working_.urls) {
    if (IsTarget(url.monitor, url.pattern, url.area)) url.specifyUrl = checked;
  }
  changed_ = true;
  ClearDisabledUrlField();
}

void AppSelectModel::Add(SelectionPrompts& prompts) {
  if (!Controls().addEnabled) return;
  const std::u16string url = TrimUrlText(urlText_);
  const auto sameText = [&](const std::u16string& entry) { return EqualsIgnoringCase(entry, url); };
  if (url.empty() || std::any_of(urlEntries_.begin(), urlEntries_.end(), sameText)) {
    urlText_.clear();
    return;
  }
  const RegistrableText why = CheckUrl(url);
  if (why != RegistrableText::Accepted) {
    prompts.ShowUrlRefused(why, url);
    focusUrlField_ = true;
    return;
  }
  if (std::any_of(working_.urls.begin(), working_.urls.end(), [&](const RegUrlList& r) { return sameText(r.url); })) {
    prompts.ShowUrlTaken();
    focusUrlField_ = true;
    return;
  }
  urlEntries_.push_back(url);
  if (firstUrlPending_) {
    firstUrlPending_ = false;
    specifyUrlChecked_ = true;
    ReplaceSelectedEntry(Marked(kMarkedHere, kBrowserAppName));
  }
  // This area's whole-browser record becomes a URL record; another area's stays as it is.
  const auto whole = WholeBrowserHere();
  if (whole != working_.apps.end()) {
    const int browserIndex = whole->browserIndex;
    working_.apps.erase(whole);
    FreeBrowserIndex(browserIndex);
    wholeBrowserHere_ = wholeBrowserTaken_ = false;
  }
  working_.urls.push_back(UrlRecordHere(url));
  ++working_.browserCount;
  changed_ = true;
  // The field goes on showing the URL taken, selected, so that the next one typed replaces it.
  urlText_ = url;
  focusUrlField_ = true;
}

void AppSelectModel::Delete(SelectionPrompts& prompts) {
  if (!Controls().deleteEnabled) return;
  const auto entry = std::find_if(urlEntries_.begin(), urlEntries_.end(),
                                  [&](const std::u16string& text) { return EqualsIgnoringCase(text, urlText_); });
  if (entry != urlEntries_.end()) {
    const auto record = FindFirst(working_.urls, [&](const RegUrlList& r) { return r.url == *entry; });
    if (record != working_.urls.end()) {
      const int browserIndex = record->browserIndex;
      working_.urls.erase(record);
      FreeBrowserIndex(browserIndex);
    }
    urlEntries_.erase(entry);
    if (urlEntries_.empty()) {
      const auto whole = FindFirst(working_.apps, [](const RegAppList& r) { return r.name == kBrowserAppName; });
      const bool wholeElsewhere = (wholeBrowserTaken_ && !wholeBrowserHere_) ||
                                  (whole != working_.apps.end() && !IsTarget(whole->monitor, whole->pattern, whole->area));
      if (!wholeElsewhere) {
        // The area now holds the whole browser.
        AppendWholeBrowserHere();
        wholeBrowserTaken_ = wholeBrowserHere_ = true;
      } else if (!RegisterUrlFromEntryDialog(prompts)) {
        // The browser is no longer registered to this area.
        ReplaceSelectedEntry(std::u16string(kBrowserAppName));
        specifyUrlChecked_ = false;
      }
    }
    changed_ = true;
  }
  urlText_.clear();
}

std::u16string AppSelectModel::SelectedText() const {
  return selected_ >= 0 && selected_ < static_cast<int>(appEntries_.size()) ? appEntries_[static_cast<std::size_t>(selected_)]
                                                                            : std::u16string();
}

void AppSelectModel::ReplaceSelectedEntry(std::u16string text) {
  if (selected_ < 0 || selected_ >= static_cast<int>(appEntries_.size())) return;
  appEntries_[static_cast<std::size_t>(selected_)] = std::move(text);
  ClearDisabledUrlField();
}

bool AppSelectModel::IsTarget(int monitor, int pattern, int area) const {
  return monitor == target_.displayNumber && pattern == target_.pattern && area == target_.area;
}

CGlobalVariable::RegUrlList AppSelectModel::UrlRecordHere(std::u16string url) const {
  return RegUrlList{std::move(url), target_.displayNumber, target_.area, target_.pattern, working_.browserCount, true};
}

bool AppSelectModel::AppendWholeBrowserHere() {
  const bool exists = std::any_of(working_.apps.begin(), working_.apps.end(),
                                  [](const RegAppList& r) { return r.name == kBrowserAppName; });
  if (exists) return false;
  working_.apps.push_back(
      RegAppList{std::u16string(kBrowserAppName), target_.displayNumber, target_.area, target_.pattern,
                 working_.browserCount});
  ++working_.browserCount;
  return true;
}

std::vector<CGlobalVariable::RegAppList>::iterator AppSelectModel::WholeBrowserHere() {
  const auto whole = FindFirst(working_.apps, [](const RegAppList& r) { return r.name == kBrowserAppName; });
  if (whole == working_.apps.end() || !IsTarget(whole->monitor, whole->pattern, whole->area)) return working_.apps.end();
  return whole;
}

void AppSelectModel::FreeBrowserIndex(int browserIndex) {
  --working_.browserCount;
  RenumberBrowserIndexes(working_.apps, working_.urls, browserIndex);
}

bool AppSelectModel::RegisterUrlFromEntryDialog(SelectionPrompts& prompts) {
  std::optional<std::u16string> url = prompts.AskUrl();
  if (!url) return false;
  urlEntries_.push_back(*url);
  specifyUrlChecked_ = true;
  working_.urls.push_back(UrlRecordHere(std::move(*url)));
  ++working_.browserCount;
  return true;
}

int AppSelectModel::MarkedEntryCount() const {
  return static_cast<int>(std::count_if(appEntries_.begin(), appEntries_.end(),
                                        [](const std::u16string& entry) { return StartsWith(entry, u'*'); }));
}

void AppSelectModel::ClearDisabledUrlField() {
  if (!Controls().urlFieldEnabled) urlText_.clear();
}

UrlEntryVerdict JudgeEnteredUrl(std::u16string_view typed, const std::vector<CGlobalVariable::RegUrlList>& stored) {
  UrlEntryVerdict verdict;
  std::u16string url = TrimUrlText(typed);
  if (url.empty()) return verdict;
  verdict.why = CheckUrl(url);
  if (verdict.why != RegistrableText::Accepted) {
    verdict.kind = UrlEntryVerdict::Kind::Refused;
    return verdict;
  }
  const bool taken = std::any_of(stored.begin(), stored.end(),
                                 [&](const CGlobalVariable::RegUrlList& r) { return EqualsIgnoringCase(r.url, url); });
  if (taken) {
    verdict.kind = UrlEntryVerdict::Kind::Taken;
    return verdict;
  }
  verdict.kind = UrlEntryVerdict::Kind::Accepted;
  verdict.url = std::move(url);
  return verdict;
}

}  // namespace quadrelle

#include "settings/settings_store.h"

#include <algorithm>
#include <unordered_set>

#include "monitors/monitor_identity.h"
#include "platform/text.h"
#include "settings/monitor_set.h"
#include "registration/registration_texts.h"
#include "settings/ini_integer.h"

namespace quadrelle {
namespace {

constexpr size_t kPatternDataBuffer = 1024;
constexpr size_t kPatternNameBuffer = 50;
constexpr size_t kRegistrationNumberBuffer = 8;
constexpr size_t kUrlBuffer = 2048;
constexpr size_t kOptionTextBuffer = 256;
constexpr size_t kLegacyApplicationListBuffer = 1024;
// The sections of the user's patterns, "Pattern8" to "Pattern12".
constexpr int kFirstUserPattern = 8;
constexpr int kPatternSectionEnd = 13;

// One more than the longest value that can be well formed, so that a longer one reads as damaged.
constexpr size_t kIdentityBuffer = kMaxIdentityLength + 2;
constexpr size_t kMonitorSetBuffer = kMaxMonitorSetLength + 2;

std::u16string AsciiText(const std::string& text) { return std::u16string(text.begin(), text.end()); }

std::optional<std::string> AsciiOnly(std::u16string_view text) {
  std::string ascii;
  for (const char16_t c : text) {
    if (c > 0x7F) return std::nullopt;
    ascii += static_cast<char>(c);
  }
  return ascii;
}

std::u16string FlagText(bool flag) { return flag ? u"1" : u"0"; }

// A registration number: -1 when the (cut) text is empty, else its leading integer.
int RegistrationNumber(const IniEngine& ini, const std::u16string& file, std::u16string_view section,
                       std::u16string_view key) {
  const std::u16string text = ini.ReadString(file, section, key, u"", kRegistrationNumberBuffer);
  return text.empty() ? -1 : LeadingInteger(text);
}

bool Contains(std::u16string_view text, std::u16string_view part) {
  return text.find(part) != std::u16string_view::npos;
}

}  // namespace

std::u16string MonitorSectionName(int displayNumber) { return u"Monitor" + DecimalText(displayNumber); }
std::u16string PatternSectionName(int patternNumber) { return u"Pattern" + DecimalText(patternNumber); }
std::u16string BrowserSectionName(int browserIndex) { return u"IEXPLORE" + DecimalText(browserIndex); }
std::u16string LegacyUrlSectionName(const std::u16string& url) { return u"URL:" + url; }
std::u16string MonitorProfileSectionName(const std::string& monitorSet) {
  return u"MonitorProfile " + AsciiText(monitorSet);
}

SettingsStore::SettingsStore(IniEngine& ini, FileSystem& files) : ini_(ini), files_(files) {}

void SettingsStore::ComputePaths(const AppDataFolder& folder) {
  activeFile.clear();
  localFile.clear();
  remoteFile.clear();
  legacyFile.clear();
  const std::optional<std::u16string> root = folder.RoamingFolder();
  if (!root || root->empty()) return;
  const char16_t separator = folder.Separator();
  const std::u16string ombrel = *root + separator + u"Ombrel" + separator;
  files_.CreateFolder(ombrel);  // it may exist already; a real failure shows in the first write
  const std::u16string quadrelle = ombrel + u"Quadrelle" + separator;
  files_.CreateFolder(quadrelle);
  localFile = quadrelle + u"Config.ini";
  remoteFile = quadrelle + u"ConfigRemote.ini";
  activeFile = localFile;
  legacyFile = quadrelle + u"Setings.ini";
}

bool SettingsStore::FileExists(const std::u16string& file) const { return !file.empty() && files_.Exists(file); }

bool SettingsStore::DeleteFile(const std::u16string& file) { return !file.empty() && files_.Delete(file); }

void SettingsStore::RecoverInterruptedReplacements() {
  for (const std::u16string* file : {&localFile, &remoteFile}) {
    if (!file->empty()) files_.RecoverInterruptedReplacements(*file);
  }
}

void SettingsStore::BeginGroupedWrite() { ini_.BeginGroupedWrite(); }

bool SettingsStore::EndGroupedWrite() { return ini_.EndGroupedWrite(); }

void SettingsStore::BeginCachedReads() { ini_.BeginCachedReads(); }

void SettingsStore::EndCachedReads() { ini_.EndCachedReads(); }

bool SettingsStore::WriteSetPattern(const std::u16string& file, int displayNumber, int patternNumber) {
  return ini_.WriteString(file, MonitorSectionName(displayNumber), u"SetPattern", DecimalText(patternNumber));
}

bool SettingsStore::WriteMonitorPattern(const std::u16string& file, const MonitorEntry& monitor, int patternNumber) {
  GroupedWrite group(*this);
  bool ok = WriteSetPattern(file, DisplayNumber(monitor), patternNumber);
  if (!monitor.identity.empty()) ok = WriteMonitorId(file, DisplayNumber(monitor), monitor.identity) && ok;
  return group.End() && ok;
}

int SettingsStore::ReadSetPattern(const std::u16string& file, int displayNumber) const {
  return ini_.ReadInt(file, MonitorSectionName(displayNumber), u"SetPattern", 0);
}

bool SettingsStore::WritePatternData(const std::u16string& file, int patternNumber, const std::u16string& text) {
  return ini_.WriteString(file, PatternSectionName(patternNumber), u"PatternData", text);
}

std::u16string SettingsStore::ReadPatternData(const std::u16string& file, int patternNumber) const {
  return ini_.ReadString(file, PatternSectionName(patternNumber), u"PatternData", u"", kPatternDataBuffer);
}

bool SettingsStore::WritePatternName(const std::u16string& file, int patternNumber, const std::u16string& name) {
  return ini_.WriteString(file, PatternSectionName(patternNumber), u"PatternName", name);
}

std::u16string SettingsStore::ReadPatternName(const std::u16string& file, int patternNumber) const {
  return ini_.ReadString(file, PatternSectionName(patternNumber), u"PatternName", u"", kPatternNameBuffer);
}

bool SettingsStore::WriteRegistMonitor(const std::u16string& file, const std::u16string& section, int value) {
  return ini_.WriteString(file, section, u"RegistMonitor", DecimalText(value));
}

bool SettingsStore::WriteRegistPattern(const std::u16string& file, const std::u16string& section, int value) {
  return ini_.WriteString(file, section, u"RegistPattern", DecimalText(value));
}

bool SettingsStore::WriteRegistArea(const std::u16string& file, const std::u16string& section, int value) {
  return ini_.WriteString(file, section, u"RegistArea", DecimalText(value));
}

int SettingsStore::ReadRegistMonitor(const std::u16string& file, const std::u16string& section) const {
  return RegistrationNumber(ini_, file, section, u"RegistMonitor");
}

int SettingsStore::ReadRegistPattern(const std::u16string& file, const std::u16string& section) const {
  return RegistrationNumber(ini_, file, section, u"RegistPattern");
}

int SettingsStore::ReadRegistArea(const std::u16string& file, const std::u16string& section) const {
  return RegistrationNumber(ini_, file, section, u"RegistArea");
}

bool SettingsStore::WriteRegistURL(const std::u16string& file, const std::u16string& section,
                                   const std::u16string& url) {
  return ini_.WriteString(file, section, u"RegistURL", url);
}

std::u16string SettingsStore::ReadRegistURL(const std::u16string& file, const std::u16string& section) const {
  return ini_.ReadString(file, section, u"RegistURL", u"", kUrlBuffer);
}

bool SettingsStore::WriteSpecifyURL(const std::u16string& file, const std::u16string& section, bool specify) {
  return ini_.WriteString(file, section, u"SpecifyURL", FlagText(specify));
}

int SettingsStore::ReadSpecifyURL(const std::u16string& file, const std::u16string& section) const {
  return ini_.ReadInt(file, section, u"SpecifyURL", 0);
}

int SettingsStore::ReadOptionNumber(const std::u16string& file, const OptionRow& option) const {
  return ini_.ReadInt(file, option.section, option.key, ProfileInteger(option.defaultText));
}

std::u16string SettingsStore::ReadOptionText(const std::u16string& file, const OptionRow& option) const {
  return ini_.ReadString(file, option.section, option.key, option.defaultText, kOptionTextBuffer);
}

bool SettingsStore::WriteOption(const std::u16string& file, const OptionRow& option, std::u16string_view text) {
  return ini_.WriteString(file, option.section, option.key, text);
}

std::string SettingsStore::ReadMonitorId(const std::u16string& file, int displayNumber) const {
  const std::optional<std::string> identity =
      AsciiOnly(ini_.ReadString(file, MonitorSectionName(displayNumber), u"MonitorId", u"", kIdentityBuffer));
  return identity && IsWellFormedIdentity(*identity) ? *identity : std::string();
}

bool SettingsStore::WriteMonitorId(const std::u16string& file, int displayNumber, const std::string& identity) {
  return ini_.WriteString(file, MonitorSectionName(displayNumber), u"MonitorId", AsciiText(identity));
}

std::vector<std::u16string> SettingsStore::ReadMonitorSection(const std::u16string& file, int displayNumber) const {
  return ini_.ReadSection(file, MonitorSectionName(displayNumber));
}

bool SettingsStore::WriteMonitorSection(const std::u16string& file, int displayNumber,
                                        const std::vector<std::u16string>& lines) {
  if (lines.empty()) return ini_.RemoveSection(file, MonitorSectionName(displayNumber));
  return ini_.WriteSection(file, MonitorSectionName(displayNumber), lines);
}

std::map<std::string, int> SettingsStore::ReadMonitorProfile(const std::u16string& file,
                                                             const std::string& monitorSet) const {
  std::map<std::string, int> patterns;
  for (const std::u16string& line : ini_.ReadSection(file, MonitorProfileSectionName(monitorSet))) {
    const size_t equals = line.find(u'=');
    if (equals == std::u16string::npos || equals + 1 >= line.size()) continue;
    const std::optional<std::string> identity = AsciiOnly(line.substr(0, equals));
    const std::u16string value = line.substr(equals + 1);
    const bool numeric = value.size() <= 2 && std::all_of(value.begin(), value.end(),
                                                           [](char16_t c) { return c >= u'0' && c <= u'9'; });
    if (identity && IsWellFormedIdentity(*identity) && numeric) patterns.emplace(*identity, LeadingInteger(value));
  }
  return patterns;
}

bool SettingsStore::WriteMonitorProfile(const std::u16string& file, const std::string& monitorSet,
                                        const std::map<std::string, int>& patterns) {
  std::vector<std::u16string> lines;
  for (const auto& [identity, pattern] : patterns) lines.push_back(AsciiText(identity) + u"=" + DecimalText(pattern));
  return ini_.WriteSection(file, MonitorProfileSectionName(monitorSet), lines);
}

std::string SettingsStore::ReadCurrentMonitorSet(const std::u16string& file) const {
  const std::optional<std::string> monitorSet =
      AsciiOnly(ini_.ReadString(file, u"MonitorProfiles", u"Current", u"", kMonitorSetBuffer));
  return monitorSet && IsWellFormedMonitorSet(*monitorSet) ? *monitorSet : std::string();
}

bool SettingsStore::WriteCurrentMonitorSet(const std::u16string& file, const std::string& monitorSet) {
  return ini_.WriteString(file, u"MonitorProfiles", u"Current", AsciiText(monitorSet));
}

bool SettingsStore::DeleteMonitorSection(const std::u16string& file, int displayNumber) {
  return ini_.RemoveSection(file, MonitorSectionName(displayNumber));
}

bool SettingsStore::DeleteAppSection(const std::u16string& file, const std::u16string& section) {
  return ini_.RemoveSection(file, section);
}

bool SettingsStore::RemovePatternSection(const std::u16string& file, int first, int end) {
  if (file.empty()) return false;
  // One replacement of the file for all the moves: it is renumbered completely or not at all.
  GroupedWrite group(*this);
  bool ok = true;
  for (long long a = first; a < end; ++a) {
    const int number = static_cast<int>(a);
    ok = ini_.RemoveSection(file, PatternSectionName(number)) && ok;
    if (a + 1 < end) {
      // The whole section moves, even when it is empty (which leaves an empty header).
      ok = ini_.MoveSectionLines(file, PatternSectionName(number),
                                 ini_.ReadSectionForMove(file, PatternSectionName(number + 1))) &&
           ok;
    }
  }
  return group.End() && ok;
}

bool SettingsStore::RemoveBrowserSection(int first) {
  if (first >= browserSectionCount) return true;
  if (first < 0 || activeFile.empty()) return false;
  GroupedWrite group(*this);
  bool ok = true;
  bool anyRemoved = false;
  for (int a = first; a < browserSectionCount; ++a) {
    ok = ini_.RemoveSection(activeFile, BrowserSectionName(a)) && ok;
    if (ok) anyRemoved = true;
    if (a + 1 < browserSectionCount) {
      const IniEngine::SectionLines lines = ini_.ReadSectionForMove(activeFile, BrowserSectionName(a + 1));
      if (!lines.empty()) ok = ini_.MoveSectionLines(activeFile, BrowserSectionName(a), lines) && ok;
    }
  }
  const bool written = group.End();
  // When the file could not be replaced nothing was removed from it, and the count stays.
  if (anyRemoved && written) --browserSectionCount;
  return written && ok;
}

bool SettingsStore::ReorderPatternSections(const std::u16string& file, const std::vector<int>& order) {
  std::vector<IniEngine::SectionLines> sections;
  for (const int number : order) sections.push_back(ini_.ReadSectionForMove(file, PatternSectionName(number)));
  GroupedWrite group(*this);
  bool ok = true;
  for (int number = kFirstUserPattern; number < kPatternSectionEnd; ++number) {
    const size_t index = static_cast<size_t>(number - kFirstUserPattern);
    if (index < sections.size() && !sections[index].empty()) {
      ok = ini_.MoveSectionLines(file, PatternSectionName(number), sections[index]) && ok;
    } else {
      ok = ini_.RemoveSection(file, PatternSectionName(number)) && ok;
    }
  }
  return group.End() && ok;
}

std::vector<int> SettingsStore::StoredMonitorNumbers(const std::u16string& file) const {
  constexpr std::u16string_view kPrefix = u"Monitor";
  std::vector<int> numbers;
  std::unordered_set<int> seen;
  for (const std::u16string& name : ini_.SectionNames(file)) {
    const std::u16string_view view(name);
    if (view.size() <= kPrefix.size() || !EqualsIgnoringAsciiCase(view.substr(0, kPrefix.size()), kPrefix)) continue;
    const std::u16string_view digits = view.substr(kPrefix.size());
    bool allDigits = digits.size() <= 9;
    for (const char16_t c : digits) allDigits = allDigits && c >= u'0' && c <= u'9';
    if (!allDigits) continue;
    const int number = LeadingInteger(digits);
    // A damaged file may hold any number of them: a set keeps this linear.
    if (seen.insert(number).second) numbers.push_back(number);
  }
  return numbers;
}

std::vector<std::u16string> SettingsStore::RegistrationSectionNames(const std::u16string& file) const {
  std::vector<std::u16string> names;
  for (const std::u16string& name : ini_.SectionNames(file)) {
    if (Contains(name, u"Monitor") || Contains(name, u"Pattern") || Contains(name, u"Option")) continue;
    names.push_back(name);
  }
  return names;
}

bool SettingsStore::RemoveBrowserSections(std::vector<int> indexes) {
  std::sort(indexes.begin(), indexes.end());
  indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
  indexes.erase(std::remove_if(indexes.begin(), indexes.end(),
                               [this](int index) { return index < 0 || index >= browserSectionCount; }),
                indexes.end());
  if (indexes.empty()) return true;
  if (activeFile.empty()) return false;
  const int first = indexes.front();
  GroupedWrite group(*this);
  std::vector<IniEngine::SectionLines> staying;
  auto removed = indexes.begin();
  for (int index = first; index < browserSectionCount; ++index) {
    if (removed != indexes.end() && *removed == index) {
      ++removed;
    } else {
      staying.push_back(ini_.ReadSectionForMove(activeFile, BrowserSectionName(index)));
    }
  }
  bool ok = true;
  for (int index = first; index < browserSectionCount; ++index) {
    ok = ini_.RemoveSection(activeFile, BrowserSectionName(index)) && ok;
  }
  int next = first;
  for (const IniEngine::SectionLines& lines : staying) {
    // As a single move: an empty section is not written again.
    if (!lines.empty()) ok = ini_.MoveSectionLines(activeFile, BrowserSectionName(next), lines) && ok;
    ++next;
  }
  const bool written = group.End();
  if (written) browserSectionCount -= static_cast<int>(indexes.size());
  return written && ok;
}

void SettingsStore::ScanSections() {
  RegisteredAppNames.clear();
  browserSectionCount = 0;
  for (const std::u16string& name : ini_.SectionNames(activeFile)) {
    if (Contains(name, u"Monitor") || Contains(name, u"Pattern") || Contains(name, u"Option")) continue;
    if (IsBrowserSectionName(name)) {
      if (browserSectionCount == 0) RegisteredAppNames.push_back(u"IEXPLORE");
      ++browserSectionCount;
    } else if (name != u"IEXPLORE") {
      // "IEXPLORE" alone is the browser's name, never an application section of its own.
      RegisteredAppNames.push_back(name);
    }
  }
}

std::u16string SettingsStore::ReadLegacyApplicationNames(const std::u16string& file) const {
  return ini_.ReadString(file, u"RegistApplication", u"ApplicationName", u"", kLegacyApplicationListBuffer);
}

std::u16string SettingsStore::ReadLegacyUrl(const std::u16string& file, int index) const {
  return ini_.ReadString(file, u"URL", u"URL" + DecimalText(index), u"", kUrlBuffer);
}

int SettingsStore::ReadLegacyMonitor(const std::u16string& file, const std::u16string& section) const {
  return RegistrationNumber(ini_, file, section, u"Monitor");
}

int SettingsStore::ReadLegacyRectNumber(const std::u16string& file, const std::u16string& section) const {
  return RegistrationNumber(ini_, file, section, u"RectNumber");
}

int SettingsStore::ReadLegacySpecifyURL(const std::u16string& file, const std::u16string& section) const {
  return ini_.ReadInt(file, section, u"SpecifyURL", 0);
}

}  // namespace quadrelle

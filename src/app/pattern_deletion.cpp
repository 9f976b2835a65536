#include "app/pattern_deletion.h"

#include <algorithm>

#include "settings/registration_removal.h"

namespace quadrelle {
namespace {

bool IsPresent(const std::vector<int>& present, int displayNumber) {
  return std::find(present.begin(), present.end(), displayNumber) != present.end();
}

std::u16string RegistrationSection(const CGlobalVariable::RegAppList& record) {
  return record.name == kBrowserAppName ? BrowserSectionName(record.browserIndex) : record.name;
}

}  // namespace

PatternDeletion DeleteUserPattern(RunningState& state, CGlobalVariable& registrations, SettingsStore& store,
                                  int position) {
  PatternDeletion outcome;
  const int count = static_cast<int>(state.patterns.size());
  const Pattern* doomed =
      position >= kBuiltInPatternCount && position < kMaxPatternCount ? PatternAt(state.patterns, position) : nullptr;
  if (doomed == nullptr) return outcome;
  outcome.deleted = true;
  const int deleted = doomed->number;
  const std::u16string& file = store.activeFile;
  const std::vector<int> present = state.PresentDisplayNumbers();

  GroupedWrite group(store);
  bool ok = RemovePatternRegistrations(registrations, store, deleted);

  state.patterns.erase(state.patterns.begin() + position);
  for (size_t i = static_cast<size_t>(position); i < state.patterns.size(); ++i) state.patterns[i].number -= 1;
  ok = store.RemovePatternSection(file, deleted, count) && ok;

  // The copies of the applied patterns and the grid windows' positions follow the list.
  outcome.changes = state.appliedPatterns.RemovePattern(deleted, state.patterns);
  for (const AppliedPatternChange& change : outcome.changes) {
    if (!change.appliedChanged) continue;
    ok = store.WriteSetPattern(file, change.displayNumber, state.appliedPatterns.AppliedNumber(change.displayNumber)) &&
         ok;
  }
  // Monitors not connected now keep their stored pattern for when they come back. One that went
  // away while the program ran still has its copy in memory, renumbered and written above: its
  // stored number is the new one already and must not move a second time.
  for (const int displayNumber : store.StoredMonitorNumbers(file)) {
    if (IsPresent(present, displayNumber) || state.appliedPatterns.Applied(displayNumber) != nullptr) continue;
    const int stored = store.ReadSetPattern(file, displayNumber);
    if (stored == deleted) ok = store.WriteSetPattern(file, displayNumber, 0) && ok;
    if (stored > deleted && stored < count) ok = store.WriteSetPattern(file, displayNumber, stored - 1) && ok;
  }

  for (CGlobalVariable::RegAppList& record : registrations.RegisteredApps) {
    if (record.pattern <= deleted) continue;
    record.pattern -= 1;
    ok = store.WriteRegistPattern(file, RegistrationSection(record), record.pattern) && ok;
  }
  for (CGlobalVariable::RegUrlList& record : registrations.RegisteredUrls) {
    if (record.pattern <= deleted) continue;
    record.pattern -= 1;
    ok = store.WriteRegistPattern(file, BrowserSectionName(record.browserIndex), record.pattern) && ok;
  }
  outcome.written = group.End() && ok;
  return outcome;
}

}  // namespace quadrelle

#include "app/pattern_saving.h"

#include <vector>

#include "patterns/divider_text.h"
#include "settings/registration_removal.h"

namespace quadrelle {

PatternSave SavePatternAs(RunningState& state, SettingsStore& store, const std::vector<Divider>& dividers, int width,
                          int height, const std::u16string& name) {
  const int number = static_cast<int>(state.patterns.size());
  if (number >= kMaxPatternCount) return PatternSave::Failed;
  const std::u16string text = FormatDividerText(dividers, width, height);
  if (text.empty()) return PatternSave::Failed;
  const std::u16string storedName = name.substr(0, kMaxUserPatternNameLength);

  GroupedWrite group(store);
  bool ok = store.WritePatternName(store.activeFile, number, storedName);
  ok = store.WritePatternData(store.activeFile, number, text) && ok;
  if (!group.End() || !ok) return PatternSave::Failed;
  state.patterns.push_back(Pattern{number, text, storedName});
  return PatternSave::Saved;
}

PatternSave SavePatternOver(RunningState& state, CGlobalVariable& registrations, SettingsStore& store, int number,
                            const std::vector<Divider>& dividers, int width, int height) {
  Pattern* overwritten = number >= kBuiltInPatternCount ? PatternAt(state.patterns, number) : nullptr;
  if (overwritten == nullptr) return PatternSave::Failed;
  const std::u16string text = FormatDividerText(dividers, width, height);
  if (text.empty()) return PatternSave::Failed;

  const CGlobalVariable keptRegistrations = registrations;
  const int keptBrowserSections = store.browserSectionCount;
  GroupedWrite group(store);
  bool ok = store.WritePatternData(store.activeFile, number, text);
  ok = RemovePatternRegistrations(registrations, store, number) && ok;
  if (!group.End() || !ok) {
    registrations = keptRegistrations;
    store.browserSectionCount = keptBrowserSections;
    return PatternSave::Failed;
  }
  overwritten->data = text;
  // Every copy, also that of a monitor away now, which keeps it for its return.
  std::vector<int> applying;
  for (const auto& [displayNumber, applied] : state.appliedPatterns.AppliedByMonitor()) {
    if (applied.number == number) applying.push_back(displayNumber);
  }
  for (const int displayNumber : applying) {
    // Only the copy of the applied pattern takes the new text; what the grid window shows stays.
    const int shown = state.appliedPatterns.ShownPosition(displayNumber);
    state.appliedPatterns.Apply(displayNumber, state.patterns, number);
    state.appliedPatterns.Show(displayNumber, shown);
  }
  return PatternSave::Saved;
}

}  // namespace quadrelle

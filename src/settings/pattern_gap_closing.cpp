#include "settings/pattern_gap_closing.h"

#include <algorithm>

#include "patterns/pattern.h"

namespace quadrelle {
namespace {

constexpr int kNoPattern = -1;

// The position a stored user pattern number moves to, kDropped when the list left it out, the
// number itself when it is no user pattern.
constexpr int kDropped = -2;

int NewNumber(int stored, const std::vector<int>& usable) {
  if (stored < kBuiltInPatternCount || stored >= kMaxPatternCount) return stored;
  const auto found = std::find(usable.begin(), usable.end(), stored);
  if (found == usable.end()) return kDropped;
  return kBuiltInPatternCount + static_cast<int>(found - usable.begin());
}

}  // namespace

bool ClosePatternNumberGaps(SettingsStore& store, const std::u16string& file,
                            const std::vector<int>& usableStoredNumbers) {
  bool agrees = true;
  for (std::size_t i = 0; i < usableStoredNumbers.size(); ++i) {
    agrees = agrees && usableStoredNumbers[i] == kBuiltInPatternCount + static_cast<int>(i);
  }
  if (agrees || file.empty()) return true;

  // The unusable sections move behind the usable ones rather than being lost: the list leaves
  // them out there without shifting anything.
  std::vector<int> order = usableStoredNumbers;
  for (int stored = kBuiltInPatternCount; stored < kMaxPatternCount; ++stored) {
    if (std::find(order.begin(), order.end(), stored) == order.end()) order.push_back(stored);
  }
  GroupedWrite group(store);
  bool ok = store.ReorderPatternSections(file, order);
  for (const int displayNumber : store.StoredMonitorNumbers(file)) {
    const int stored = store.ReadSetPattern(file, displayNumber);
    const int moved = NewNumber(stored, usableStoredNumbers);
    if (moved == stored) continue;
    ok = store.WriteSetPattern(file, displayNumber, moved == kDropped ? 0 : moved) && ok;
  }
  for (const std::u16string& section : store.RegistrationSectionNames(file)) {
    const int stored = store.ReadRegistPattern(file, section);
    const int moved = NewNumber(stored, usableStoredNumbers);
    if (moved == stored) continue;
    ok = store.WriteRegistPattern(file, section, moved == kDropped ? kNoPattern : moved) && ok;
  }
  return group.End() && ok;
}

}  // namespace quadrelle

#include "model/applied_patterns.h"

namespace quadrelle {

void AppliedPatterns::Apply(int displayNumber, const std::vector<Pattern>& patterns, int position) {
  if (const Pattern* pattern = PatternAt(patterns, position)) applied_[displayNumber] = *pattern;
  shown_[displayNumber] = position;
}

void AppliedPatterns::Renumber(const std::map<int, int>& moves) {
  const auto renumbered = [&moves](int number) {
    const auto found = moves.find(number);
    return found == moves.end() ? number : found->second;
  };
  std::map<int, Pattern> applied;
  for (auto& [number, pattern] : applied_) applied.emplace(renumbered(number), std::move(pattern));
  std::unordered_map<int, int> shown;
  for (const auto& [number, position] : shown_) shown.emplace(renumbered(number), position);
  applied_ = std::move(applied);
  shown_ = std::move(shown);
}

void AppliedPatterns::FallBackToNone(int displayNumber, const std::vector<Pattern>& patterns) {
  if (applied_.count(displayNumber) == 0 && !patterns.empty()) applied_[displayNumber] = patterns.front();
}

const Pattern* AppliedPatterns::Applied(int displayNumber) const {
  const auto found = applied_.find(displayNumber);
  return found == applied_.end() ? nullptr : &found->second;
}

int AppliedPatterns::AppliedNumber(int displayNumber) const {
  const Pattern* applied = Applied(displayNumber);
  return applied == nullptr ? 0 : applied->number;
}

int AppliedPatterns::ShownPosition(int displayNumber) const {
  const auto found = shown_.find(displayNumber);
  return found == shown_.end() ? 0 : found->second;
}

std::vector<AppliedPatternChange> AppliedPatterns::RemovePattern(int deletedNumber,
                                                                 const std::vector<Pattern>& patterns) {
  std::map<int, AppliedPatternChange> changes;
  const auto change = [&](int displayNumber) -> AppliedPatternChange& {
    AppliedPatternChange& entry = changes[displayNumber];
    entry.displayNumber = displayNumber;
    return entry;
  };

  // The shown position is compared before the applied pattern changes: a window that showed
  // the deleted pattern shows the applied one as it was, which then moves down with the rest.
  for (auto& [displayNumber, position] : shown_) {
    if (position == deletedNumber) {
      position = AppliedNumber(displayNumber) == deletedNumber ? 0 : AppliedNumber(displayNumber);
      change(displayNumber).shownChanged = true;
    }
    if (position > deletedNumber) {
      --position;
      change(displayNumber).shownChanged = true;
    }
  }
  for (auto& [displayNumber, pattern] : applied_) {
    int number = pattern.number;
    if (number == deletedNumber) {
      number = 0;
    } else if (number > deletedNumber) {
      --number;
    } else {
      continue;
    }
    // The list is renumbered already: the copy takes the pattern at its new position.
    if (const Pattern* renumbered = PatternAt(patterns, number)) pattern = *renumbered;
    change(displayNumber).appliedChanged = true;
  }

  std::vector<AppliedPatternChange> ordered;
  ordered.reserve(changes.size());
  for (const auto& [displayNumber, entry] : changes) ordered.push_back(entry);
  return ordered;
}

void AppliedPatterns::Clear() {
  applied_.clear();
  shown_.clear();
}

}  // namespace quadrelle

#include "platform/replacement_leftovers.h"

#include "platform/text.h"

namespace quadrelle {
namespace {

bool SameText(std::u16string_view a, std::u16string_view b, bool ignoreCase) {
  return ignoreCase ? EqualsIgnoringAsciiCase(a, b) : a == b;
}

bool AllOf(std::u16string_view text, bool (*test)(char16_t)) {
  for (const char16_t c : text) {
    if (!test(c)) return false;
  }
  return !text.empty();
}

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool IsHexDigit(char16_t c) { return IsDigit(c) || (AsciiUpper(c) >= u'A' && AsciiUpper(c) <= u'F'); }

// "<prefix><middle><suffix>" with the middle made of `test` characters.
bool Matches(std::u16string_view entry, std::u16string_view prefix, std::u16string_view suffix, size_t maxMiddle,
             bool (*test)(char16_t), bool ignoreCase) {
  if (entry.size() <= prefix.size() + suffix.size() || entry.size() - prefix.size() - suffix.size() > maxMiddle) {
    return false;
  }
  return SameText(entry.substr(0, prefix.size()), prefix, ignoreCase) &&
         SameText(entry.substr(entry.size() - suffix.size()), suffix, ignoreCase) &&
         AllOf(entry.substr(prefix.size(), entry.size() - prefix.size() - suffix.size()), test);
}

}  // namespace

LeftoverKind ClassifyLeftover(std::u16string_view entry, std::u16string_view targetName, bool ignoreCase) {
  constexpr size_t kAnyLength = std::u16string_view::npos;
  const std::u16string prefix = std::u16string(targetName) + u".";
  if (Matches(entry, prefix, u".tmp", kAnyLength, IsDigit, ignoreCase)) return LeftoverKind::Unfinished;
  if (Matches(entry, prefix, u".ready", kAnyLength, IsDigit, ignoreCase)) return LeftoverKind::Finished;
  // GetTempFileNameW's form with the prefix "rf": up to four hexadecimal digits, always
  // compared without case (these names come only from the Windows side).
  if (Matches(entry, u"rf", u".tmp", 4, IsHexDigit, true)) return LeftoverKind::ReplacedBackup;
  return LeftoverKind::None;
}

RecoveryPlan PlanRecovery(const FoundFile& target, const std::vector<Leftover>& leftovers) {
  RecoveryPlan plan;
  long long targetModified = target.modified;
  if (!target.exists || target.size == 0) {
    for (size_t i = 0; i < leftovers.size(); ++i) {
      if (leftovers[i].kind != LeftoverKind::Finished) continue;
      if (!plan.promote || leftovers[i].modified > leftovers[*plan.promote].modified) plan.promote = i;
    }
    if (!plan.promote) {
      for (size_t i = 0; i < leftovers.size(); ++i) {
        if (leftovers[i].kind == LeftoverKind::Unfinished && leftovers[i].size == 0) plan.remove.push_back(i);
      }
      return plan;
    }
    targetModified = leftovers[*plan.promote].modified;
  }
  for (size_t i = 0; i < leftovers.size(); ++i) {
    if (plan.promote == i) continue;
    const Leftover& leftover = leftovers[i];
    const bool older = leftover.modified < targetModified;
    if (leftover.kind == LeftoverKind::Unfinished || (leftover.kind == LeftoverKind::Finished && older) ||
        (leftover.kind == LeftoverKind::ReplacedBackup && older && !target.inLinkedFolder)) {
      plan.remove.push_back(i);
    }
  }
  return plan;
}

}  // namespace quadrelle

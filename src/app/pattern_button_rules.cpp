#include "app/pattern_button_rules.h"

#include "patterns/pattern.h"

namespace quadrelle {

bool IsPatternDeletable(int position) {
  return position >= kBuiltInPatternCount && position < kMaxPatternCount;
}

bool IsPatternEditable(int position, int patternCount) {
  return position >= kBuiltInPatternCount || patternCount < kMaxPatternCount;
}

bool IsPatternApplicable(int selectedNumber, int appliedNumber) { return selectedNumber != appliedNumber; }

int PatternImageIndex(int position, bool framed) {
  constexpr int kUserImage = kBuiltInPatternCount;        // 8
  constexpr int kFramedOffset = kBuiltInPatternCount + 1;  // 9
  if (position >= kBuiltInPatternCount && position < kMaxPatternCount) {
    return kFixedThumbnailCount + 2 * (position - kBuiltInPatternCount) + (framed ? 1 : 0);
  }
  const int plain = position >= 0 && position < kBuiltInPatternCount ? position : kUserImage;
  return framed ? plain + kFramedOffset : plain;
}

}  // namespace quadrelle

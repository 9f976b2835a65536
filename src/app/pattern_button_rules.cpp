#include "app/pattern_button_rules.h"

#include "patterns/pattern.h"

namespace quadrelle {

bool IsPatternDeletable(int position) {
  return position >= kBuiltInPatternCount && position < kMaxPatternCount;
}

bool IsPatternEditable(int position, int patternCount) {
  return position >= kBuiltInPatternCount || patternCount < kMaxPatternCount;
}

}  // namespace quadrelle

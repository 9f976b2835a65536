#include "patterns/built_in_patterns.h"

#include <array>

#include "patterns/divider_text.h"
#include "platform/text.h"

namespace quadrelle {
namespace {

// The thirds are 0.33 and 0.66 on purpose: the last column or row is the widest.
constexpr std::array<const char16_t*, kBuiltInPatternCount - 1> kDividedTexts = {
    u"(0.50,0.00,0.50,1.00)",                        // two columns
    u"(0.00,0.50,1.00,0.50)",                        // two rows
    u"(0.33,0.00,0.33,1.00)(0.66,0.00,0.66,1.00)",  // three columns
    u"(0.00,0.33,1.00,0.33)(0.00,0.66,1.00,0.66)",  // three rows
    u"(0.50,0.00,0.50,1.00)(0.00,0.50,0.50,0.50)",  // left half split, right half whole
    u"(0.50,0.00,0.50,1.00)(0.50,0.50,1.00,0.50)",  // left half whole, right half split
    u"(0.50,0.00,0.50,1.00)(0.00,0.50,1.00,0.50)",  // four quadrants
};

// Cut to `limit` units without leaving half of a surrogate pair at the end.
std::u16string CutName(std::u16string name, size_t limit) {
  if (name.size() <= limit) return name;
  size_t length = limit;
  if (length > 0 && name[length - 1] >= 0xD800 && name[length - 1] <= 0xDBFF) --length;
  name.resize(length);
  return name;
}

}  // namespace

std::vector<Pattern> MakeBuiltInPatterns(const std::u16string& patternWord, const std::u16string& noneWord) {
  std::vector<Pattern> patterns;
  patterns.reserve(kBuiltInPatternCount);

  Pattern none;
  none.number = 0;
  none.data = std::u16string(kNoDividersText);
  none.name = CutName(noneWord, kMaxPatternNameLength);
  patterns.push_back(none);

  for (int number = 1; number < kBuiltInPatternCount; ++number) {
    Pattern pattern;
    pattern.number = number;
    pattern.data = kDividedTexts[static_cast<size_t>(number - 1)];
    // The number must survive the cut, so the word gives way.
    const std::u16string digits = DecimalText(number);
    pattern.name = CutName(patternWord, kMaxPatternNameLength - digits.size()) + digits;
    patterns.push_back(pattern);
  }
  return patterns;
}

}  // namespace quadrelle

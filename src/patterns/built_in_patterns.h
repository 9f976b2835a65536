#pragma once

#include <string>
#include <vector>

#include "patterns/pattern.h"

namespace quadrelle {

// The eight built-in patterns, numbers 0..7 in order: 0 is named `noneWord` and leaves the
// monitor undivided; 1..7 are named `patternWord` followed directly by the number. The words
// come from the resources in the user's language. Names are cut to what a pattern record
// holds.
std::vector<Pattern> MakeBuiltInPatterns(const std::u16string& patternWord, const std::u16string& noneWord);

}  // namespace quadrelle

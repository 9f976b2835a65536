#include "grid/pattern_name.h"

#include <algorithm>

#include "patterns/pattern.h"

namespace quadrelle {

std::optional<std::u16string> AcceptedPatternName(std::u16string_view typed) {
  const std::u16string_view name = typed.substr(0, kMaxUserPatternNameLength);
  const auto isBlank = [](char16_t c) { return c == u' ' || c == u'\t' || c == u'\u3000'; };
  if (std::all_of(name.begin(), name.end(), isBlank)) return std::nullopt;
  return std::u16string(name);
}

}  // namespace quadrelle

#pragma once

#include <string_view>

namespace quadrelle {

// The integer at the start of a text as atoi reads it: leading blanks skipped, an optional sign,
// then decimal digits up to the first other character; 0 without digits. Values beyond the range
// of int are held at its limits.
int LeadingInteger(std::u16string_view text);

}  // namespace quadrelle

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quadrelle {

// What the user typed as a pattern's name ("Save as" or a rename in the list), as the name it
// becomes: its first ten characters. None when it holds nothing but blanks: the list tells the
// user's patterns apart by their names alone.
std::optional<std::u16string> AcceptedPatternName(std::u16string_view typed);

}  // namespace quadrelle

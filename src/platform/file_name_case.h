#pragma once

#include <string>
#include <string_view>

namespace quadrelle {

// Upper case as Windows gives file names (CharUpperW, LCMapStringEx with LCMAP_UPPERCASE on the
// invariant locale): each UTF-16 unit by itself through the simple Unicode mapping, the same
// whatever the user's language, so "éditeur" is "ÉDITEUR", and never to a capital whose lower case
// is another unit ("straße", "µ" and the dotless "ı" keep their form). Surrogate
// pairs stay as they are.
char16_t FileNameUpper(char16_t unit);
std::u16string ToFileNameUpper(std::u16string_view text);

}  // namespace quadrelle

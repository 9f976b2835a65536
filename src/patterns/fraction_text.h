#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The decimal numbers of the divider text. Both directions use "." as the decimal point
// whatever the process locale says, so a file written under one user's regional settings reads
// back the same under another's.

namespace quadrelle {

struct FractionReading {
  double value = 0.0;
  // False when the digits name a number beyond the range of a double (1e400, 1e-400).
  bool representable = true;
};

// The number that starts at `position` in `text`: blanks are skipped, then the longest prefix
// of the form [sign] digits [. digits] [exponent] is read, as "%lf" would in the C locale; a
// position where no number starts gives 0.0. Never reads past the end of `text`.
FractionReading ReadFraction(std::u16string_view text, std::size_t position);

// `value` as "%5.3f" prints it in the C locale: three decimals, rounded as the standard
// formatted output rounds, padded on the left to at least five characters.
std::u16string FormatFraction(double value);

}  // namespace quadrelle

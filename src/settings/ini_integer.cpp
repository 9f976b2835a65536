#include "settings/ini_integer.h"

#include <climits>

namespace quadrelle {

int LeadingInteger(std::u16string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\v' ||
                             text[i] == u'\f' || text[i] == u'\r' || text[i] == u'\n')) {
    ++i;
  }
  bool negative = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
    negative = text[i] == u'-';
    ++i;
  }
  // Accumulate the magnitude with room for INT_MIN, and stop growing once past it.
  const long long limit = static_cast<long long>(INT_MAX) + 1;
  long long magnitude = 0;
  for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
    if (magnitude <= limit) magnitude = magnitude * 10 + (text[i] - u'0');
  }
  if (negative) return magnitude >= limit ? INT_MIN : static_cast<int>(-magnitude);
  return magnitude >= INT_MAX ? INT_MAX : static_cast<int>(magnitude);
}

}  // namespace quadrelle

#include "monitors/monitor_entry.h"

#include <climits>

namespace quadrelle {
namespace {

// Length of "\\.\DISPLAY", the part of a device name before the number.
constexpr size_t kDeviceNamePrefixLength = 11;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

}  // namespace

// Read the way the C library's atoi reads: leading blanks, an optional sign, then digits up to
// the first other character. A digit run beyond the int range gives INT_MAX or INT_MIN rather
// than wrapping, so a hand-made name can never overflow.
int DisplayNumber(const std::string& deviceName) {
  if (deviceName.size() <= kDeviceNamePrefixLength) return 0;
  size_t i = kDeviceNamePrefixLength;
  while (i < deviceName.size() && IsSpace(deviceName[i])) ++i;
  bool negative = false;
  if (i < deviceName.size() && (deviceName[i] == '+' || deviceName[i] == '-')) {
    negative = deviceName[i] == '-';
    ++i;
  }
  const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
  long long magnitude = 0;
  for (; i < deviceName.size() && deviceName[i] >= '0' && deviceName[i] <= '9'; ++i) {
    magnitude = magnitude * 10 + (deviceName[i] - '0');
    if (magnitude >= limit) {
      magnitude = limit;
      break;
    }
  }
  return static_cast<int>(negative ? -magnitude : magnitude);
}

}  // namespace quadrelle

#include "monitors/device_name_text.h"

#include <algorithm>
#include <optional>

namespace quadrelle {
namespace {

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

std::string DeviceNameText(std::u16string_view wide, const AnsiCodePage& codePage) {
  const size_t end = std::min(wide.find(u'\0'), wide.size());
  std::string text;
  for (size_t i = 0; i < end;) {
    const size_t units = (IsHighSurrogate(wide[i]) && i + 1 < end && IsLowSurrogate(wide[i + 1])) ? 2 : 1;
    std::optional<std::string> bytes = codePage.Encode(wide.substr(i, units));
    const std::string piece = (bytes && !bytes->empty()) ? *bytes : std::string("?");
    if (text.size() + piece.size() > kMaxDeviceNameBytes) break;
    text += piece;
    i += units;
  }
  return text;
}

}  // namespace quadrelle

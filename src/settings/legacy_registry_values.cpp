#include "settings/legacy_registry_values.h"

#include <algorithm>

namespace quadrelle {
namespace {

std::uint32_t ByteAt(std::string_view bytes, size_t index) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[index]));
}

}  // namespace

std::optional<std::uint32_t> DecodeLegacyRegistryDword(std::uint32_t type, std::string_view bytes) {
  if (type != kRegistryTypeDword || bytes.size() != 4) return std::nullopt;
  return ByteAt(bytes, 0) | (ByteAt(bytes, 1) << 8) | (ByteAt(bytes, 2) << 16) | (ByteAt(bytes, 3) << 24);
}

std::optional<std::u16string> DecodeLegacyRegistryString(std::uint32_t type, std::string_view bytes) {
  if (type != kRegistryTypeString || bytes.size() > kLegacyStringBufferBytes) return std::nullopt;
  const size_t units = std::min(bytes.size() / 2, kLegacyStringMaxLength);
  std::u16string text;
  text.reserve(units);
  for (size_t i = 0; i < units; ++i) {
    const auto unit = static_cast<char16_t>(ByteAt(bytes, 2 * i) | (ByteAt(bytes, 2 * i + 1) << 8));
    if (unit == u'\0') break;
    text.push_back(unit);
  }
  return text;
}

}  // namespace quadrelle

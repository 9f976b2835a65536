#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quadrelle {

// Registry value types as the registry numbers them.
constexpr std::uint32_t kRegistryTypeString = 1;  // REG_SZ
constexpr std::uint32_t kRegistryTypeDword = 4;   // REG_DWORD, little-endian

// The older settings are read into a buffer of this size, which holds at most
// kLegacyStringMaxLength characters and the terminating zero.
constexpr size_t kLegacyStringBufferBytes = 2048;
constexpr size_t kLegacyStringMaxLength = 1023;

// The stored bytes of a value, checked against the type the older settings used. A DWORD must
// be exactly four bytes. A string must fit the read buffer; it ends at its first zero unit or,
// when the zero is missing, after kLegacyStringMaxLength units; an odd last byte is dropped.
std::optional<std::uint32_t> DecodeLegacyRegistryDword(std::uint32_t type, std::string_view bytes);
std::optional<std::u16string> DecodeLegacyRegistryString(std::uint32_t type, std::string_view bytes);

}  // namespace quadrelle

#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quadrelle {

// Where an earlier version kept its settings, below HKEY_CURRENT_USER.
inline constexpr char16_t kLegacyRegistryKeyPath[] = u"Software\\Ombrel\\Quadrelle";

enum class SubkeyPresence { Present, Absent, Unknown };

// The registry of the current user as the older-settings import needs it. Key paths are below
// HKEY_CURRENT_USER with parts separated by backslashes; names compare without regard to case.
class LegacyRegistry {
 public:
  virtual ~LegacyRegistry() = default;

  // A REG_DWORD value of exactly four bytes; nothing when the key or value is missing, of
  // another type or size, or cannot be read.
  virtual std::optional<std::uint32_t> ReadDword(const std::u16string& keyPath,
                                                 const std::u16string& valueName) const = 0;
  // A REG_SZ value as DecodeLegacyRegistryString gives it; nothing when it cannot be read.
  virtual std::optional<std::u16string> ReadString(const std::u16string& keyPath,
                                                   const std::u16string& valueName) const = 0;
  // Deletes the subkey `leaf` of the key `parentPath` with all its subkeys and values. False
  // when the parent cannot be opened or the subkey was not deleted (also when it is missing).
  virtual bool DeleteKeyTree(const std::u16string& parentPath, const std::u16string& leaf) = 0;
  // Whether the key has a first subkey; Unknown when the key cannot be opened or asked.
  virtual SubkeyPresence FirstSubkey(const std::u16string& keyPath) const = 0;
};

}  // namespace quadrelle

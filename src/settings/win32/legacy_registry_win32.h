#pragma once

#include "settings/legacy_registry.h"

namespace quadrelle::win32 {

// The current user's registry. Each call opens the key it needs with the least access that call
// requires and closes it before returning.
class Win32LegacyRegistry final : public LegacyRegistry {
 public:
  std::optional<std::uint32_t> ReadDword(const std::u16string& keyPath, const std::u16string& valueName) const override;
  std::optional<std::u16string> ReadString(const std::u16string& keyPath, const std::u16string& valueName) const override;
  bool DeleteKeyTree(const std::u16string& parentPath, const std::u16string& leaf) override;
  SubkeyPresence FirstSubkey(const std::u16string& keyPath) const override;
};

}  // namespace quadrelle::win32

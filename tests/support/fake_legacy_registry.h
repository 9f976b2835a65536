#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "settings/legacy_registry.h"

namespace quadrelle::testing {

// A registry of the current user held in memory. Keys come into being with their ancestors, as
// when the registry creates them; names compare without regard to ASCII case. Reads decode the
// stored bytes as the Win32 registry does (DecodeLegacyRegistryDword/String), and every call is
// recorded.
class FakeLegacyRegistry final : public LegacyRegistry {
 public:
  struct StoredValue {
    std::uint32_t type = 0;
    std::string bytes;
    friend bool operator==(const StoredValue& a, const StoredValue& b) { return a.type == b.type && a.bytes == b.bytes; }
  };
  struct Key {
    std::u16string path;                            // as first created
    std::map<std::u16string, StoredValue> values;   // by upper-cased name
    friend bool operator==(const Key& a, const Key& b) { return a.path == b.path && a.values == b.values; }
  };
  using Keys = std::map<std::u16string, Key>;       // by upper-cased path

  void AddKey(const std::u16string& path);
  void SetDword(const std::u16string& path, const std::u16string& name, std::uint32_t value);
  void SetString(const std::u16string& path, const std::u16string& name, const std::u16string& text);
  void SetRawValue(const std::u16string& path, const std::u16string& name, std::uint32_t type, std::string bytes);

  bool HasKey(const std::u16string& path) const;
  const Keys& AllKeys() const { return keys_; }

  // What was asked: reads as (key path, value name), deletions as (parent path, leaf).
  mutable std::vector<std::pair<std::u16string, std::u16string>> reads;
  std::vector<std::pair<std::u16string, std::u16string>> deletions;
  // Makes every DeleteKeyTree fail, as for a key the user may not delete.
  bool deletionsFail = false;
  // Makes FirstSubkey answer Unknown, as when the key cannot be opened for enumeration.
  bool subkeyQueriesFail = false;

  std::optional<std::uint32_t> ReadDword(const std::u16string& keyPath, const std::u16string& valueName) const override;
  std::optional<std::u16string> ReadString(const std::u16string& keyPath, const std::u16string& valueName) const override;
  bool DeleteKeyTree(const std::u16string& parentPath, const std::u16string& leaf) override;
  SubkeyPresence FirstSubkey(const std::u16string& keyPath) const override;

 private:
  const StoredValue* Find(const std::u16string& path, const std::u16string& name) const;

  Keys keys_;
};

}  // namespace quadrelle::testing

#include "support/fake_legacy_registry.h"

#include "platform/text.h"
#include "settings/legacy_registry_values.h"

namespace quadrelle::testing {
namespace {

bool IsBelow(const std::u16string& foldedPath, const std::u16string& foldedAncestor) {
  return foldedPath.size() > foldedAncestor.size() + 1 && foldedPath.compare(0, foldedAncestor.size(), foldedAncestor) == 0 &&
         foldedPath[foldedAncestor.size()] == u'\\';
}

std::string DwordBytes(std::uint32_t value) {
  std::string bytes(4, '\0');
  for (size_t i = 0; i < 4; ++i) bytes[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
  return bytes;
}

// UTF-16 little-endian with the terminating zero, as REG_SZ values are stored.
std::string StringBytes(const std::u16string& text) {
  std::string bytes;
  for (char16_t unit : text) {
    bytes.push_back(static_cast<char>(unit & 0xFF));
    bytes.push_back(static_cast<char>((unit >> 8) & 0xFF));
  }
  bytes.append(2, '\0');
  return bytes;
}

}  // namespace

void FakeLegacyRegistry::AddKey(const std::u16string& path) {
  for (size_t cut = path.find(u'\\'); ; cut = path.find(u'\\', cut + 1)) {
    const std::u16string part = path.substr(0, cut);
    keys_.emplace(ToAsciiUpper(part), Key{part, {}});
    if (cut == std::u16string::npos) break;
  }
}

void FakeLegacyRegistry::SetDword(const std::u16string& path, const std::u16string& name, std::uint32_t value) {
  SetRawValue(path, name, kRegistryTypeDword, DwordBytes(value));
}

void FakeLegacyRegistry::SetString(const std::u16string& path, const std::u16string& name, const std::u16string& text) {
  SetRawValue(path, name, kRegistryTypeString, StringBytes(text));
}

void FakeLegacyRegistry::SetRawValue(const std::u16string& path, const std::u16string& name, std::uint32_t type,
                                     std::string bytes) {
  AddKey(path);
  keys_[ToAsciiUpper(path)].values[ToAsciiUpper(name)] = StoredValue{type, std::move(bytes)};
}

bool FakeLegacyRegistry::HasKey(const std::u16string& path) const { return keys_.count(ToAsciiUpper(path)) != 0; }

const FakeLegacyRegistry::StoredValue* FakeLegacyRegistry::Find(const std::u16string& path,
                                                                const std::u16string& name) const {
  reads.emplace_back(path, name);
  const auto key = keys_.find(ToAsciiUpper(path));
  if (key == keys_.end()) return nullptr;
  const auto value = key->second.values.find(ToAsciiUpper(name));
  return value == key->second.values.end() ? nullptr : &value->second;
}

std::optional<std::uint32_t> FakeLegacyRegistry::ReadDword(const std::u16string& keyPath,
                                                          const std::u16string& valueName) const {
  const StoredValue* value = Find(keyPath, valueName);
  return value ? DecodeLegacyRegistryDword(value->type, value->bytes) : std::nullopt;
}

std::optional<std::u16string> FakeLegacyRegistry::ReadString(const std::u16string& keyPath,
                                                            const std::u16string& valueName) const {
  const StoredValue* value = Find(keyPath, valueName);
  return value ? DecodeLegacyRegistryString(value->type, value->bytes) : std::nullopt;
}

bool FakeLegacyRegistry::DeleteKeyTree(const std::u16string& parentPath, const std::u16string& leaf) {
  deletions.emplace_back(parentPath, leaf);
  if (deletionsFail || leaf.empty()) return false;
  if (!parentPath.empty() && !HasKey(parentPath)) return false;
  const std::u16string target = ToAsciiUpper(parentPath.empty() ? leaf : parentPath + u"\\" + leaf);
  if (keys_.count(target) == 0) return false;
  for (auto key = keys_.begin(); key != keys_.end();) {
    key = (key->first == target || IsBelow(key->first, target)) ? keys_.erase(key) : std::next(key);
  }
  return true;
}

SubkeyPresence FakeLegacyRegistry::FirstSubkey(const std::u16string& keyPath) const {
  const std::u16string folded = ToAsciiUpper(keyPath);
  if (subkeyQueriesFail || keys_.count(folded) == 0) return SubkeyPresence::Unknown;
  for (const auto& [path, key] : keys_) {
    if (IsBelow(path, folded)) return SubkeyPresence::Present;
  }
  return SubkeyPresence::Absent;
}

}  // namespace quadrelle::testing

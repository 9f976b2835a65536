#include "settings/legacy_registry_settings.h"

#include <cstdint>
#include <optional>
#include <utility>

#include "platform/text.h"

namespace quadrelle {
namespace {

std::u16string LegacySubkey(std::u16string_view group, int number) {
  std::u16string path(kLegacyRegistryKeyPath);
  path += u'\\';
  path += group;
  path += u'\\';
  path += DecimalText(number);
  return path;
}

std::u16string LegacyOptionKey() { return std::u16string(kLegacyRegistryKeyPath) + u"\\Option"; }

// The stored DWORD taken as the signed 32-bit integer it was written from.
int AsSigned(std::uint32_t value) {
  const long long wide = value;
  return static_cast<int>(value > 0x7FFFFFFFu ? wide - 0x100000000LL : wide);
}

// "A\B\C" -> {"A\B", "C"}; a path without a backslash has an empty parent.
std::pair<std::u16string, std::u16string> SplitAtLastBackslash(std::u16string_view path) {
  const size_t cut = path.rfind(u'\\');
  if (cut == std::u16string_view::npos) return {std::u16string(), std::u16string(path)};
  return {std::u16string(path.substr(0, cut)), std::u16string(path.substr(cut + 1))};
}

}  // namespace

int ReadLegacySetPattern(const LegacyRegistry& registry, int displayNumber) {
  const std::optional<std::uint32_t> value = registry.ReadDword(LegacySubkey(u"Monitor", displayNumber), u"SetPattern");
  return value ? AsSigned(*value) : 0;
}

std::u16string ReadLegacyPatternData(const LegacyRegistry& registry, int patternNumber) {
  return registry.ReadString(LegacySubkey(u"Pattern", patternNumber), u"PatternData").value_or(std::u16string());
}

std::u16string ReadLegacyPatternName(const LegacyRegistry& registry, int patternNumber) {
  return registry.ReadString(LegacySubkey(u"Pattern", patternNumber), u"PatternName").value_or(std::u16string());
}

std::optional<int> ReadLegacyOptionNumber(const LegacyRegistry& registry, std::u16string_view name) {
  const std::optional<std::uint32_t> value = registry.ReadDword(LegacyOptionKey(), std::u16string(name));
  if (!value) return std::nullopt;
  return AsSigned(*value);
}

std::optional<std::u16string> ReadLegacyOptionText(const LegacyRegistry& registry, std::u16string_view name) {
  return registry.ReadString(LegacyOptionKey(), std::u16string(name));
}

bool RemoveLegacyRegistryKey(LegacyRegistry& registry) {
  const auto [makerPath, productLeaf] = SplitAtLastBackslash(kLegacyRegistryKeyPath);
  if (!registry.DeleteKeyTree(makerPath, productLeaf)) return false;
  if (registry.FirstSubkey(makerPath) == SubkeyPresence::Absent) {
    const auto [makerParent, makerLeaf] = SplitAtLastBackslash(makerPath);
    registry.DeleteKeyTree(makerParent, makerLeaf);
  }
  return true;
}

}  // namespace quadrelle

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "settings/legacy_registry.h"

namespace quadrelle {

// Readers of the settings an earlier version kept below kLegacyRegistryKeyPath. A missing key
// or value, or one that cannot be read, gives the default. The texts are returned as stored;
// the loading sequence checks them like values from a file.

// "SetPattern" of Monitor\N: the stored 32-bit value (0xFFFFFFFF reads as -1), or 0.
int ReadLegacySetPattern(const LegacyRegistry& registry, int displayNumber);
// "PatternData" and "PatternName" of Pattern\n: the text, or empty.
std::u16string ReadLegacyPatternData(const LegacyRegistry& registry, int patternNumber);
std::u16string ReadLegacyPatternName(const LegacyRegistry& registry, int patternNumber);
// A value of the Option key: a DWORD as the signed 32-bit integer it was written from, a string
// as stored; nothing when it is missing or of the other type.
std::optional<int> ReadLegacyOptionNumber(const LegacyRegistry& registry, std::u16string_view name);
std::optional<std::u16string> ReadLegacyOptionText(const LegacyRegistry& registry, std::u16string_view name);

// Deletes the older settings' key with everything below it, and the maker key above it too
// when no other subkey is left there (values stored directly in the maker key do not keep it).
// True when the key existed and was deleted.
bool RemoveLegacyRegistryKey(LegacyRegistry& registry);

}  // namespace quadrelle

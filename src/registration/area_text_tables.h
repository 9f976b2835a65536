#pragma once

#include <array>
#include <string>

namespace quadrelle {

// Per-area texts of the registrations a grid window shows: for each of the at most 16 areas,
// the registered names (at most five) and URLs (at most ten), from slot 0 on, ending at the
// first empty slot.
constexpr int kMaxAreaCount = 16;
constexpr int kMaxNamesPerArea = 5;
constexpr int kMaxUrlsPerArea = 10;

using AreaNameTable = std::array<std::array<std::u16string, kMaxNamesPerArea>, kMaxAreaCount>;
using AreaUrlTable = std::array<std::array<std::u16string, kMaxUrlsPerArea>, kMaxAreaCount>;

}  // namespace quadrelle

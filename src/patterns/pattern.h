#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace quadrelle {

// Limits of a stored pattern.
constexpr int kBuiltInPatternCount = 8;   // numbers 0..7
constexpr int kMaxPatternCount = 13;      // built-in plus at most five of the user's (8..12)
constexpr int kMaxDividers = 6;
constexpr size_t kMaxPatternTextLength = 511;
constexpr size_t kMaxPatternNameLength = 31;      // what a pattern record holds
constexpr size_t kMaxUserPatternNameLength = 10;  // what a stored user pattern may carry

// One pattern of the pattern list; `number` always equals its position in that list.
struct Pattern {
  int number = 0;
  std::u16string data;  // divider text, at most kMaxPatternTextLength characters
  std::u16string name;

  friend bool operator==(const Pattern& a, const Pattern& b) {
    return a.number == b.number && a.data == b.data && a.name == b.name;
  }
};

// The pattern at `position` of a pattern list; nullptr when the list has no such position (a
// stored or remembered position may name a pattern that was deleted since).
inline const Pattern* PatternAt(const std::vector<Pattern>& patterns, int position) {
  if (position < 0 || static_cast<std::size_t>(position) >= patterns.size()) return nullptr;
  return &patterns[static_cast<std::size_t>(position)];
}
inline Pattern* PatternAt(std::vector<Pattern>& patterns, int position) {
  return const_cast<Pattern*>(PatternAt(std::as_const(patterns), position));
}

constexpr std::uint32_t kDividerWhite = 0xFFFFFF;
constexpr std::uint32_t kDividerSelectedGreen = 0x00FF00;
constexpr std::uint32_t kPenSolid = 0;

// One divider in pixels relative to the monitor's top-left corner; vertical when x1 == x2.
struct Divider {
  int x1 = 0;
  int y1 = 0;
  int x2 = 0;
  int y2 = 0;
  std::uint32_t colour = kDividerWhite;  // 0x00BBGGRR
  std::uint32_t penStyle = kPenSolid;

  bool IsVertical() const { return x1 == x2; }
  friend bool operator==(const Divider& a, const Divider& b) {
    return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 && a.colour == b.colour &&
           a.penStyle == b.penStyle;
  }
};

}  // namespace quadrelle

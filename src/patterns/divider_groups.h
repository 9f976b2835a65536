#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The groups of a divider text, "(" x1 "," y1 "," x2 "," y2 ")", as the reader and the check of
// stored texts both see them.

namespace quadrelle {

struct DividerGroup {
  static constexpr int kNumbersUsed = 4;

  // The ")" that ends the group lies before its "(": nothing was read from it.
  bool closesBeforeOpening = false;
  int numberCount = 0;  // numbers found, counted up to kNumbersUsed
  std::array<double, kNumbersUsed> numbers{};
  bool numbersRepresentable = true;  // false when one of them lies beyond a double's range

  bool HasAllNumbers() const { return !closesBeforeOpening && numberCount == kNumbersUsed; }
  bool IsUsable() const { return HasAllNumbers() && numbersRepresentable; }
};

// Walks the groups in text order. A group runs from the first "(" at or after the end of the
// previous group to the first ")" after that end; numbers follow the "(" and each ",", and only
// the commas before the group's ")" count. Text after the last ")" and a final "(" without a
// ")" are ignored. The whole walk reads each character a bounded number of times.
class DividerGroupReader {
 public:
  explicit DividerGroupReader(std::u16string_view text);

  // Fills `group` with the next group; false when there is none.
  bool Next(DividerGroup& group);

 private:
  void ReadNumbers(DividerGroup& group) const;

  std::u16string_view text_;
  std::size_t open_;
  std::size_t close_;
  bool started_ = false;
};

}  // namespace quadrelle

#include "patterns/divider_groups.h"

#include "patterns/fraction_text.h"

namespace quadrelle {

DividerGroupReader::DividerGroupReader(std::u16string_view text)
    : text_(text), open_(text.find(u'(')), close_(text.find(u')')) {}

bool DividerGroupReader::Next(DividerGroup& group) {
  if (started_) {
    if (close_ == std::u16string_view::npos) return false;
    // The first "(" at or after the old ")": the remembered one still is when it lies beyond,
    // which keeps texts like "()))))...(" from being searched again and again.
    if (open_ != std::u16string_view::npos && open_ < close_) open_ = text_.find(u'(', close_);
    close_ = text_.find(u')', close_ + 1);
  }
  started_ = true;
  if (open_ == std::u16string_view::npos || close_ == std::u16string_view::npos) {
    close_ = std::u16string_view::npos;
    return false;
  }

  group = DividerGroup{};
  group.closesBeforeOpening = close_ < open_;
  if (!group.closesBeforeOpening) ReadNumbers(group);
  return true;
}

void DividerGroupReader::ReadNumbers(DividerGroup& group) const {
  // A number never reaches past the group's ")", so the group alone is searched.
  const std::u16string_view inside = text_.substr(0, close_);
  std::size_t start = open_ + 1;
  while (group.numberCount < DividerGroup::kNumbersUsed) {
    const FractionReading reading = ReadFraction(inside, start);
    group.numbers[static_cast<std::size_t>(group.numberCount)] = reading.value;
    group.numbersRepresentable = group.numbersRepresentable && reading.representable;
    ++group.numberCount;
    const std::size_t comma = inside.find(u',', start);
    if (comma == std::u16string_view::npos) break;
    start = comma + 1;
  }
}

}  // namespace quadrelle

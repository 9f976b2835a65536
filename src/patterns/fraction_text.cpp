#include "patterns/fraction_text.h"

#include <charconv>
#include <string>
#include <system_error>

namespace quadrelle {
namespace {

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r'; }
bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Length of the run of decimal digits starting at `position`.
std::size_t DigitRun(std::u16string_view text, std::size_t position) {
  std::size_t end = position;
  while (end < text.size() && IsDigit(text[end])) ++end;
  return end - position;
}

}  // namespace

FractionReading ReadFraction(std::u16string_view text, std::size_t position) {
  std::size_t start = position;
  while (start < text.size() && IsBlank(text[start])) ++start;

  // Scan the number by hand: std::from_chars alone would also take "inf", "nan" and reject a
  // leading "+", neither of which is what the C reader does with divider text.
  std::size_t cursor = start;
  bool negative = false;
  if (cursor < text.size() && (text[cursor] == u'+' || text[cursor] == u'-')) {
    negative = text[cursor] == u'-';
    ++cursor;
  }
  const std::size_t mantissaStart = cursor;
  const std::size_t integerDigits = DigitRun(text, cursor);
  cursor += integerDigits;
  std::size_t fractionDigits = 0;
  if (cursor < text.size() && text[cursor] == u'.') {
    fractionDigits = DigitRun(text, cursor + 1);
    if (integerDigits > 0 || fractionDigits > 0) cursor += 1 + fractionDigits;
  }
  if (integerDigits == 0 && fractionDigits == 0) return FractionReading{};

  if (cursor < text.size() && (text[cursor] == u'e' || text[cursor] == u'E')) {
    std::size_t exponent = cursor + 1;
    if (exponent < text.size() && (text[exponent] == u'+' || text[exponent] == u'-')) ++exponent;
    const std::size_t exponentDigits = DigitRun(text, exponent);
    if (exponentDigits > 0) cursor = exponent + exponentDigits;  // "1e" stops before the "e"
  }

  // Everything scanned is ASCII, so narrowing each unit is exact.
  std::string ascii;
  ascii.reserve(cursor - mantissaStart + 1);
  if (negative) ascii.push_back('-');
  for (std::size_t i = mantissaStart; i < cursor; ++i) ascii.push_back(static_cast<char>(text[i]));

  FractionReading reading;
  const auto result = std::from_chars(ascii.data(), ascii.data() + ascii.size(), reading.value,
                                      std::chars_format::general);
  if (result.ec == std::errc::result_out_of_range) {
    reading.value = 0.0;
    reading.representable = false;
  }
  return reading;
}

std::u16string FormatFraction(double value) {
  // Large enough for the fixed form of any double: 309 integer digits, sign, point, decimals.
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 3);
  const std::size_t length = result.ec == std::errc() ? static_cast<std::size_t>(result.ptr - buffer) : 0;

  constexpr std::size_t kMinimumWidth = 5;
  std::u16string text;
  if (length < kMinimumWidth) text.assign(kMinimumWidth - length, u' ');
  for (std::size_t i = 0; i < length; ++i) text.push_back(static_cast<char16_t>(buffer[i]));
  return text;
}

}  // namespace quadrelle

#include "patterns/divider_text.h"

#include <climits>
#include <cmath>
#include <optional>

#include "patterns/divider_groups.h"
#include "patterns/fraction_text.h"

namespace quadrelle {
namespace {

// Two ends closer than this count as equal when a stored group is checked.
constexpr double kStraightnessTolerance = 0.001;

// trunc(size x fraction) in double precision, or none when it does not fit an int.
std::optional<int> PixelOf(int size, double fraction) {
  const double pixel = std::trunc(static_cast<double>(size) * fraction);
  // Written so that NaN fails too.
  if (!(pixel >= static_cast<double>(INT_MIN) && pixel <= static_cast<double>(INT_MAX))) return std::nullopt;
  return static_cast<int>(pixel);
}

std::optional<Divider> DividerOf(const DividerGroup& group, int width, int height) {
  const auto x1 = PixelOf(width, group.numbers[0]);
  const auto y1 = PixelOf(height, group.numbers[1]);
  const auto x2 = PixelOf(width, group.numbers[2]);
  const auto y2 = PixelOf(height, group.numbers[3]);
  if (!x1 || !y1 || !x2 || !y2) return std::nullopt;
  Divider divider;
  divider.x1 = *x1;
  divider.y1 = *y1;
  divider.x2 = *x2;
  divider.y2 = *y2;
  return divider;
}

double FractionOf(int pixel, int size) {
  return size == 0 ? 0.0 : static_cast<double>(pixel) / static_cast<double>(size);
}

}  // namespace

std::vector<Divider> ParseDividerText(std::u16string_view text, int width, int height) {
  std::vector<Divider> dividers;
  if (text == kNoDividersText) return dividers;
  DividerGroupReader reader(text);
  DividerGroup group;
  while (dividers.size() < static_cast<size_t>(kMaxDividers) && reader.Next(group)) {
    if (!group.IsUsable()) continue;
    if (const auto divider = DividerOf(group, width, height)) dividers.push_back(*divider);
  }
  return dividers;
}

bool IsPatternTextInvalid(std::u16string_view text) {
  if (text.size() > kMaxPatternTextLength) return true;
  if (text == kNoDividersText) return false;
  DividerGroupReader reader(text);
  DividerGroup group;
  int groupCount = 0;
  while (reader.Next(group)) {
    if (!group.IsUsable()) return true;
    const bool vertical = std::fabs(group.numbers[0] - group.numbers[2]) < kStraightnessTolerance;
    const bool horizontal = std::fabs(group.numbers[1] - group.numbers[3]) < kStraightnessTolerance;
    if (!vertical && !horizontal) return true;
    if (++groupCount > kMaxDividers) return true;
  }
  return false;
}

std::u16string FormatDividerText(const std::vector<Divider>& dividers, int width, int height) {
  std::u16string text;
  for (const Divider& divider : dividers) {
    text += u'(';
    text += FormatFraction(FractionOf(divider.x1, width));
    text += u',';
    text += FormatFraction(FractionOf(divider.y1, height));
    text += u',';
    text += FormatFraction(FractionOf(divider.x2, width));
    text += u',';
    text += FormatFraction(FractionOf(divider.y2, height));
    text += u')';
  }
  return text;
}

}  // namespace quadrelle

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "patterns/pattern.h"

// The stored form of a pattern's dividers: one group "(x1,y1,x2,y2)" per divider, each number a
// fraction of the whole monitor's width (x) or height (y). "(null)" and the empty text hold no
// dividers.

namespace quadrelle {

// The text of a pattern without dividers, compared exactly.
inline constexpr std::u16string_view kNoDividersText = u"(null)";

// The dividers of `text` in pixels of a monitor `width` x `height`, in group order, each end
// point width (height) times its fraction truncated toward zero, not reordered and not clamped
// to the monitor. Safe on any text: a group that cannot give a divider (fewer than four
// numbers, a ")" before its "(", an end point beyond the range of int) is skipped, and groups
// after the sixth divider are ignored, as a pattern holds at most kMaxDividers.
std::vector<Divider> ParseDividerText(std::u16string_view text, int width, int height);

// True when a stored text must not be used: longer than kMaxPatternTextLength, a group that is
// neither vertical nor horizontal (both x and y ends differ by 0.001 or more), more than
// kMaxDividers groups, or a malformed group (fewer than four numbers, a ")" before its "(", a
// number beyond the range of a double). A text without any group is usable, "(null)" too.
bool IsPatternTextInvalid(std::u16string_view text);

// One group "(%5.3f,%5.3f,%5.3f,%5.3f)" per divider, in list order, from the end points divided
// by the client `width` and `height`; no dividers give the empty text. A zero width or height
// writes 0.000 for the coordinates it would divide. Six dividers stay far within
// kMaxPatternTextLength; keeping to six is the caller's part.
std::u16string FormatDividerText(const std::vector<Divider>& dividers, int width, int height);

}  // namespace quadrelle

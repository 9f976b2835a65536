#pragma once

namespace quadrelle {

// The pattern settings dialog's Delete and Edit buttons for the selected pattern position.
// Only the user's patterns (positions 8..12) can be deleted. A user pattern can always be
// edited; a built-in one only while the list has room for "Save as".
bool IsPatternDeletable(int position);
bool IsPatternEditable(int position, int patternCount);
// Apply is offered when the selected pattern is not the one the monitor applies.
bool IsPatternApplicable(int selectedNumber, int appliedNumber);

// The image list holds the 18 drawn pictures first (patterns 0..7, the "User" picture, then
// the same framed), then a plain and a framed picture for each user pattern's position, made
// from its dividers.
constexpr int kFixedThumbnailCount = 18;
// The thumbnail of a list item: its own picture; the framed variant marks the monitor's
// applied pattern. A position beyond the list's thirteen gets the "User" picture.
int PatternImageIndex(int position, bool framed);

}  // namespace quadrelle

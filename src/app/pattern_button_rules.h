#pragma once

namespace quadrelle {

// The pattern settings dialog's Delete and Edit buttons for the selected pattern position.
// Only the user's patterns (positions 8..12) can be deleted. A user pattern can always be
// edited; a built-in one only while the list has room for "Save as".
bool IsPatternDeletable(int position);
bool IsPatternEditable(int position, int patternCount);

}  // namespace quadrelle

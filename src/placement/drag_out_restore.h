#pragma once

#include "platform/geometry.h"

namespace quadrelle {

// The window's rectangle once it gets back its size from before a fit while the user drags it
// by the title bar: `before` is that size, `now` its rectangle, `cursor` where it is held. The
// cursor keeps its place along the top edge in proportion (a press three quarters along the
// title bar stays three quarters along) and its distance from the top; a restored window
// narrower than that distance still has the cursor over it.
Rect RestoredRectAtCursor(const Size& before, const Rect& now, Point cursor);

// The window left the area it was fitted into: it is no longer the rectangle the fit gave it.
// A window whose own move loop only starts (still at that rectangle) is not dragged out yet.
inline bool IsDraggedOut(const Rect& fitted, const Rect& now) { return fitted != now; }

}  // namespace quadrelle

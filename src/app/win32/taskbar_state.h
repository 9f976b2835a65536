#pragma once

#include <optional>

#include "platform/geometry.h"

namespace quadrelle::win32 {

// Windows 8 or later, workstation: there the taskbar is put in place again some time after a
// display change.
bool IsWindows8OrLaterWorkstation();

// The taskbar's rectangle (ABM_GETTASKBARPOS), or none when no taskbar answers. A taskbar too
// busy to answer at once reads as an empty rectangle, as while it is being put in place.
std::optional<Rect> TaskbarRect();

}  // namespace quadrelle::win32

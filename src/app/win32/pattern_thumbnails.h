#pragma once

#include <windows.h>

#include <string_view>

#include "platform/win32/ui/unique_handles.h"

namespace quadrelle::win32 {

// A user pattern's thumbnail: the drawn picture of an undivided monitor (framed or not), its
// screen painted with the blocks of the pattern's areas. None when the picture or a device
// context could not be had.
UniqueBitmap MakeUserPatternThumbnail(HINSTANCE instance, std::u16string_view dividerText, bool framed);

}  // namespace quadrelle::win32

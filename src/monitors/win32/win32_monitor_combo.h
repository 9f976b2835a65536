#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace quadrelle::win32 {

// Replaces the items of the monitor combo box with `texts` in their order, gives each item its
// slot index (0, 1, ...) as item data and selects the first item; the open list is made wide
// enough for the longest text. The box must not sort.
void ShowMonitorComboItems(HWND combo, const std::vector<std::u16string>& texts);

}  // namespace quadrelle::win32

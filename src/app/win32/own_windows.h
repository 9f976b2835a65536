#pragma once

#include <windows.h>

#include <string>

namespace quadrelle::win32 {

// The windows of the system find each other by the dialog class "#32770" and their caption.
// Only windows of this process count, so that another program's window of the same caption is
// never taken for one of ours.
HWND FindOwnDialog(const std::u16string& caption);

}  // namespace quadrelle::win32

#pragma once

#include <windows.h>

namespace quadrelle::win32 {

// A message box with a string-table text and the application title ("Ombrel Quadrelle",
// string IDS_APP_TITLE) as its caption, both in the user-interface language. `type` holds the
// MB_ buttons and icon; the result is MessageBoxW's.
int ShowResourceMessage(HWND owner, HINSTANCE instance, UINT textId, UINT type);

}  // namespace quadrelle::win32

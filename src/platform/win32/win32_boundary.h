#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "platform/geometry.h"

// The one place where the core's vocabulary meets Win32 types.

namespace quadrelle::win32 {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows wide characters are UTF-16 units");

inline POINT ToPOINT(Point p) { return POINT{p.x, p.y}; }
inline Point FromPOINT(const POINT& p) { return Point{p.x, p.y}; }
inline RECT ToRECT(const Rect& r) { return RECT{r.left, r.top, r.right, r.bottom}; }
inline Rect FromRECT(const RECT& r) { return Rect{r.left, r.top, r.right, r.bottom}; }

// A core text as a zero-terminated wide string for the W functions.
inline const wchar_t* Wide(const std::u16string& text) { return reinterpret_cast<const wchar_t*>(text.c_str()); }
inline std::u16string FromWide(const wchar_t* text) {
  return text ? std::u16string(reinterpret_cast<const char16_t*>(text)) : std::u16string();
}
inline std::u16string FromWide(const wchar_t* text, size_t length) {
  return std::u16string(reinterpret_cast<const char16_t*>(text), length);
}

// A string-table text of this module, in the user-interface language; empty when absent.
std::u16string LoadResourceText(HINSTANCE module, UINT id);

}  // namespace quadrelle::win32

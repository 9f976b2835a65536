#pragma once

#include <windows.h>

#include <string>
#include <string_view>

// Text helpers of the test tools: they speak UTF-16 with Win32 and print UTF-8 lines, so the
// shell scripts that drive them can grep their output in both languages.

namespace quadrelle::e2e {

std::string ToUtf8(std::wstring_view text);

// Tabs, line breaks and backslashes written as \t, \n, \r and \\ so that one record stays one line.
std::wstring Escaped(std::wstring_view text);

std::wstring HandleText(const void* handle);  // "0x1005a"
std::wstring RectText(const RECT& rect);      // "left,top,right,bottom"

// Raw UTF-8 on the standard handles: no CRT text-mode translation.
void PrintLine(std::wstring_view line);
void PrintError(std::wstring_view line);

}  // namespace quadrelle::e2e

#pragma once

#include <string>
#include <string_view>

namespace quadrelle {

// The application name of an executable: its file name without the folder (cut after the last
// "\" or "/") and without the last "." and what follows, in upper case as Windows gives file
// names (ToFileNameUpper).
// "C:\Windows\notepad.exe" gives "NOTEPAD".
std::u16string ApplicationNameOfExecutable(std::u16string_view executablePath);

}  // namespace quadrelle

#pragma once

#include <string>
#include <string_view>

// Texts in the core are UTF-16 (std::u16string), the unit in which Windows counts the
// lengths and buffer sizes of every stored value. The Win32 layer passes them to the W
// functions unchanged; native code converts to UTF-8 only at its edges (paths, test output).

namespace quadrelle {

// UTF-8 to UTF-16. Invalid sequences become U+FFFD.
std::u16string Utf8ToUtf16(std::string_view utf8);
// UTF-16 to UTF-8. Unpaired surrogates become U+FFFD.
std::string Utf16ToUtf8(std::u16string_view utf16);

// "%d" independent of the locale.
std::u16string DecimalText(long long value);

// ASCII-only case folding, the comparison used for INI section and key names.
char16_t AsciiUpper(char16_t c);
bool EqualsIgnoringAsciiCase(std::u16string_view a, std::u16string_view b);
std::u16string ToAsciiUpper(std::u16string_view text);

}  // namespace quadrelle

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quadrelle {

// The byte forms an INI file can have. Files start with a byte-order mark, except those in the
// system's ANSI code page.
enum class IniEncoding { Ansi, Utf8, Utf16LE, Utf16BE };

struct DetectedEncoding {
  IniEncoding encoding = IniEncoding::Ansi;
  size_t markLength = 0;  // bytes of the byte-order mark at the start
};

DetectedEncoding DetectIniEncoding(std::string_view bytes);
// The byte-order mark a file of this encoding starts with (empty for ANSI).
std::string_view ByteOrderMark(IniEncoding encoding);

// UTF-16 units from bytes; an odd last byte is dropped.
std::u16string DecodeUtf16(std::string_view bytes, bool bigEndian);
void AppendUtf16Bytes(std::string& out, std::u16string_view text, bool bigEndian);

}  // namespace quadrelle

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quadrelle {

// The byte forms an INI file can have. Files start with a byte-order mark, except those in the
// system's ANSI code page and UTF-16LE files that an editor saved without one.
enum class IniEncoding { Ansi, Utf8, Utf16LE, Utf16BE };

struct DetectedEncoding {
  IniEncoding encoding = IniEncoding::Ansi;
  size_t markLength = 0;  // bytes of the byte-order mark at the start
  // The file starts as UTF-16LE text would but is not recognisably so: read as ANSI, it must
  // not be written, or it would hold two encodings.
  bool uncertain = false;
};

// A byte-order mark decides. Without one, a first line of ASCII characters in UTF-16LE (every
// second byte zero, none of the others) in a file of even length makes a UTF-16LE file; a file whose first two bytes look
// so but whose first line is not wholly such text is uncertain; anything else is ANSI.
DetectedEncoding DetectIniEncoding(std::string_view bytes);
// The byte-order mark a file of this encoding starts with (empty for ANSI).
std::string_view ByteOrderMark(IniEncoding encoding);

// UTF-16 units from bytes; an odd last byte is dropped.
std::u16string DecodeUtf16(std::string_view bytes, bool bigEndian);
void AppendUtf16Bytes(std::string& out, std::u16string_view text, bool bigEndian);

}  // namespace quadrelle

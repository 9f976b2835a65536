#include "settings/ini_encoding.h"

namespace quadrelle {
namespace {

constexpr std::string_view kUtf8Mark("\xEF\xBB\xBF", 3);
constexpr std::string_view kUtf16LEMark("\xFF\xFE", 2);
constexpr std::string_view kUtf16BEMark("\xFE\xFF", 2);

// How far the first line of a file without a byte-order mark is looked at.
constexpr size_t kFirstLineLimit = 1024;

bool IsAsciiUnit(std::string_view bytes, size_t at) { return bytes[at] != '\0' && bytes[at + 1] == '\0'; }

// The first line, up to its line feed or kFirstLineLimit bytes, consists of ASCII characters in
// UTF-16LE, and there are at least two of them; the file's length is even.
bool FirstLineIsAsciiUtf16LE(std::string_view bytes) {
  if (bytes.size() % 2 != 0) return false;
  const std::string_view head = bytes.substr(0, kFirstLineLimit);
  size_t units = 0;
  for (size_t at = 0; at + 1 < head.size(); at += 2) {
    if (!IsAsciiUnit(head, at)) return false;
    ++units;
    if (head[at] == '\n') return units >= 2;
  }
  return units >= 2;  // no line end in the part looked at, all of it such text
}

}  // namespace

DetectedEncoding DetectIniEncoding(std::string_view bytes) {
  for (IniEncoding encoding : {IniEncoding::Utf8, IniEncoding::Utf16LE, IniEncoding::Utf16BE}) {
    const std::string_view mark = ByteOrderMark(encoding);
    if (bytes.substr(0, mark.size()) == mark) return DetectedEncoding{encoding, mark.size(), false};
  }
  if (FirstLineIsAsciiUtf16LE(bytes)) return DetectedEncoding{IniEncoding::Utf16LE, 0, false};
  const bool looksWide = bytes.size() >= 2 && IsAsciiUnit(bytes, 0);
  return DetectedEncoding{IniEncoding::Ansi, 0, looksWide};
}

std::string_view ByteOrderMark(IniEncoding encoding) {
  switch (encoding) {
    case IniEncoding::Utf8:
      return kUtf8Mark;
    case IniEncoding::Utf16LE:
      return kUtf16LEMark;
    case IniEncoding::Utf16BE:
      return kUtf16BEMark;
    case IniEncoding::Ansi:
      break;
  }
  return {};
}

std::u16string DecodeUtf16(std::string_view bytes, bool bigEndian) {
  std::u16string text;
  text.reserve(bytes.size() / 2);
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const auto first = static_cast<unsigned char>(bytes[i]);
    const auto second = static_cast<unsigned char>(bytes[i + 1]);
    text.push_back(bigEndian ? static_cast<char16_t>(first << 8 | second)
                             : static_cast<char16_t>(second << 8 | first));
  }
  return text;
}

void AppendUtf16Bytes(std::string& out, std::u16string_view text, bool bigEndian) {
  for (char16_t unit : text) {
    const auto high = static_cast<char>(unit >> 8);
    const auto low = static_cast<char>(unit & 0xFF);
    out.push_back(bigEndian ? high : low);
    out.push_back(bigEndian ? low : high);
  }
}

}  // namespace quadrelle

#include "settings/ini_encoding.h"

namespace quadrelle {
namespace {

constexpr std::string_view kUtf8Mark("\xEF\xBB\xBF", 3);
constexpr std::string_view kUtf16LEMark("\xFF\xFE", 2);
constexpr std::string_view kUtf16BEMark("\xFE\xFF", 2);

}  // namespace

DetectedEncoding DetectIniEncoding(std::string_view bytes) {
  for (IniEncoding encoding : {IniEncoding::Utf8, IniEncoding::Utf16LE, IniEncoding::Utf16BE}) {
    const std::string_view mark = ByteOrderMark(encoding);
    if (bytes.substr(0, mark.size()) == mark) return DetectedEncoding{encoding, mark.size()};
  }
  return DetectedEncoding{IniEncoding::Ansi, 0};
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

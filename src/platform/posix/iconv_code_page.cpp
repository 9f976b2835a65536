#include "platform/posix/iconv_code_page.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <string>


namespace quadrelle {
namespace {

constexpr char16_t kReplacement = 0xFFFD;
constexpr const char* kUtf16 = "UTF-16LE";

// One conversion descriptor, closed when it goes out of scope.
class Converter {
 public:
  Converter(const char* to, const char* from) : descriptor_(iconv_open(to, from)) {}
  ~Converter() {
    if (Valid()) iconv_close(descriptor_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool Valid() const { return descriptor_ != reinterpret_cast<iconv_t>(-1); }

  // Converts as much of `in` as possible into `out`; returns false with errno set when stopped
  // by an invalid sequence (EILSEQ), an incomplete one (EINVAL), or a full buffer (E2BIG).
  bool Convert(std::string_view& in, std::string& out) {
    char buffer[4096];
    char* input = const_cast<char*>(in.data());
    size_t inputLeft = in.size();
    char* output = buffer;
    size_t outputLeft = sizeof buffer;
    const size_t result = iconv(descriptor_, &input, &inputLeft, &output, &outputLeft);
    const int error = errno;
    out.append(buffer, static_cast<size_t>(output - buffer));
    in.remove_prefix(in.size() - inputLeft);
    errno = error;
    return result != static_cast<size_t>(-1);
  }

  void Reset() { iconv(descriptor_, nullptr, nullptr, nullptr, nullptr); }

 private:
  iconv_t descriptor_;
};

std::u16string FromUtf16LE(std::string_view bytes) {
  std::u16string text;
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    text.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i + 1]) << 8 |
                                         static_cast<unsigned char>(bytes[i])));
  }
  return text;
}

std::string ToUtf16LE(std::u16string_view text) {
  std::string bytes;
  for (char16_t unit : text) {
    bytes.push_back(static_cast<char>(unit & 0xFF));
    bytes.push_back(static_cast<char>(unit >> 8));
  }
  return bytes;
}

std::string CharsetName(int codePage) {
  if (codePage == 65001) return "UTF-8";
  return "CP" + std::to_string(codePage);
}

std::u16string AsciiOnly(std::string_view bytes) {
  std::u16string text;
  for (char byte : bytes) {
    const auto unit = static_cast<unsigned char>(byte);
    text.push_back(unit < 0x80 ? static_cast<char16_t>(unit) : kReplacement);
  }
  return text;
}

bool IsAscii(std::string_view bytes) {
  for (char byte : bytes) {
    if (static_cast<unsigned char>(byte) >= 0x80) return false;
  }
  return true;
}

}  // namespace

IconvCodePage::IconvCodePage(int codePage) : codePage_(codePage), charset_(CharsetName(codePage)) {}

// Every Windows ANSI code page keeps ASCII as it is, so most lines need no conversion.
std::u16string IconvCodePage::Decode(std::string_view bytes) const {
  if (IsAscii(bytes)) return std::u16string(bytes.begin(), bytes.end());
  Converter converter(kUtf16, charset_.c_str());
  if (!converter.Valid()) return AsciiOnly(bytes);
  std::u16string text;
  std::string converted;
  while (!bytes.empty()) {
    if (converter.Convert(bytes, converted) || errno == E2BIG) continue;
    // An invalid or cut sequence: one replacement character for its first byte, then go on.
    text += FromUtf16LE(converted);
    converted.clear();
    text.push_back(kReplacement);
    bytes.remove_prefix(1);
    converter.Reset();
  }
  return text + FromUtf16LE(converted);
}

std::optional<std::string> IconvCodePage::Encode(std::u16string_view text) const {
  if (std::all_of(text.begin(), text.end(), [](char16_t unit) { return unit < 0x80; })) {
    return std::string(text.begin(), text.end());
  }
  const std::string units = ToUtf16LE(text);
  std::string_view input(units);
  std::string encoded;
  Converter converter(charset_.c_str(), kUtf16);
  if (!converter.Valid()) {
    for (char16_t unit : text) {
      if (unit >= 0x80) return std::nullopt;
      encoded.push_back(static_cast<char>(unit));
    }
    return encoded;
  }
  while (!input.empty()) {
    if (!converter.Convert(input, encoded) && errno != E2BIG) return std::nullopt;
  }
  return encoded;
}

}  // namespace quadrelle

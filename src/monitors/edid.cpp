#include "monitors/edid.h"

namespace quadrelle {
namespace {

constexpr unsigned char kHeader[8] = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
constexpr size_t kFirstDescriptor = 54;
constexpr size_t kDescriptorSize = 18;
constexpr size_t kDescriptorCount = 4;
constexpr size_t kDescriptorTextOffset = 5;
constexpr size_t kDescriptorTextSize = 13;
constexpr unsigned char kSerialTextTag = 0xFF;
constexpr unsigned char kMonitorNameTag = 0xFC;

// A display descriptor starts with two zero bytes (a detailed timing would hold a pixel clock
// there), a zero byte, then its tag.
bool IsDisplayDescriptor(const std::vector<unsigned char>& bytes, size_t at, unsigned char tag) {
  return bytes[at] == 0 && bytes[at + 1] == 0 && bytes[at + 2] == 0 && bytes[at + 3] == tag;
}

std::string DescriptorText(const std::vector<unsigned char>& bytes, size_t at) {
  std::string text;
  for (size_t i = 0; i < kDescriptorTextSize; ++i) {
    const unsigned char c = bytes[at + kDescriptorTextOffset + i];
    if (c == '\n' || c == 0) break;
    if (c >= 0x20 && c <= 0x7E) text += static_cast<char>(c);
  }
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::optional<EdidBaseBlock> ParseEdidBaseBlock(const std::vector<unsigned char>& bytes) {
  if (bytes.size() < kEdidBlockSize || bytes.size() > kMaxEdidSize) return std::nullopt;
  for (size_t i = 0; i < sizeof kHeader; ++i) {
    if (bytes[i] != kHeader[i]) return std::nullopt;
  }
  unsigned sum = 0;
  for (size_t i = 0; i < kEdidBlockSize; ++i) sum += bytes[i];
  if (sum % 256 != 0) return std::nullopt;

  EdidBaseBlock block;
  block.manufacturerId = static_cast<std::uint16_t>(bytes[8] << 8 | bytes[9]);
  block.productCode = static_cast<std::uint16_t>(bytes[10] | bytes[11] << 8);
  block.serialNumber = static_cast<std::uint32_t>(bytes[12]) | static_cast<std::uint32_t>(bytes[13]) << 8 |
                       static_cast<std::uint32_t>(bytes[14]) << 16 | static_cast<std::uint32_t>(bytes[15]) << 24;
  for (size_t d = 0; d < kDescriptorCount; ++d) {
    const size_t at = kFirstDescriptor + d * kDescriptorSize;
    if (IsDisplayDescriptor(bytes, at, kSerialTextTag) && block.serialText.empty()) {
      block.serialText = DescriptorText(bytes, at);
    } else if (IsDisplayDescriptor(bytes, at, kMonitorNameTag) && block.monitorName.empty()) {
      block.monitorName = DescriptorText(bytes, at);
    }
  }
  return block;
}

std::string ManufacturerLetters(std::uint16_t manufacturerId) {
  if (manufacturerId & 0x8000) return {};
  std::string letters;
  for (int shift = 10; shift >= 0; shift -= 5) {
    const int code = (manufacturerId >> shift) & 0x1F;
    if (code < 1 || code > 26) return {};
    letters += static_cast<char>('A' + code - 1);
  }
  return letters;
}

}  // namespace quadrelle

#include "support/fake_monitor_identities.h"

#include "monitors/edid.h"
#include "platform/text.h"

namespace quadrelle::testing {
namespace {

void PutDescriptor(std::vector<unsigned char>& bytes, size_t at, unsigned char tag, const std::string& text) {
  bytes[at + 3] = tag;
  for (size_t i = 0; i < 13; ++i) {
    bytes[at + 5 + i] = i < text.size() ? static_cast<unsigned char>(text[i]) : (i == text.size() ? '\n' : ' ');
  }
}

}  // namespace

std::vector<unsigned char> EdidBytes(const std::string& maker, std::uint16_t product, std::uint32_t serialNumber,
                                     const std::string& serialText, const std::string& name) {
  std::vector<unsigned char> bytes(kEdidBlockSize, 0);
  const unsigned char header[8] = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
  for (size_t i = 0; i < 8; ++i) bytes[i] = header[i];
  const unsigned id = static_cast<unsigned>((maker[0] - 'A' + 1) << 10 | (maker[1] - 'A' + 1) << 5 | (maker[2] - 'A' + 1));
  bytes[8] = static_cast<unsigned char>(id >> 8);
  bytes[9] = static_cast<unsigned char>(id & 0xFF);
  bytes[10] = static_cast<unsigned char>(product & 0xFF);
  bytes[11] = static_cast<unsigned char>(product >> 8);
  for (int i = 0; i < 4; ++i) bytes[12 + static_cast<size_t>(i)] = static_cast<unsigned char>(serialNumber >> (8 * i));
  bytes[18] = 1;
  bytes[19] = 4;
  // The first descriptor is a detailed timing (a nonzero pixel clock), as in real monitors.
  bytes[54] = 0x02;
  bytes[55] = 0x3A;
  if (!serialText.empty()) PutDescriptor(bytes, 72, 0xFF, serialText);
  if (!name.empty()) PutDescriptor(bytes, 90, 0xFC, name);
  unsigned sum = 0;
  for (size_t i = 0; i + 1 < kEdidBlockSize; ++i) sum += bytes[i];
  bytes[127] = static_cast<unsigned char>((256 - sum % 256) % 256);
  return bytes;
}

DisplayTarget TargetWithEdid(int displayNumber, const std::string& maker, std::uint16_t product,
                             const std::string& serialText, const std::string& connector,
                             const std::u16string& friendlyName) {
  DisplayTarget target;
  target.deviceName = u"\\\\.\\DISPLAY" + DecimalText(displayNumber);
  target.edidIdsValid = true;
  target.edid = EdidBytes(maker, product, 0, serialText);
  const std::vector<unsigned char>& bytes = *target.edid;
  target.edidManufacturerId = static_cast<std::uint16_t>(bytes[8] << 8 | bytes[9]);
  target.edidProductCode = product;
  target.connector = connector;
  target.friendlyName = friendlyName;
  return target;
}

}  // namespace quadrelle::testing

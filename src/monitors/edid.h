#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quadrelle {

// The parts of an EDID base block (the first 128 bytes a monitor reports) that tell the monitor
// apart from others.
struct EdidBaseBlock {
  std::uint16_t manufacturerId = 0;  // bytes 8-9, big-endian: three letters of five bits each
  std::uint16_t productCode = 0;     // bytes 10-11, little-endian
  std::uint32_t serialNumber = 0;    // bytes 12-15, little-endian; 0 when the maker gave none
  std::string serialText;            // the display serial number descriptor (tag 0xFF), trimmed
  std::string monitorName;           // the display product name descriptor (tag 0xFC), trimmed
};

constexpr size_t kEdidBlockSize = 128;
// An EDID is at most 256 blocks; a registry value longer than that is not one.
constexpr size_t kMaxEdidSize = 256 * kEdidBlockSize;

// The base block of `bytes`; nothing when they are shorter than a block, longer than
// kMaxEdidSize, lack the fixed header 00 FF FF FF FF FF FF 00, or the block's checksum is wrong.
// Descriptor texts keep only printable ASCII and end at the first line feed.
std::optional<EdidBaseBlock> ParseEdidBaseBlock(const std::vector<unsigned char>& bytes);

// The three capital letters of a manufacturer id ("DEL" for 0x10AC); empty when a letter code is
// outside 1..26 or the reserved top bit is set.
std::string ManufacturerLetters(std::uint16_t manufacturerId);

}  // namespace quadrelle

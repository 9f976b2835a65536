#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "monitors/monitor_identity.h"

namespace quadrelle::testing {

// The display targets as a test sets them up; counts how often they were asked for.
class FakeMonitorIdentities final : public MonitorIdentitySource {
 public:
  std::vector<DisplayTarget> targets;
  int calls = 0;

  std::vector<DisplayTarget> ActiveTargets() override {
    ++calls;
    return targets;
  }
};

// An EDID base block with a right header and checksum: the maker's three letters, the product
// code, the 32-bit serial, and, where not empty, a serial-text and a name descriptor.
std::vector<unsigned char> EdidBytes(const std::string& maker, std::uint16_t product, std::uint32_t serialNumber,
                                     const std::string& serialText = "", const std::string& name = "");

// A target of \\.\DISPLAY<number> that reports the EDID ids and these EDID bytes.
DisplayTarget TargetWithEdid(int displayNumber, const std::string& maker, std::uint16_t product,
                             const std::string& serialText, const std::string& connector,
                             const std::u16string& friendlyName = u"");

}  // namespace quadrelle::testing

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quadrelle {

// What the system tells about the monitor behind one active display: the target of a display
// path (QueryDisplayConfig), with the display's device name from the path's source.
struct DisplayTarget {
  std::u16string deviceName;  // "\\.\DISPLAY" followed by a number
  // The manufacturer and product codes of the monitor's EDID, as the system read them.
  bool edidIdsValid = false;
  std::uint16_t edidManufacturerId = 0;  // in the EDID's own byte order (bytes 8-9, big-endian)
  std::uint16_t edidProductCode = 0;
  std::u16string friendlyName;  // empty when the system has none
  // The port kind and its instance ("HDMI1", "DP2"); empty when unknown.
  std::string connector;
  // The EDID stored under the monitor's device key; nothing when it could not be read.
  std::optional<std::vector<unsigned char>> edid;
};

// Where the monitors' identities come from.
class MonitorIdentitySource {
 public:
  virtual ~MonitorIdentitySource() = default;
  // The active displays' targets; empty when the system reports none or cannot be asked.
  virtual std::vector<DisplayTarget> ActiveTargets() = 0;
};

// The source of a system that reports no monitor behind its displays.
class NoMonitorIdentities final : public MonitorIdentitySource {
 public:
  std::vector<DisplayTarget> ActiveTargets() override { return {}; }
};

// How a monitor is known whatever display number it has, and the name it shows.
struct MonitorDescription {
  // Manufacturer letters and product code ("DELA0B1"), then "-" and the EDID's serial where it
  // has one, then "@" and the connector only where two monitors would otherwise be the same.
  // Empty when nothing tells the monitor apart: it is then known by its display number.
  std::string identity;
  std::u16string friendlyName;  // the system's name, else the EDID's; may be empty
};

// One description per target, in the targets' order. A target whose EDID ids and EDID bytes name
// different monitors is described by the ids alone (the bytes belong to another device). Targets
// that would share an identity get their connector added; where that does not tell them apart
// either, their identity is empty.
std::vector<MonitorDescription> DescribeMonitors(const std::vector<DisplayTarget>& targets);

// An identity stored in a file holds at most this many characters.
constexpr size_t kMaxIdentityLength = 80;

// Whether `text` can be an identity DescribeMonitors made: not empty, at most kMaxIdentityLength
// characters, only letters, digits and ". _ % # - @". A file's value that is not is no identity.
bool IsWellFormedIdentity(std::string_view text);

}  // namespace quadrelle

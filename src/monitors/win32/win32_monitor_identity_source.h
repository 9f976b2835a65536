#pragma once

#include <cstdint>
#include <string>

#include "monitors/monitor_identity.h"

namespace quadrelle::win32 {

// The targets of the active display paths (QueryDisplayConfig), each with its source's device
// name and its target name (DisplayConfigGetDeviceInfo), and the EDID under the monitor's device
// key (SetupAPI), read up to kMaxEdidSize bytes.
class Win32MonitorIdentitySource final : public MonitorIdentitySource {
 public:
  std::vector<DisplayTarget> ActiveTargets() override;
};

// The connector of a target as an identity names it: the output technology's short name
// followed by its instance ("HDMI1", "DP2"); "T" and the technology's number for one without a
// name here, and empty for an instance of 0 (unknown).
std::string ConnectorText(std::uint32_t outputTechnology, std::uint32_t connectorInstance);

}  // namespace quadrelle::win32

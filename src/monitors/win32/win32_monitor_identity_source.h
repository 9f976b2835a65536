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
// followed by its instance ("HDMI1", "DP2"), or alone for the adapter's one connector of that
// kind (instance 0: "HDMI"); "T", the technology's number and "." for a kind without a name here.
std::string ConnectorText(std::uint32_t outputTechnology, std::uint32_t connectorInstance);

}  // namespace quadrelle::win32

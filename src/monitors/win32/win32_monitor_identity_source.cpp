#include "monitors/win32/win32_monitor_identity_source.h"

#include <windows.h>
#include <setupapi.h>

#include <cwchar>
#include <optional>
#include <string>
#include <vector>

#include "monitors/edid.h"
#include "platform/win32/ui/unique_handles.h"
#include "platform/win32/win32_boundary.h"

namespace quadrelle::win32 {
namespace {

namespace device_traits {
struct DeviceInfoList {
  using Handle = HDEVINFO;
  static Handle Invalid() noexcept { return INVALID_HANDLE_VALUE; }
  static bool IsValid(Handle h) noexcept { return h != INVALID_HANDLE_VALUE && h != nullptr; }
  static void Free(Handle h) noexcept { SetupDiDestroyDeviceInfoList(h); }
};
}  // namespace device_traits
using UniqueDeviceInfoList = UniqueResource<device_traits::DeviceInfoList>;

// The display configuration changes between the size query and the query itself when a monitor
// comes or goes; a few tries are enough for it to settle.
constexpr int kQueryTries = 3;
// More paths than this are not a real desk's.
constexpr UINT32 kMaxPaths = 256;

bool QueryActivePaths(std::vector<DISPLAYCONFIG_PATH_INFO>& paths) {
  for (int attempt = 0; attempt < kQueryTries; ++attempt) {
    UINT32 pathCount = 0;
    UINT32 modeCount = 0;
    if (GetDisplayConfigBufferSizes(QDC_ONLY_ACTIVE_PATHS, &pathCount, &modeCount) != ERROR_SUCCESS) return false;
    if (pathCount > kMaxPaths || modeCount > 2 * kMaxPaths) return false;
    paths.assign(pathCount, DISPLAYCONFIG_PATH_INFO{});
    std::vector<DISPLAYCONFIG_MODE_INFO> modes(modeCount);
    const LONG result =
        QueryDisplayConfig(QDC_ONLY_ACTIVE_PATHS, &pathCount, paths.data(), &modeCount, modes.data(), nullptr);
    if (result == ERROR_INSUFFICIENT_BUFFER) continue;
    if (result != ERROR_SUCCESS || pathCount > paths.size()) return false;
    paths.resize(pathCount);
    return true;
  }
  return false;
}

std::u16string BoundedText(const WCHAR* text, size_t capacity) { return FromWide(text, wcsnlen(text, capacity)); }

// The EDID value of the monitor device behind a monitor interface path; nothing when the
// device, its key or a binary value of a plausible size is not there.
std::optional<std::vector<unsigned char>> ReadEdid(const WCHAR* monitorDevicePath) {
  if (monitorDevicePath[0] == L'\0') return std::nullopt;
  const UniqueDeviceInfoList devices(SetupDiCreateDeviceInfoList(nullptr, nullptr));
  if (!devices) return std::nullopt;
  SP_DEVICE_INTERFACE_DATA interfaceData{};
  interfaceData.cbSize = sizeof interfaceData;
  if (!SetupDiOpenDeviceInterfaceW(devices.get(), monitorDevicePath, 0, &interfaceData)) return std::nullopt;
  SP_DEVINFO_DATA device{};
  device.cbSize = sizeof device;
  // Without a detail buffer the call fails for its size, yet it fills in the device.
  SetupDiGetDeviceInterfaceDetailW(devices.get(), &interfaceData, nullptr, 0, nullptr, &device);
  if (device.DevInst == 0) return std::nullopt;
  const HKEY opened = SetupDiOpenDevRegKey(devices.get(), &device, DICS_FLAG_GLOBAL, 0, DIREG_DEV, KEY_QUERY_VALUE);
  if (opened == INVALID_HANDLE_VALUE) return std::nullopt;
  const UniqueRegistryKey key(opened);
  DWORD type = 0;
  DWORD size = 0;
  if (RegQueryValueExW(key.get(), L"EDID", nullptr, &type, nullptr, &size) != ERROR_SUCCESS) return std::nullopt;
  if (type != REG_BINARY || size < kEdidBlockSize || size > kMaxEdidSize) return std::nullopt;
  std::vector<unsigned char> bytes(size);
  DWORD read = size;
  if (RegQueryValueExW(key.get(), L"EDID", nullptr, &type, bytes.data(), &read) != ERROR_SUCCESS) return std::nullopt;
  if (type != REG_BINARY || read > size) return std::nullopt;
  bytes.resize(read);
  return bytes;
}

std::optional<DisplayTarget> TargetOf(const DISPLAYCONFIG_PATH_INFO& path) {
  DISPLAYCONFIG_SOURCE_DEVICE_NAME source{};
  source.header.type = DISPLAYCONFIG_DEVICE_INFO_GET_SOURCE_NAME;
  source.header.size = sizeof source;
  source.header.adapterId = path.sourceInfo.adapterId;
  source.header.id = path.sourceInfo.id;
  if (DisplayConfigGetDeviceInfo(&source.header) != ERROR_SUCCESS) return std::nullopt;

  DisplayTarget target;
  target.deviceName = BoundedText(source.viewGdiDeviceName, CCHDEVICENAME);
  DISPLAYCONFIG_TARGET_DEVICE_NAME name{};
  name.header.type = DISPLAYCONFIG_DEVICE_INFO_GET_TARGET_NAME;
  name.header.size = sizeof name;
  name.header.adapterId = path.targetInfo.adapterId;
  name.header.id = path.targetInfo.id;
  if (DisplayConfigGetDeviceInfo(&name.header) != ERROR_SUCCESS) return target;

  target.edidIdsValid = name.flags.edidIdsValid != 0;
  if (target.edidIdsValid) {
    // The system gives the two EDID bytes of the manufacturer read as a little-endian word.
    const UINT16 id = name.edidManufactureId;
    target.edidManufacturerId = static_cast<std::uint16_t>((id & 0xFF) << 8 | id >> 8);
    target.edidProductCode = name.edidProductCodeId;
  }
  target.friendlyName = BoundedText(name.monitorFriendlyDeviceName, ARRAYSIZE(name.monitorFriendlyDeviceName));
  target.connector = ConnectorText(static_cast<std::uint32_t>(name.outputTechnology), name.connectorInstance);
  // The path array is only as long as it is; a path without its terminator is none.
  if (wcsnlen(name.monitorDevicePath, ARRAYSIZE(name.monitorDevicePath)) < ARRAYSIZE(name.monitorDevicePath)) {
    target.edid = ReadEdid(name.monitorDevicePath);
  }
  return target;
}

}  // namespace

std::string ConnectorText(std::uint32_t outputTechnology, std::uint32_t connectorInstance) {
  std::string kind;
  switch (outputTechnology) {
    case DISPLAYCONFIG_OUTPUT_TECHNOLOGY_HD15: kind = "VGA"; break;
    case DISPLAYCONFIG_OUTPUT_TECHNOLOGY_DVI: kind = "DVI"; break;
    case DISPLAYCONFIG_OUTPUT_TECHNOLOGY_HDMI: kind = "HDMI"; break;
    case DISPLAYCONFIG_OUTPUT_TECHNOLOGY_LVDS: kind = "LVDS"; break;
    case DISPLAYCONFIG_OUTPUT_TECHNOLOGY_DISPLAYPORT_EXTERNAL: kind = "DP"; break;
    case DISPLAYCONFIG_OUTPUT_TECHNOLOGY_DISPLAYPORT_EMBEDDED: kind = "eDP"; break;
    case DISPLAYCONFIG_OUTPUT_TECHNOLOGY_UDI_EXTERNAL: kind = "UDI"; break;
    case static_cast<std::uint32_t>(DISPLAYCONFIG_OUTPUT_TECHNOLOGY_INTERNAL): kind = "Internal"; break;
    default: kind = "T" + std::to_string(outputTechnology) + "."; break;
  }
  // 0 is the one connector of its kind on the adapter.
  return connectorInstance == 0 ? kind : kind + std::to_string(connectorInstance);
}

std::vector<DisplayTarget> Win32MonitorIdentitySource::ActiveTargets() {
  std::vector<DISPLAYCONFIG_PATH_INFO> paths;
  if (!QueryActivePaths(paths)) return {};
  std::vector<DisplayTarget> targets;
  for (const DISPLAYCONFIG_PATH_INFO& path : paths) {
    std::optional<DisplayTarget> target = TargetOf(path);
    if (target) targets.push_back(std::move(*target));
  }
  return targets;
}

}  // namespace quadrelle::win32

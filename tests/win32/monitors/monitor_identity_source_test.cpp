// The display configuration's targets against the real system: what the monitors' identities
// are made of. Each test prints what the system reported, so that a run under Wine or on a
// machine shows it.

#include <gtest/gtest.h>

#include <windows.h>

#include <iostream>
#include <set>
#include <string>

#include "monitors/edid.h"
#include "monitors/monitor_identity.h"
#include "monitors/win32/win32_monitor_identity_source.h"
#include "platform/text.h"
#include "platform/win32/win32_boundary.h"

namespace quadrelle::win32 {
namespace {

BOOL CALLBACK CollectDeviceName(HMONITOR monitor, HDC, LPRECT, LPARAM data) noexcept {
  MONITORINFOEXW info{};
  info.cbSize = sizeof info;
  if (GetMonitorInfoW(monitor, &info)) {
    reinterpret_cast<std::set<std::u16string>*>(data)->insert(ToAsciiUpper(FromWide(info.szDevice)));
  }
  return TRUE;
}

std::string Shown(const DisplayTarget& target) {
  std::string text = Utf16ToUtf8(target.deviceName) + ": edidIdsValid=" + (target.edidIdsValid ? "1" : "0");
  if (target.edidIdsValid) {
    text += " maker=" + ManufacturerLetters(target.edidManufacturerId) + " product=" +
            std::to_string(target.edidProductCode);
  }
  text += " friendlyName=\"" + Utf16ToUtf8(target.friendlyName) + "\" connector=\"" + target.connector + "\"";
  text += " edid=" + (target.edid ? std::to_string(target.edid->size()) + " bytes" : std::string("none"));
  return text;
}

TEST(Win32MonitorIdentitySource, EveryTargetNamesADisplayTheSystemListsAndStaysInItsBounds) {
  std::set<std::u16string> displays;
  ASSERT_TRUE(EnumDisplayMonitors(nullptr, nullptr, CollectDeviceName, reinterpret_cast<LPARAM>(&displays)));
  Win32MonitorIdentitySource source;
  const std::vector<DisplayTarget> targets = source.ActiveTargets();
  std::cout << "display targets: " << targets.size() << "\n";
  for (const DisplayTarget& target : targets) {
    std::cout << "  " << Shown(target) << "\n";
    EXPECT_EQ(1u, displays.count(ToAsciiUpper(target.deviceName))) << Shown(target);
    EXPECT_LE(target.friendlyName.size(), 64u);
    if (target.edid) {
      EXPECT_GE(target.edid->size(), kEdidBlockSize);
      EXPECT_LE(target.edid->size(), kMaxEdidSize);
    }
  }
  for (const MonitorDescription& description : DescribeMonitors(targets)) {
    std::cout << "  identity \"" << description.identity << "\"\n";
    EXPECT_TRUE(description.identity.empty() || IsWellFormedIdentity(description.identity)) << description.identity;
  }
  // A second reading gives the same answer while nothing changes.
  const std::vector<DisplayTarget> again = source.ActiveTargets();
  ASSERT_EQ(targets.size(), again.size());
  for (size_t i = 0; i < targets.size(); ++i) EXPECT_EQ(targets[i].deviceName, again[i].deviceName);
}

TEST(Win32MonitorIdentitySource, ConnectorsAreNamedByTheirKindAndInstance) {
  const struct {
    DISPLAYCONFIG_VIDEO_OUTPUT_TECHNOLOGY technology;
    std::uint32_t instance;
    const char* text;
  } cases[] = {
      {DISPLAYCONFIG_OUTPUT_TECHNOLOGY_HDMI, 1, "HDMI1"},
      {DISPLAYCONFIG_OUTPUT_TECHNOLOGY_DISPLAYPORT_EXTERNAL, 2, "DP2"},
      {DISPLAYCONFIG_OUTPUT_TECHNOLOGY_DISPLAYPORT_EMBEDDED, 1, "eDP1"},
      {DISPLAYCONFIG_OUTPUT_TECHNOLOGY_HD15, 1, "VGA1"},
      {DISPLAYCONFIG_OUTPUT_TECHNOLOGY_INTERNAL, 1, "Internal1"},
      {DISPLAYCONFIG_OUTPUT_TECHNOLOGY_MIRACAST, 3, "T15.3"},
      {DISPLAYCONFIG_OUTPUT_TECHNOLOGY_HDMI, 0, "HDMI"},
      {DISPLAYCONFIG_OUTPUT_TECHNOLOGY_OTHER, 0, "T4294967295."},
  };
  for (const auto& c : cases) {
    const std::string text = ConnectorText(static_cast<std::uint32_t>(c.technology), c.instance);
    EXPECT_EQ(c.text, text);
    // A connector must be usable inside an identity.
    EXPECT_TRUE(IsWellFormedIdentity(text)) << text;
  }
}

}  // namespace
}  // namespace quadrelle::win32

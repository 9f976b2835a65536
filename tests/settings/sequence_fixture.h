#pragma once

#include <string>
#include <vector>

#include "settings/configuration_fixture.h"
#include "model/running_state.h"
#include "monitors/display_information.h"
#include "monitors/monitor_list.h"
#include "platform/text.h"
#include "registration/global_variable.h"
#include "settings/configuration_services.h"
#include "settings/legacy_registry.h"
#include "support/fake_legacy_registry.h"
#include "support/fake_monitor_identities.h"
#include "support/fake_monitor_sources.h"

namespace quadrelle::testing {

// The configuration on a temporary folder with the monitors, the session kind and the older
// registry faked: what the start-up and display-change sequences run on.
struct SequenceFixture : ConfigurationFixture {
  FakeLegacyRegistry registry;
  FakeSystemMonitorSource system;
  FakeMonitorInfoLibrary library;
  FakeMonitorIdentities identities;
  DisplayInformation displays{system, library, ansi, identities};
  MonitorList monitors;
  CGlobalVariable registrations;
  RunningState dialog;
  ConfigurationServices services{store, registry, registrations, displays, monitors,
                                 InterfaceWords{PatternWords{u"Pattern", u"None"}, u"Monitor", {}, {}}};

  static inline const std::u16string kLegacyKey = u"Software\\Ombrel\\Quadrelle";

  SequenceFixture() { library.available = false; }

  // Monitors \\.\DISPLAY<n> side by side, 1920 x 1080 each.
  void SetMonitors(const std::vector<int>& displayNumbers) {
    system.monitors.clear();
    int left = 0;
    for (const int number : displayNumbers) {
      system.AddMonitor(left, 0, 1920, 1080, u"\\\\.\\DISPLAY" + DecimalText(number));
      left += 1920;
    }
  }

  std::vector<std::u16string> AppNames() const {
    std::vector<std::u16string> names;
    for (const auto& record : registrations.RegisteredApps) names.push_back(record.name);
    return names;
  }
  std::vector<std::u16string> Urls() const {
    std::vector<std::u16string> urls;
    for (const auto& record : registrations.RegisteredUrls) urls.push_back(record.url);
    return urls;
  }
  int AppliedPosition(int displayNumber) const {
    const auto& shown = dialog.appliedPatterns.ShownByMonitor();
    const auto found = shown.find(displayNumber);
    return found == shown.end() ? -100 : found->second;
  }
};

// INI text as an earlier version or a user wrote it: ANSI, CRLF line ends.
inline std::string IniText(std::initializer_list<const char*> lines) {
  std::string text;
  for (const char* line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

}  // namespace quadrelle::testing

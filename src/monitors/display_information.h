#pragma once

#include "monitors/monitor_identity.h"
#include "monitors/monitor_info_library.h"
#include "monitors/system_monitor_source.h"
#include "platform/code_page.h"

namespace quadrelle {

// What an enumeration works with: the two monitor sources, the source of the monitors'
// identities (none unless given), the code page the system's device
// names are converted to, and the count of monitors the system has reported so far. The main
// dialog owns one and passes it to EnumerateMonitors; the sources outlive it.
class DisplayInformation {
 public:
  DisplayInformation(SystemMonitorSource& system, MonitorInfoLibrary& library, const AnsiCodePage& codePage)
      : DisplayInformation(system, library, codePage, noIdentities_) {}
  DisplayInformation(SystemMonitorSource& system, MonitorInfoLibrary& library, const AnsiCodePage& codePage,
                     MonitorIdentitySource& identities)
      : system_(system), library_(library), codePage_(codePage), identities_(identities) {}

  SystemMonitorSource& System() const { return system_; }
  MonitorInfoLibrary& Library() const { return library_; }
  const AnsiCodePage& CodePage() const { return codePage_; }
  MonitorIdentitySource& Identities() const { return identities_; }

  int ReportedCount() const { return reportedCount_; }
  void ResetReportedCount() { reportedCount_ = 0; }
  void CountReport() { ++reportedCount_; }

 private:
  SystemMonitorSource& system_;
  MonitorInfoLibrary& library_;
  const AnsiCodePage& codePage_;
  NoMonitorIdentities noIdentities_;
  MonitorIdentitySource& identities_;
  int reportedCount_ = 0;
};

}  // namespace quadrelle

#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "app/scan_tick.h"
#include "monitors/display_information.h"
#include "monitors/monitor_info_library.h"
#include "monitors/monitor_list.h"
#include "monitors/win32/win32_monitor_identity_source.h"
#include "monitors/win32/win32_system_monitor_source.h"
#include "patterns/area_table.h"
#include "platform/win32/ui/lifecycle_guard.h"
#include "platform/win32/ui/message_loop.h"
#include "platform/win32/ui/unique_handles.h"
#include "platform/win32/win32_ansi_code_page.h"
#include "platform/win32/win32_file_system.h"
#include "platform/win32/win32_trace.h"
#include "registration/global_variable.h"
#include "settings/ini_engine.h"
#include "settings/settings_store.h"
#include "settings/win32/legacy_registry_win32.h"
#include "settings/win32/win32_app_data_folder.h"

namespace quadrelle::win32 {

// The application object: one instance per session, the hook library, COM, and the hidden
// main dialog whose message loop is the program's life. It holds what lives as long as the
// process: the configuration store, the registered software, the monitors and the area table.
class CParquetaApp {
 public:
  explicit CParquetaApp(HINSTANCE instance);
  CParquetaApp(const CParquetaApp&) = delete;
  CParquetaApp& operator=(const CParquetaApp&) = delete;

  // InitInstance, then ExitInstance; the process exit code.
  int Run();

  HINSTANCE instance() const { return instance_; }
  MessageLoop& messageLoop() { return loop_; }
  SettingsStore& settings() { return store_; }
  FileSystem& files() { return files_; }
  const AnsiCodePage& codePage() const { return codePage_; }
  LegacyRegistry& legacyRegistry() { return legacyRegistry_; }
  CGlobalVariable& globals() { return globals_; }
  DisplayInformation& displays() { return displays_; }
  MonitorList& monitors() { return monitors_; }
  AreaTable& areaTable() { return areaTable_; }
  DisplayChangeFlags& displayChanges() { return displayChanges_; }

 private:
  // Runs the program; false in every case, so that ExitInstance follows.
  bool InitInstance();
  int ExitInstance();

  HINSTANCE instance_;
  bool secondInstance_ = false;
  bool comInitialized_ = false;
  UniqueHandle instanceMutex_;
  // The developer trace, when QUADRELLE_TRACE asks for it.
  std::unique_ptr<Win32Trace> trace_;
  int exitCode_ = 0;

  Win32FileSystem files_;
  Win32AnsiCodePage codePage_;
  Win32AppDataFolder appDataFolder_;
  IniEngine ini_{files_, codePage_};
  SettingsStore store_{ini_, files_};
  Win32LegacyRegistry legacyRegistry_;
  CGlobalVariable globals_;
  Win32SystemMonitorSource systemMonitors_;
  // No monitor-information library is shipped: the system lists the monitors.
  UnavailableMonitorInfoLibrary monitorLibrary_;
  Win32MonitorIdentitySource monitorIdentities_;
  DisplayInformation displays_{systemMonitors_, monitorLibrary_, codePage_, monitorIdentities_};
  MonitorList monitors_;
  AreaTable areaTable_;
  DisplayChangeFlags displayChanges_;
  // Made first of the user interface, on its thread, and gone after every window of it.
  LifecycleGuard lifecycleGuard_;
  MessageLoop loop_;
};

}  // namespace quadrelle::win32

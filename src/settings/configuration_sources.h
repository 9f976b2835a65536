#pragma once

#include <string>

#include "settings/settings_store.h"

namespace quadrelle {

// The sources of the configuration, newest first: the file of the current session kind
// (activeFile), the file of the other session kind, the older "Setings.ini", and the registry
// key of an earlier version.
enum class ConfigurationSource { ActiveFile, OtherFile, LegacyFile, Registry };

// The configuration file of the session kind that is not the current one.
const std::u16string& OtherConfigurationFile(const SettingsStore& store, bool isRemoteSession);

// The first source whose file exists; the registry when no file does.
ConfigurationSource FirstExistingSource(const SettingsStore& store, bool isRemoteSession);

// Points activeFile at the other session kind's file for the accessors that read activeFile
// (ScanSections), and back at the current kind's file when it goes away.
class OtherFileAsActive {
 public:
  OtherFileAsActive(SettingsStore& store, bool isRemoteSession);
  ~OtherFileAsActive();
  OtherFileAsActive(const OtherFileAsActive&) = delete;
  OtherFileAsActive& operator=(const OtherFileAsActive&) = delete;

 private:
  SettingsStore& store_;
  bool isRemoteSession_;
};

}  // namespace quadrelle

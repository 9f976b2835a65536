#include "settings/configuration_sources.h"

namespace quadrelle {

const std::u16string& OtherConfigurationFile(const SettingsStore& store, bool isRemoteSession) {
  return isRemoteSession ? store.localFile : store.remoteFile;
}

ConfigurationSource FirstExistingSource(const SettingsStore& store, bool isRemoteSession) {
  if (store.FileExists(store.activeFile)) return ConfigurationSource::ActiveFile;
  if (store.FileExists(OtherConfigurationFile(store, isRemoteSession))) return ConfigurationSource::OtherFile;
  if (store.FileExists(store.legacyFile)) return ConfigurationSource::LegacyFile;
  return ConfigurationSource::Registry;
}

OtherFileAsActive::OtherFileAsActive(SettingsStore& store, bool isRemoteSession)
    : store_(store), isRemoteSession_(isRemoteSession) {
  store_.activeFile = OtherConfigurationFile(store_, isRemoteSession_);
}

OtherFileAsActive::~OtherFileAsActive() {
  store_.activeFile = isRemoteSession_ ? store_.remoteFile : store_.localFile;
}

}  // namespace quadrelle

#pragma once

#include <fstream>
#include <string>
#include <string_view>

#include "platform/posix/iconv_code_page.h"
#include "platform/posix/posix_file_system.h"
#include "platform/text.h"
#include "settings/ini_engine.h"
#include "settings/settings_store.h"
#include "support/temp_folder.h"

namespace quadrelle::testing {

// The real file system, with replacements that can be made to fail; reads and replacements are
// counted.
class FailableFileSystem final : public FileSystem {
 public:
  bool Exists(const std::u16string& path) const override { return real_.Exists(path); }
  bool Delete(const std::u16string& path) override { return !failDeletes && real_.Delete(path); }
  std::optional<std::string> ReadAll(const std::u16string& path) const override {
    ++reads;
    return real_.ReadAll(path);
  }
  bool ReplaceAtomically(const std::u16string& path, std::string_view bytes) override {
    if (failWrites) return false;
    ++replacements;
    return real_.ReplaceAtomically(path, bytes);
  }
  bool CreateFolder(const std::u16string& path) override { return real_.CreateFolder(path); }
  int RecoverInterruptedReplacements(const std::u16string& path) override { return real_.RecoverInterruptedReplacements(path); }

  bool failWrites = false;
  bool failDeletes = false;
  int replacements = 0;
  mutable int reads = 0;

 private:
  PosixFileSystem real_;
};

// A configuration store whose four files live in a fresh temporary folder; activeFile is
// Config.ini.
struct ConfigurationFixture {
  TempFolder folder;
  FailableFileSystem files;
  IconvCodePage ansi{1252};
  IniEngine ini{files, ansi};
  SettingsStore store{ini, files};

  ConfigurationFixture() {
    store.localFile = folder.File16("Config.ini");
    store.remoteFile = folder.File16("ConfigRemote.ini");
    store.legacyFile = folder.File16("Setings.ini");
    store.activeFile = store.localFile;
  }

  // Writes a file byte for byte, as a user or an earlier version left it.
  void WriteRaw(const std::u16string& path, std::string_view bytes) const {
    std::ofstream out(Utf16ToUtf8(path), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

  std::u16string Value(const std::u16string& file, std::u16string_view section, std::u16string_view key) const {
    return ini.ReadString(file, section, key, u"<absent>", 4096);
  }
  bool HasSection(const std::u16string& file, std::u16string_view section) const {
    for (const std::u16string& name : ini.SectionNames(file)) {
      if (EqualsIgnoringAsciiCase(name, section)) return true;
    }
    return false;
  }
};

}  // namespace quadrelle::testing

// Arbitrary bytes as an INI file: every reader must cope, and every writer must change exactly
// what it was asked to and nothing else.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "platform/posix/iconv_code_page.h"
#include "platform/text.h"
#include "settings/ini_engine.h"
#include "settings/ini_line.h"
#include "settings/settings_store.h"

namespace {

using quadrelle::EqualsIgnoringAsciiCase;

class MemoryFiles final : public quadrelle::FileSystem {
 public:
  bool Exists(const std::u16string& path) const override { return files.count(path) != 0; }
  bool Delete(const std::u16string& path) override { return files.erase(path) != 0; }
  std::optional<std::string> ReadAll(const std::u16string& path) const override {
    const auto file = files.find(path);
    if (file == files.end()) return std::nullopt;
    return file->second;
  }
  bool ReplaceAtomically(const std::u16string& path, std::string_view bytes) override {
    files[path] = std::string(bytes);
    return true;
  }
  bool CreateFolder(const std::u16string&) override { return true; }

  std::map<std::u16string, std::string> files;
};

void Check(bool condition) {
  if (!condition) std::abort();
}

const std::u16string kFile = u"Config.ini";

// The first-section lines of every section name other than `except`.
std::map<std::u16string, std::vector<std::u16string>> OtherSections(const quadrelle::IniEngine& ini,
                                                                    const std::u16string& except) {
  std::map<std::u16string, std::vector<std::u16string>> sections;
  for (const std::u16string& name : ini.SectionNames(kFile)) {
    if (!EqualsIgnoringAsciiCase(name, except)) sections[quadrelle::ToAsciiUpper(name)] = ini.ReadSection(kFile, name);
  }
  return sections;
}

bool HasNul(const std::vector<std::u16string>& lines) {
  for (const std::u16string& line : lines) {
    if (line.find(u'\0') != std::u16string::npos) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static const quadrelle::IconvCodePage westernEuropean(1252);
  static const quadrelle::IconvCodePage shiftJis(932);
  const quadrelle::AnsiCodePage& ansi = (data[0] & 1) ? shiftJis : westernEuropean;
  const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

  MemoryFiles files;
  files.files[kFile] = bytes;
  quadrelle::IniEngine ini(files, ansi);
  quadrelle::SettingsStore store(ini, files);
  store.activeFile = kFile;

  const std::vector<std::u16string> names = ini.SectionNames(kFile);
  for (const std::u16string& name : names) {
    for (const std::u16string& line : ini.ReadSection(kFile, name)) {
      const size_t equals = line.find(u'=');
      if (equals == std::u16string::npos) continue;
      const std::u16string key = line.substr(0, equals);
      ini.ReadString(kFile, name, key, u"", 1 + (data[0] >> 1) % 16);
      ini.ReadInt(kFile, name, key, -1);
    }
  }
  store.ScanSections();

  // Writing one key: it reads back, and no other section changes.
  const std::u16string section = names.empty() ? u"Quadrelle" : names.front();
  const std::u16string value = u" v=\u00E9\u30E1 ";
  if (quadrelle::IsWritableSectionName(section)) {
    const auto before = OtherSections(ini, section);
    Check(ini.WriteString(kFile, section, u"FuzzKey", value));
    Check(ini.ReadString(kFile, section, u"FuzzKey", u"", 64) == u"v=\u00E9\u30E1");
    Check(OtherSections(ini, section) == before);
  }

  // Copying one section over another: the copy reads back as the source.
  if (names.size() >= 2 && quadrelle::IsWritableSectionName(names.back())) {
    const std::vector<std::u16string> source = ini.ReadSection(kFile, names.front());
    const bool written = ini.WriteSection(kFile, names.back(), source);
    Check(written != HasNul(source));
    if (written) Check(ini.ReadSection(kFile, names.back()) == source);
  }

  // Removing a section: it is gone and the others are as they were.
  if (!names.empty() && quadrelle::IsWritableSectionName(names.back())) {
    const auto before = OtherSections(ini, names.back());
    Check(ini.RemoveSection(kFile, names.back()));
    for (const std::u16string& name : ini.SectionNames(kFile)) Check(!EqualsIgnoringAsciiCase(name, names.back()));
    Check(OtherSections(ini, names.back()) == before);
  }

  store.RemoveBrowserSection(0);
  store.RemovePatternSection(kFile, 8, 13);
  return 0;
}

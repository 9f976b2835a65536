#pragma once

#include <map>
#include <string>
#include <vector>

#include "monitors/monitor_entry.h"
#include "settings/app_data_folder.h"
#include "platform/file_system.h"
#include "settings/ini_engine.h"
#include "settings/option_table.h"

// <windows.h> defines DeleteFile as a macro for DeleteFileW; the member below keeps its own name
// in every translation unit, whatever was included before.
#ifdef DeleteFile
#undef DeleteFile
#endif

namespace quadrelle {

// The configuration files and every accessor of them. Each accessor names the file it works on
// (activeFile, the other session kind's file, or legacyFile); writers return true when the file
// on disk holds the change, readers fall back to their defaults.
class SettingsStore {
 public:
  SettingsStore(IniEngine& ini, FileSystem& files);

  // Computes the paths once at process start: <app data>\Ombrel\Quadrelle\Config.ini and
  // ConfigRemote.ini (activeFile = localFile), creating the two folders, and legacyFile
  // (Setings.ini) without creating anything. Paths stay empty when the folder is unknown.
  void ComputePaths(const AppDataFolder& folder);

  std::u16string activeFile;
  std::u16string localFile;
  std::u16string remoteFile;
  std::u16string legacyFile;
  int browserSectionCount = 0;
  // Application names offered for registration, filled by ScanSections.
  std::vector<std::u16string> RegisteredAppNames;

  bool FileExists(const std::u16string& file) const;
  bool DeleteFile(const std::u16string& file);
  // Puts a finished write of Config.ini or ConfigRemote.ini in place when the file is missing or
  // empty, and removes what writes that never finished left beside them.
  void RecoverInterruptedReplacements();

  // Reads until the matching EndCachedReads parse each file once (see IniEngine).
  void BeginCachedReads();
  void EndCachedReads();

  bool WriteSetPattern(const std::u16string& file, int displayNumber, int patternNumber);
  // "SetPattern" of a present monitor, with its identity as "MonitorId" where it has one, in one
  // replacement of the file.
  bool WriteMonitorPattern(const std::u16string& file, const MonitorEntry& monitor, int patternNumber);
  int ReadSetPattern(const std::u16string& file, int displayNumber) const;
  bool WritePatternData(const std::u16string& file, int patternNumber, const std::u16string& text);
  std::u16string ReadPatternData(const std::u16string& file, int patternNumber) const;
  bool WritePatternName(const std::u16string& file, int patternNumber, const std::u16string& name);
  std::u16string ReadPatternName(const std::u16string& file, int patternNumber) const;

  bool WriteRegistMonitor(const std::u16string& file, const std::u16string& section, int value);
  bool WriteRegistPattern(const std::u16string& file, const std::u16string& section, int value);
  bool WriteRegistArea(const std::u16string& file, const std::u16string& section, int value);
  int ReadRegistMonitor(const std::u16string& file, const std::u16string& section) const;
  int ReadRegistPattern(const std::u16string& file, const std::u16string& section) const;
  int ReadRegistArea(const std::u16string& file, const std::u16string& section) const;
  bool WriteRegistURL(const std::u16string& file, const std::u16string& section, const std::u16string& url);
  std::u16string ReadRegistURL(const std::u16string& file, const std::u16string& section) const;
  bool WriteSpecifyURL(const std::u16string& file, const std::u16string& section, bool specify);
  // "SpecifyURL" as an integer, default 0.
  int ReadSpecifyURL(const std::u16string& file, const std::u16string& section) const;

  // An option of kOptionTable under its section and key: as an integer (GetPrivateProfileInt,
  // the default's integer when absent or empty), as a text (the default when absent).
  int ReadOptionNumber(const std::u16string& file, const OptionRow& option) const;
  std::u16string ReadOptionText(const std::u16string& file, const OptionRow& option) const;
  bool WriteOption(const std::u16string& file, const OptionRow& option, std::u16string_view text);

  // "MonitorId" of "Monitor" + N: the identity of the monitor the number had when last written;
  // empty when absent or not a well-formed identity.
  std::string ReadMonitorId(const std::u16string& file, int displayNumber) const;
  bool WriteMonitorId(const std::u16string& file, int displayNumber, const std::string& identity);
  // Every line of "Monitor" + N, and their replacement (the section goes when `lines` is empty).
  std::vector<std::u16string> ReadMonitorSection(const std::u16string& file, int displayNumber) const;
  bool WriteMonitorSection(const std::u16string& file, int displayNumber, const std::vector<std::u16string>& lines);
  // "MonitorProfile " + set: the pattern each monitor of that set of monitors had, as
  // identity=pattern lines; identities not well formed and values not numbers are left out.
  std::map<std::string, int> ReadMonitorProfile(const std::u16string& file, const std::string& monitorSet) const;
  bool WriteMonitorProfile(const std::u16string& file, const std::string& monitorSet,
                           const std::map<std::string, int>& patterns);
  // "MonitorProfiles" / "Current": the set of monitors the profiles were last left at; empty
  // when absent or damaged.
  std::string ReadCurrentMonitorSet(const std::u16string& file) const;
  bool WriteCurrentMonitorSet(const std::u16string& file, const std::string& monitorSet);

  bool DeleteMonitorSection(const std::u16string& file, int displayNumber);
  bool DeleteAppSection(const std::u16string& file, const std::u16string& section);
  // Removes "Pattern"+first and moves the later pattern sections down, up to end - 1. Here and in
  // the other renumberings a section moves with its lines as they were read, whatever they hold.
  bool RemovePatternSection(const std::u16string& file, int first, int end);
  // Puts the user pattern sections in a new order: "Pattern" + (8 + i) gets the lines that
  // "Pattern" + order[i] had; the sections after the last one are removed.
  bool ReorderPatternSections(const std::u16string& file, const std::vector<int>& order);
  // The display numbers of every "Monitor" + N section of the file, connected monitors or not.
  std::vector<int> StoredMonitorNumbers(const std::u16string& file) const;
  // Every section holding a registration: those that are neither monitor, pattern nor option
  // sections.
  std::vector<std::u16string> RegistrationSectionNames(const std::u16string& file) const;
  // Removes "IEXPLORE"+first of activeFile and moves the later browser sections down.
  bool RemoveBrowserSection(int first);
  // The same for several indexes at once, in one pass and one replacement of the file: the
  // sections that stay keep their order and are numbered without gaps.
  bool RemoveBrowserSections(std::vector<int> indexes);
  // Fills RegisteredAppNames and browserSectionCount from the section headers of activeFile.
  void ScanSections();

  // Readers of the older registrations in Setings.ini.
  std::u16string ReadLegacyApplicationNames(const std::u16string& file) const;
  std::u16string ReadLegacyUrl(const std::u16string& file, int index) const;
  // "Monitor" and "RectNumber" of an application section or of "URL:" + url; -1 when empty.
  int ReadLegacyMonitor(const std::u16string& file, const std::u16string& section) const;
  int ReadLegacyRectNumber(const std::u16string& file, const std::u16string& section) const;
  int ReadLegacySpecifyURL(const std::u16string& file, const std::u16string& section) const;

 private:
  friend class GroupedWrite;
  // Groups the writes until the matching EndGroupedWrite (see GroupedWrite).
  void BeginGroupedWrite();
  bool EndGroupedWrite();

  IniEngine& ini_;
  FileSystem& files_;
};

// Groups the store's writes while it lives: they go into each file as one replacement, and each
// file takes all of them or none (one refused write drops the group's changes to that file; see
// IniEngine). Groups nest; the outermost one writes. End() writes and tells whether every file
// holds every change of the group; a group that was not ended ends when it goes out of scope,
// for the callers that report nothing.
class GroupedWrite {
 public:
  explicit GroupedWrite(SettingsStore& store) : store_(store) { store_.BeginGroupedWrite(); }
  ~GroupedWrite() { End(); }
  GroupedWrite(const GroupedWrite&) = delete;
  GroupedWrite& operator=(const GroupedWrite&) = delete;

  bool End() {
    if (!ended_) {
      ended_ = true;
      written_ = store_.EndGroupedWrite();
    }
    return written_;
  }

 private:
  SettingsStore& store_;
  bool ended_ = false;
  bool written_ = false;
};

// Keeps the reads of a loading sequence on one parse of each file while it lives.
class CachedSettingsReads {
 public:
  explicit CachedSettingsReads(SettingsStore& store) : store_(store) { store_.BeginCachedReads(); }
  ~CachedSettingsReads() { store_.EndCachedReads(); }
  CachedSettingsReads(const CachedSettingsReads&) = delete;
  CachedSettingsReads& operator=(const CachedSettingsReads&) = delete;

 private:
  SettingsStore& store_;
};

// "Monitor" + N, "Pattern" + n, "IEXPLORE" + n, "URL:" + url, "MonitorProfile " + set.
std::u16string MonitorSectionName(int displayNumber);
std::u16string MonitorProfileSectionName(const std::string& monitorSet);
std::u16string PatternSectionName(int patternNumber);
std::u16string BrowserSectionName(int browserIndex);
std::u16string LegacyUrlSectionName(const std::u16string& url);

}  // namespace quadrelle

#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/code_page.h"
#include "platform/file_system.h"
#include "settings/ini_document.h"

namespace quadrelle {

// Reads and writes INI files the way the platform's private-profile functions do: section and
// key names matched without regard to ASCII case, the first match wins, values trimmed of blanks,
// files and sections created by the first write, every other line kept as it was.
//
// Files in UTF-16 (LE or BE) or UTF-8 with a byte-order mark are read as such, UTF-16LE without
// one as DetectIniEncoding tells it, others in the ANSI code page; a file is written back in its
// own encoding (UTF-16LE always with the mark), a new file as UTF-16LE with a byte-order mark. A
// file that may be UTF-16LE but cannot be told is never written. Every write replaces the whole file atomically; a failed write leaves the old file as it
// was and returns false. Writes to an empty path fail without touching anything, reads of it
// give the defaults.
//
// Every call reads the file again, so changes by other programs are always seen; a read of
// unchanged bytes reuses the document parsed last. Between BeginCachedReads and EndCachedReads
// (the loading sequences) each file is read and parsed once and every value is taken from that
// document, so that loading costs the size of the file, not that size times the number of values.
// While writes are grouped, each touched file is held in memory, its reads see the pending
// changes, and EndGroupedWrite writes it once. If another program changed the file in the
// meantime, the changes are applied again to its new content. A group is whole or nothing for
// each file: one refused write (a text the file cannot hold, a file that cannot be read) drops
// every change of that group to that file, which is then read from disk again and not written.
class IniEngine {
 public:
  // The lines of a section as the engine read them, to be carried to another section unchanged.
  // Only the engine makes them, so they always fit into the file they came from.
  class SectionLines {
   public:
    bool empty() const { return lines_.empty(); }

   private:
    friend class IniEngine;
    explicit SectionLines(std::vector<std::u16string> lines) : lines_(std::move(lines)) {}
    std::vector<std::u16string> lines_;
  };

  IniEngine(FileSystem& files, const AnsiCodePage& ansi);

  // GetPrivateProfileString: the value without one pair of surrounding quotes, or `fallback` when
  // the section or key is absent, cut to bufferSize - 1 UTF-16 units.
  std::u16string ReadString(const std::u16string& file, std::u16string_view section, std::u16string_view key,
                            std::u16string_view fallback, size_t bufferSize) const;
  // GetPrivateProfileInt: the value as the string reader gives it in its buffer of 30, read as a
  // 32-bit decimal integer (ProfileInteger), or `fallback` when the key is absent or empty.
  int ReadInt(const std::u16string& file, std::u16string_view section, std::u16string_view key,
              int fallback) const;
  // GetPrivateProfileSection: the lines of the first section of that name, comments and blank
  // lines left out, key lines as "key=value". Empty when absent.
  std::vector<std::u16string> ReadSection(const std::u16string& file, std::u16string_view section) const;
  // Every section header's name in file order.
  std::vector<std::u16string> SectionNames(const std::u16string& file) const;

  // WritePrivateProfileString: adds or replaces one key. Refuses (false) names and values that
  // would change the file's structure: line breaks, NULs, "=" in a key.
  bool WriteString(const std::u16string& file, std::u16string_view section, std::u16string_view key,
                   std::u16string_view value);
  // WritePrivateProfileString without a key: removes every section of that name. True when no
  // such section exists (nothing is written then).
  bool RemoveSection(const std::u16string& file, std::u16string_view section);
  // WritePrivateProfileSection: replaces the lines of the section by `lines`, creating it when
  // needed. Refuses lines with line breaks or NULs and lines that would read as a section header.
  bool WriteSection(const std::u16string& file, std::u16string_view section, const std::vector<std::u16string>& lines);
  // A section's lines for MoveSectionLines: those ReadSection gives, as they are (a line with a
  // NUL that a hand edit left included), so that moving sections never stops at a line.
  SectionLines ReadSectionForMove(const std::u16string& file, std::u16string_view section) const;
  // WriteSection with lines read by ReadSectionForMove.
  bool MoveSectionLines(const std::u16string& file, std::u16string_view section, const SectionLines& lines);

  // Groups the writes until the matching EndGroupedWrite (groups nest; the outermost one writes).
  // Writers inside a group return true once the change is held; EndGroupedWrite returns false
  // when some file could not be written or had a write refused.
  void BeginGroupedWrite();
  bool EndGroupedWrite();

  // Reads until the matching EndCachedReads take each file as first read in that span, with the
  // changes this engine made to it since (spans nest).
  void BeginCachedReads();
  void EndCachedReads();

 private:
  using Edit = std::function<bool(IniDocument&)>;  // returns whether the document changed
  struct LoadedFile {
    std::optional<std::string> bytes;  // nothing when the file did not exist
    IniDocument document;
  };
  struct PendingFile {
    LoadedFile loaded;
    std::vector<Edit> edits;
    bool refused = false;  // a write was refused: nothing of the group goes into this file
  };

  // The file as it is now; nothing when it exists but cannot be read or its encoding cannot be
  // told, so that a write never replaces a file whose content it does not know.
  std::optional<LoadedFile> Load(const std::u16string& file) const;
  struct ParsedFile {
    std::u16string path;
    std::string bytes;
    IniDocument document;
  };

  // The document of these bytes of that file, parsed again only when they differ from last time.
  const IniDocument& Parsed(const std::u16string& file, std::string bytes) const;
  // Runs `read` on the pending document, the file's document, or an empty one.
  template <typename Result, typename Read>
  Result Query(const std::u16string& file, Read read) const;
  bool Apply(const std::u16string& file, Edit edit);
  // A refused write: false, and inside a group the end of every change the group holds for `file`.
  bool Refuse(const std::u16string& file);

  FileSystem& files_;
  const AnsiCodePage& ansi_;
  // The document a cached-reads span keeps for a file, after a write of it.
  void RememberWritten(const std::u16string& file, const IniDocument& document);

  int groupDepth_ = 0;
  std::map<std::u16string, PendingFile> pending_;
  int cachedReadsDepth_ = 0;
  mutable std::map<std::u16string, IniDocument> cached_;
  mutable std::optional<ParsedFile> lastParsed_;
};

}  // namespace quadrelle

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/code_page.h"
#include "settings/ini_encoding.h"

namespace quadrelle {

enum class IniLineEnding : unsigned char { None, CrLf, Lf, Cr };

// One INI file in memory. Every line is kept exactly as read (with its own line ending and, in
// 8-bit files, its original bytes), so that writing the file back changes only the edited lines.
// Lines before the first section header belong to no section and are never matched.
class IniDocument {
 public:
  // An empty document; written as a new file, it becomes UTF-16LE with a byte-order mark.
  IniDocument() = default;
  // Any bytes at all give a document: unknown lines are kept and never matched.
  static IniDocument Parse(std::string_view bytes, const AnsiCodePage& ansi);
  // The file in its own encoding. When the ANSI code page cannot represent an edited line, the
  // whole file is written as UTF-16LE with a byte-order mark instead, so that no text is lost.
  std::string Serialize(const AnsiCodePage& ansi) const;
  IniEncoding Encoding() const { return encoding_; }

  // The value of the first key of that name in the first section of that name (names compared
  // without regard to ASCII case, surrounding blanks ignored); a view into the document.
  std::optional<std::u16string_view> FindValue(std::u16string_view section, std::u16string_view key) const;
  // The lines of the first section of that name, without comments and blank lines; key lines in
  // the form "key=value".
  std::vector<std::u16string> SectionLines(std::u16string_view section) const;
  // The names of all section headers in file order, repeated ones included.
  std::vector<std::u16string> SectionNames() const;

  // Edits. Each returns whether the document changed; the caller has checked the texts with the
  // IsWritable... functions of ini_line.h.
  // Replaces the first such key of the first such section, or adds it after the section's last
  // line, or adds the section at the end of the file.
  bool SetValue(std::u16string_view section, std::u16string_view key, std::u16string_view value);
  // Removes every section of that name, each with all its lines.
  bool RemoveSection(std::u16string_view section);
  // Replaces the lines of the first section of that name by `lines` (adding the section at the
  // end of the file when there is none); comments and blank lines after its last line stay.
  bool ReplaceSection(std::u16string_view section, const std::vector<std::u16string>& lines);

 private:
  struct Line {
    std::u16string text;
    IniLineEnding ending = IniLineEnding::None;
    std::optional<std::string> originalBytes;  // 8-bit files: the bytes read, until edited
  };
  struct SectionSpan {
    size_t header;  // index of the header line
    size_t end;     // index of the next header, or the line count
  };

  std::optional<SectionSpan> FindSection(std::u16string_view name, size_t from) const;
  // Index after the last key line (or other visible line) of the section, at least header + 1.
  size_t EndOfContent(const SectionSpan& section) const;
  void InsertLines(size_t at, const std::vector<std::u16string>& texts);
  std::optional<std::string> SerializeAs(IniEncoding target, const AnsiCodePage& ansi) const;

  std::vector<Line> lines_;
  IniEncoding encoding_ = IniEncoding::Utf16LE;
  IniLineEnding newLineEnding_ = IniLineEnding::CrLf;  // the file's first line ending
};

}  // namespace quadrelle

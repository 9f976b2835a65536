#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/code_page.h"
#include "settings/ini_encoding.h"

namespace quadrelle {

enum class IniLineEnding : unsigned char { None, CrLf, Lf, Cr };

// One INI file in memory. Every line is kept exactly as read (with its own line ending and, in
// 8-bit files, its original bytes), so that writing the file back changes only the edited lines.
// Lines before the first section header belong to no section and are never matched.
//
// The lines are held section by section with an index of the section names, so that a look-up or
// an edit costs the size of its own section, not of the file: loading or saving thousands of
// sections stays linear in the size of the file.
class IniDocument {
 public:
  // An empty document; written as a new file, it becomes UTF-16LE with a byte-order mark.
  IniDocument();
  // Any bytes at all give a document: unknown lines are kept and never matched.
  static IniDocument Parse(std::string_view bytes, const AnsiCodePage& ansi);
  // The file in its own encoding. When the ANSI code page cannot represent an edited line, the
  // whole file is written as UTF-16LE with a byte-order mark instead, so that no text is lost.
  std::string Serialize(const AnsiCodePage& ansi) const;
  IniEncoding Encoding() const { return encoding_; }
  // False for a file whose encoding could not be told (DetectedEncoding::uncertain): it is read,
  // never written.
  bool Writable() const { return !uncertainEncoding_; }

  // The value of the first key of that name in the first section of that name (names compared
  // without regard to ASCII case, surrounding blanks ignored), as it stands in the file; a view
  // into the document, valid until the next edit.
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
  // A header line and the lines up to the next header. The first block of a document has no
  // header: the lines before the first section.
  struct Block {
    std::optional<Line> header;
    std::vector<Line> body;
    bool removed = false;
  };

  // The first live block of that (trimmed) name, or null.
  const Block* FindBlock(std::u16string_view trimmedName) const;
  Block* FindBlock(std::u16string_view trimmedName);
  // Index in `body` after its last key line (or other visible line).
  static size_t EndOfContent(const std::vector<Line>& body);
  // Lines inserted into `body` at `at`; the line before them gets an ending if it had none.
  void InsertLines(Block& block, size_t at, const std::vector<std::u16string>& texts);
  void AppendBlock(std::u16string_view trimmedName, const std::vector<std::u16string>& bodyTexts);
  // The last line of the file, or null when it has none.
  Line* LastLine();
  void IndexBlock(size_t position);
  // Drops removed blocks once they are many, so that scans of the block list stay short.
  void CompactIfWorthwhile();
  std::optional<std::string> SerializeAs(IniEncoding target, const AnsiCodePage& ansi) const;

  std::vector<Block> blocks_;
  // ASCII-upper-cased trimmed section name -> positions of its live blocks in file order.
  std::unordered_map<std::u16string, std::vector<size_t>> index_;
  size_t removedBlocks_ = 0;
  IniEncoding encoding_ = IniEncoding::Utf16LE;
  bool uncertainEncoding_ = false;
  IniLineEnding newLineEnding_ = IniLineEnding::CrLf;  // the file's first line ending
};

}  // namespace quadrelle

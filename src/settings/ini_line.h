#pragma once

#include <string_view>

namespace quadrelle {

// How the INI reader sees one line of a file (the line without its ending).
enum class IniLineKind {
  Blank,          // nothing but spaces and tabs
  Comment,        // first visible character ';'
  SectionHeader,  // '[' name ']' ...; a '[' without a ']' is no header
  KeyValue,       // key '=' value
  Other,          // anything else: kept in the file, never matched
};

struct IniLineParts {
  IniLineKind kind = IniLineKind::Other;
  std::u16string_view name;   // the section name or the key, without surrounding blanks
  std::u16string_view value;  // the value of a key line, without surrounding blanks
};

// Blanks are the spaces and tabs around names and values.
std::u16string_view TrimIniBlanks(std::u16string_view text);
// The parts are views into `line`.
IniLineParts ClassifyIniLine(std::u16string_view line);

// What a writer accepts: texts that cannot change the structure of the file (no line breaks, no
// NULs, no name that would read back as something else).
bool IsWritableSectionName(std::u16string_view name);
bool IsWritableKey(std::u16string_view key);
bool IsWritableValue(std::u16string_view value);
// A line of a section block written as a whole: anything but a section header.
bool IsWritableSectionLine(std::u16string_view line);

}  // namespace quadrelle

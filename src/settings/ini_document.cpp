#include "settings/ini_document.h"

#include <algorithm>
#include <iterator>

#include "platform/text.h"
#include "settings/ini_line.h"

namespace quadrelle {
namespace {

// Calls sink(line, ending) for every line; a line ends at "\r\n", "\n" or a lone "\r".
template <typename Char, typename Sink>
void SplitLines(std::basic_string_view<Char> text, Sink sink) {
  size_t start = 0;
  while (start < text.size()) {
    size_t stop = start;
    while (stop < text.size() && text[stop] != Char('\r') && text[stop] != Char('\n')) ++stop;
    if (stop == text.size()) {
      sink(text.substr(start), IniLineEnding::None);
      return;
    }
    IniLineEnding ending = IniLineEnding::Lf;
    size_t next = stop + 1;
    if (text[stop] == Char('\r')) {
      const bool pair = next < text.size() && text[next] == Char('\n');
      ending = pair ? IniLineEnding::CrLf : IniLineEnding::Cr;
      if (pair) ++next;
    }
    sink(text.substr(start, stop - start), ending);
    start = next;
  }
}

std::u16string_view EndingText(IniLineEnding ending) {
  switch (ending) {
    case IniLineEnding::CrLf:
      return u"\r\n";
    case IniLineEnding::Lf:
      return u"\n";
    case IniLineEnding::Cr:
      return u"\r";
    case IniLineEnding::None:
      break;
  }
  return {};
}

bool IsHeaderNamed(std::u16string_view line, std::u16string_view trimmedName) {
  const IniLineParts parts = ClassifyIniLine(line);
  return parts.kind == IniLineKind::SectionHeader && EqualsIgnoringAsciiCase(parts.name, trimmedName);
}

std::u16string HeaderLine(std::u16string_view trimmedName) {
  std::u16string line(u"[");
  line.append(trimmedName);
  line.push_back(u']');
  return line;
}

std::u16string KeyLine(std::u16string_view key, std::u16string_view value) {
  std::u16string line(key);
  line.push_back(u'=');
  line.append(value);
  return line;
}

}  // namespace

IniDocument IniDocument::Parse(std::string_view bytes, const AnsiCodePage& ansi) {
  IniDocument document;
  const DetectedEncoding detected = DetectIniEncoding(bytes);
  document.encoding_ = detected.encoding;
  const std::string_view body = bytes.substr(detected.markLength);
  if (detected.encoding == IniEncoding::Utf16LE || detected.encoding == IniEncoding::Utf16BE) {
    const std::u16string text = DecodeUtf16(body, detected.encoding == IniEncoding::Utf16BE);
    SplitLines(std::u16string_view(text), [&](std::u16string_view line, IniLineEnding ending) {
      document.lines_.push_back(Line{std::u16string(line), ending, std::nullopt});
    });
  } else {
    // Line breaks are the same bytes in UTF-8 and in every ANSI code page (no trail byte of a
    // double-byte code page is below 0x40), so the bytes are split first and decoded per line.
    const bool utf8 = detected.encoding == IniEncoding::Utf8;
    SplitLines(body, [&](std::string_view line, IniLineEnding ending) {
      document.lines_.push_back(
          Line{utf8 ? Utf8ToUtf16(line) : ansi.Decode(line), ending, std::string(line)});
    });
  }
  const auto firstEnding = std::find_if(document.lines_.begin(), document.lines_.end(),
                                        [](const Line& line) { return line.ending != IniLineEnding::None; });
  if (firstEnding != document.lines_.end()) document.newLineEnding_ = firstEnding->ending;
  return document;
}

std::string IniDocument::Serialize(const AnsiCodePage& ansi) const {
  if (std::optional<std::string> bytes = SerializeAs(encoding_, ansi)) return *std::move(bytes);
  return SerializeAs(IniEncoding::Utf16LE, ansi).value_or(std::string());
}

std::optional<std::string> IniDocument::SerializeAs(IniEncoding target, const AnsiCodePage& ansi) const {
  std::string out(ByteOrderMark(target));
  const bool wide = target == IniEncoding::Utf16LE || target == IniEncoding::Utf16BE;
  const bool bigEndian = target == IniEncoding::Utf16BE;
  const bool keepOriginalBytes = target == encoding_ && !wide;
  for (const Line& line : lines_) {
    const std::u16string_view ending = EndingText(line.ending);
    if (wide) {
      AppendUtf16Bytes(out, line.text, bigEndian);
      AppendUtf16Bytes(out, ending, bigEndian);
      continue;
    }
    if (keepOriginalBytes && line.originalBytes) {
      out += *line.originalBytes;
    } else if (target == IniEncoding::Utf8) {
      out += Utf16ToUtf8(line.text);
    } else {
      std::optional<std::string> encoded = ansi.Encode(line.text);
      if (!encoded) return std::nullopt;
      out += *encoded;
    }
    for (char16_t c : ending) out.push_back(static_cast<char>(c));
  }
  return out;
}

std::optional<IniDocument::SectionSpan> IniDocument::FindSection(std::u16string_view name, size_t from) const {
  const std::u16string_view trimmed = TrimIniBlanks(name);
  for (size_t i = from; i < lines_.size(); ++i) {
    if (!IsHeaderNamed(lines_[i].text, trimmed)) continue;
    size_t end = i + 1;
    while (end < lines_.size() && ClassifyIniLine(lines_[end].text).kind != IniLineKind::SectionHeader) ++end;
    return SectionSpan{i, end};
  }
  return std::nullopt;
}

size_t IniDocument::EndOfContent(const SectionSpan& section) const {
  size_t end = section.end;
  while (end > section.header + 1) {
    const IniLineKind kind = ClassifyIniLine(lines_[end - 1].text).kind;
    if (kind != IniLineKind::Blank && kind != IniLineKind::Comment) break;
    --end;
  }
  return end;
}

void IniDocument::InsertLines(size_t at, const std::vector<std::u16string>& texts) {
  if (texts.empty()) return;
  // Only the last line of a file can lack an ending; it gets one when lines follow it now.
  if (at > 0 && lines_[at - 1].ending == IniLineEnding::None) lines_[at - 1].ending = newLineEnding_;
  std::vector<Line> inserted;
  inserted.reserve(texts.size());
  for (const std::u16string& text : texts) inserted.push_back(Line{text, newLineEnding_, std::nullopt});
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), std::make_move_iterator(inserted.begin()),
                std::make_move_iterator(inserted.end()));
}

std::optional<std::u16string_view> IniDocument::FindValue(std::u16string_view section,
                                                          std::u16string_view key) const {
  const std::optional<SectionSpan> span = FindSection(section, 0);
  if (!span) return std::nullopt;
  const std::u16string_view trimmedKey = TrimIniBlanks(key);
  for (size_t i = span->header + 1; i < span->end; ++i) {
    const IniLineParts parts = ClassifyIniLine(lines_[i].text);
    if (parts.kind == IniLineKind::KeyValue && EqualsIgnoringAsciiCase(parts.name, trimmedKey)) return parts.value;
  }
  return std::nullopt;
}

std::vector<std::u16string> IniDocument::SectionLines(std::u16string_view section) const {
  std::vector<std::u16string> result;
  const std::optional<SectionSpan> span = FindSection(section, 0);
  if (!span) return result;
  for (size_t i = span->header + 1; i < span->end; ++i) {
    const IniLineParts parts = ClassifyIniLine(lines_[i].text);
    if (parts.kind == IniLineKind::KeyValue) {
      result.push_back(KeyLine(parts.name, parts.value));
    } else if (parts.kind == IniLineKind::Other) {
      result.emplace_back(TrimIniBlanks(lines_[i].text));
    }
  }
  return result;
}

std::vector<std::u16string> IniDocument::SectionNames() const {
  std::vector<std::u16string> names;
  for (const Line& line : lines_) {
    const IniLineParts parts = ClassifyIniLine(line.text);
    if (parts.kind == IniLineKind::SectionHeader) names.emplace_back(parts.name);
  }
  return names;
}

bool IniDocument::SetValue(std::u16string_view section, std::u16string_view key, std::u16string_view value) {
  const std::u16string_view trimmedKey = TrimIniBlanks(key);
  const std::optional<SectionSpan> span = FindSection(section, 0);
  if (!span) {
    InsertLines(lines_.size(), {HeaderLine(TrimIniBlanks(section)), KeyLine(trimmedKey, value)});
    return true;
  }
  for (size_t i = span->header + 1; i < span->end; ++i) {
    Line& line = lines_[i];
    const IniLineParts parts = ClassifyIniLine(line.text);
    if (parts.kind != IniLineKind::KeyValue || !EqualsIgnoringAsciiCase(parts.name, trimmedKey)) continue;
    // The key keeps its spelling in the file.
    std::u16string replaced = KeyLine(parts.name, value);
    if (replaced == line.text) return false;
    line.text = std::move(replaced);
    line.originalBytes.reset();
    return true;
  }
  InsertLines(EndOfContent(*span), {KeyLine(trimmedKey, value)});
  return true;
}

bool IniDocument::RemoveSection(std::u16string_view section) {
  // One pass, so that a file of countless repeated headers costs no more than reading it.
  const std::u16string_view trimmed = TrimIniBlanks(section);
  std::vector<Line> kept;
  bool removing = false;
  for (Line& line : lines_) {
    const IniLineParts parts = ClassifyIniLine(line.text);
    if (parts.kind == IniLineKind::SectionHeader) removing = EqualsIgnoringAsciiCase(parts.name, trimmed);
    if (!removing) kept.push_back(std::move(line));
  }
  const bool changed = kept.size() != lines_.size();
  lines_ = std::move(kept);
  return changed;
}

bool IniDocument::ReplaceSection(std::u16string_view section, const std::vector<std::u16string>& lines) {
  const std::optional<SectionSpan> span = FindSection(section, 0);
  if (!span) {
    std::vector<std::u16string> texts{HeaderLine(TrimIniBlanks(section))};
    texts.insert(texts.end(), lines.begin(), lines.end());
    InsertLines(lines_.size(), texts);
    return true;
  }
  const size_t bodyBegin = span->header + 1;
  const size_t bodyEnd = EndOfContent(*span);
  const bool unchanged = bodyEnd - bodyBegin == lines.size() &&
                         std::equal(lines.begin(), lines.end(), lines_.begin() + static_cast<std::ptrdiff_t>(bodyBegin),
                                    [](const std::u16string& text, const Line& line) { return text == line.text; });
  if (unchanged) return false;
  lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(bodyBegin),
               lines_.begin() + static_cast<std::ptrdiff_t>(bodyEnd));
  InsertLines(bodyBegin, lines);
  return true;
}

}  // namespace quadrelle

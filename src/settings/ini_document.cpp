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

// The section index compares names without regard to ASCII case.
std::u16string IndexKey(std::u16string_view trimmedName) { return ToAsciiUpper(trimmedName); }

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


IniDocument::IniDocument() : blocks_(1) {}

IniDocument IniDocument::Parse(std::string_view bytes, const AnsiCodePage& ansi) {
  IniDocument document;
  const DetectedEncoding detected = DetectIniEncoding(bytes);
  document.encoding_ = detected.encoding;
  document.uncertainEncoding_ = detected.uncertain;
  bool endingSeen = false;
  const auto addLine = [&document, &endingSeen](Line line) {
    if (!endingSeen && line.ending != IniLineEnding::None) {
      document.newLineEnding_ = line.ending;
      endingSeen = true;
    }
    if (ClassifyIniLine(line.text).kind == IniLineKind::SectionHeader) {
      document.blocks_.push_back(Block{std::move(line), {}, false});
    } else {
      document.blocks_.back().body.push_back(std::move(line));
    }
  };
  const std::string_view body = bytes.substr(detected.markLength);
  if (detected.encoding == IniEncoding::Utf16LE || detected.encoding == IniEncoding::Utf16BE) {
    const std::u16string text = DecodeUtf16(body, detected.encoding == IniEncoding::Utf16BE);
    SplitLines(std::u16string_view(text), [&](std::u16string_view line, IniLineEnding ending) {
      addLine(Line{std::u16string(line), ending, std::nullopt});
    });
  } else {
    // Line breaks are the same bytes in UTF-8 and in every ANSI code page (no trail byte of a
    // double-byte code page is below 0x40), so the bytes are split first and decoded per line.
    const bool utf8 = detected.encoding == IniEncoding::Utf8;
    SplitLines(body, [&](std::string_view line, IniLineEnding ending) {
      addLine(Line{utf8 ? Utf8ToUtf16(line) : ansi.Decode(line), ending, std::string(line)});
    });
  }
  for (size_t position = 1; position < document.blocks_.size(); ++position) document.IndexBlock(position);
  return document;
}

void IniDocument::IndexBlock(size_t position) {
  const IniLineParts parts = ClassifyIniLine(blocks_[position].header->text);
  index_[IndexKey(parts.name)].push_back(position);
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
  const auto append = [&](const Line& line) {
    const std::u16string_view ending = EndingText(line.ending);
    if (wide) {
      AppendUtf16Bytes(out, line.text, bigEndian);
      AppendUtf16Bytes(out, ending, bigEndian);
      return true;
    }
    if (keepOriginalBytes && line.originalBytes) {
      out += *line.originalBytes;
    } else if (target == IniEncoding::Utf8) {
      out += Utf16ToUtf8(line.text);
    } else {
      std::optional<std::string> encoded = ansi.Encode(line.text);
      if (!encoded) return false;
      out += *encoded;
    }
    for (char16_t c : ending) out.push_back(static_cast<char>(c));
    return true;
  };
  for (const Block& block : blocks_) {
    if (block.removed) continue;
    if (block.header && !append(*block.header)) return std::nullopt;
    for (const Line& line : block.body) {
      if (!append(line)) return std::nullopt;
    }
  }
  return out;
}

const IniDocument::Block* IniDocument::FindBlock(std::u16string_view trimmedName) const {
  const auto found = index_.find(IndexKey(trimmedName));
  return found == index_.end() ? nullptr : &blocks_[found->second.front()];
}

IniDocument::Block* IniDocument::FindBlock(std::u16string_view trimmedName) {
  const auto found = index_.find(IndexKey(trimmedName));
  return found == index_.end() ? nullptr : &blocks_[found->second.front()];
}

size_t IniDocument::EndOfContent(const std::vector<Line>& body) {
  size_t end = body.size();
  while (end > 0) {
    const IniLineKind kind = ClassifyIniLine(body[end - 1].text).kind;
    if (kind != IniLineKind::Blank && kind != IniLineKind::Comment) break;
    --end;
  }
  return end;
}

IniDocument::Line* IniDocument::LastLine() {
  for (auto block = blocks_.rbegin(); block != blocks_.rend(); ++block) {
    if (block->removed) continue;
    if (!block->body.empty()) return &block->body.back();
    if (block->header) return &*block->header;
  }
  return nullptr;
}

void IniDocument::InsertLines(Block& block, size_t at, const std::vector<std::u16string>& texts) {
  if (texts.empty()) return;
  // Only the last line of a file can lack an ending; it gets one when lines follow it now.
  Line& previous = at > 0 ? block.body[at - 1] : *block.header;
  if (previous.ending == IniLineEnding::None) previous.ending = newLineEnding_;
  std::vector<Line> inserted;
  inserted.reserve(texts.size());
  for (const std::u16string& text : texts) inserted.push_back(Line{text, newLineEnding_, std::nullopt});
  block.body.insert(block.body.begin() + static_cast<std::ptrdiff_t>(at), std::make_move_iterator(inserted.begin()),
                    std::make_move_iterator(inserted.end()));
}

void IniDocument::AppendBlock(std::u16string_view trimmedName, const std::vector<std::u16string>& bodyTexts) {
  if (Line* last = LastLine(); last != nullptr && last->ending == IniLineEnding::None) last->ending = newLineEnding_;
  Block block{Line{HeaderLine(trimmedName), newLineEnding_, std::nullopt}, {}, false};
  block.body.reserve(bodyTexts.size());
  for (const std::u16string& text : bodyTexts) block.body.push_back(Line{text, newLineEnding_, std::nullopt});
  blocks_.push_back(std::move(block));
  IndexBlock(blocks_.size() - 1);
}

void IniDocument::CompactIfWorthwhile() {
  if (removedBlocks_ < 64 || removedBlocks_ * 2 < blocks_.size()) return;
  blocks_.erase(std::remove_if(blocks_.begin() + 1, blocks_.end(), [](const Block& block) { return block.removed; }),
                blocks_.end());
  removedBlocks_ = 0;
  index_.clear();
  for (size_t position = 1; position < blocks_.size(); ++position) IndexBlock(position);
}

std::optional<std::u16string_view> IniDocument::FindValue(std::u16string_view section,
                                                          std::u16string_view key) const {
  const Block* block = FindBlock(TrimIniBlanks(section));
  if (block == nullptr) return std::nullopt;
  const std::u16string_view trimmedKey = TrimIniBlanks(key);
  for (const Line& line : block->body) {
    const IniLineParts parts = ClassifyIniLine(line.text);
    if (parts.kind == IniLineKind::KeyValue && EqualsIgnoringAsciiCase(parts.name, trimmedKey)) return parts.value;
  }
  return std::nullopt;
}

std::vector<std::u16string> IniDocument::SectionLines(std::u16string_view section) const {
  std::vector<std::u16string> result;
  const Block* block = FindBlock(TrimIniBlanks(section));
  if (block == nullptr) return result;
  for (const Line& line : block->body) {
    const IniLineParts parts = ClassifyIniLine(line.text);
    if (parts.kind == IniLineKind::KeyValue) {
      result.push_back(KeyLine(parts.name, parts.value));
    } else if (parts.kind == IniLineKind::Other) {
      result.emplace_back(TrimIniBlanks(line.text));
    }
  }
  return result;
}

std::vector<std::u16string> IniDocument::SectionNames() const {
  std::vector<std::u16string> names;
  for (const Block& block : blocks_) {
    if (block.removed || !block.header) continue;
    names.emplace_back(ClassifyIniLine(block.header->text).name);
  }
  return names;
}

bool IniDocument::SetValue(std::u16string_view section, std::u16string_view key, std::u16string_view value) {
  const std::u16string_view trimmedKey = TrimIniBlanks(key);
  const std::u16string_view trimmedSection = TrimIniBlanks(section);
  Block* block = FindBlock(trimmedSection);
  if (block == nullptr) {
    AppendBlock(trimmedSection, {KeyLine(trimmedKey, value)});
    return true;
  }
  for (Line& line : block->body) {
    const IniLineParts parts = ClassifyIniLine(line.text);
    if (parts.kind != IniLineKind::KeyValue || !EqualsIgnoringAsciiCase(parts.name, trimmedKey)) continue;
    // The key keeps its spelling in the file.
    std::u16string replaced = KeyLine(parts.name, value);
    if (replaced == line.text) return false;
    line.text = std::move(replaced);
    line.originalBytes.reset();
    return true;
  }
  InsertLines(*block, EndOfContent(block->body), {KeyLine(trimmedKey, value)});
  return true;
}

bool IniDocument::RemoveSection(std::u16string_view section) {
  const auto found = index_.find(IndexKey(TrimIniBlanks(section)));
  if (found == index_.end()) return false;
  for (const size_t position : found->second) {
    Block& block = blocks_[position];
    block.removed = true;
    block.header.reset();
    block.body = {};
    ++removedBlocks_;
  }
  index_.erase(found);
  CompactIfWorthwhile();
  return true;
}

bool IniDocument::ReplaceSection(std::u16string_view section, const std::vector<std::u16string>& lines) {
  const std::u16string_view trimmedSection = TrimIniBlanks(section);
  Block* block = FindBlock(trimmedSection);
  if (block == nullptr) {
    AppendBlock(trimmedSection, lines);
    return true;
  }
  const size_t bodyEnd = EndOfContent(block->body);
  const bool unchanged = bodyEnd == lines.size() &&
                         std::equal(lines.begin(), lines.end(), block->body.begin(),
                                    [](const std::u16string& text, const Line& line) { return text == line.text; });
  if (unchanged) return false;
  block->body.erase(block->body.begin(), block->body.begin() + static_cast<std::ptrdiff_t>(bodyEnd));
  InsertLines(*block, 0, lines);
  return true;
}

}  // namespace quadrelle

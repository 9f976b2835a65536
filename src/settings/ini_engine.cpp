#include "settings/ini_engine.h"

#include <utility>

#include "settings/ini_integer.h"
#include "settings/ini_line.h"

namespace quadrelle {

IniEngine::IniEngine(FileSystem& files, const AnsiCodePage& ansi) : files_(files), ansi_(ansi) {}

std::optional<IniEngine::LoadedFile> IniEngine::Load(const std::u16string& file) const {
  std::optional<std::string> bytes = files_.ReadAll(file);
  if (!bytes) {
    if (files_.Exists(file)) return std::nullopt;
    return LoadedFile{};
  }
  IniDocument document = IniDocument::Parse(*bytes, ansi_);
  if (!document.Writable()) return std::nullopt;
  return LoadedFile{std::move(bytes), std::move(document)};
}

const IniDocument& IniEngine::Parsed(const std::u16string& file, std::string bytes) const {
  if (!lastParsed_ || lastParsed_->path != file || lastParsed_->bytes != bytes) {
    IniDocument document = IniDocument::Parse(bytes, ansi_);
    lastParsed_ = ParsedFile{file, std::move(bytes), std::move(document)};
  }
  return lastParsed_->document;
}

template <typename Result, typename Read>
Result IniEngine::Query(const std::u16string& file, Read read) const {
  if (file.empty()) return read(IniDocument());
  if (const auto pending = pending_.find(file); pending != pending_.end() && !pending->second.refused) {
    return read(pending->second.loaded.document);
  }
  if (cachedReadsDepth_ > 0) {
    auto cached = cached_.find(file);
    if (cached == cached_.end()) {
      std::optional<std::string> bytes = files_.ReadAll(file);
      IniDocument document = bytes ? IniDocument::Parse(*bytes, ansi_) : IniDocument();
      cached = cached_.emplace(file, std::move(document)).first;
    }
    return read(cached->second);
  }
  std::optional<std::string> bytes = files_.ReadAll(file);
  if (!bytes) return read(IniDocument());
  return read(Parsed(file, *std::move(bytes)));
}

void IniEngine::BeginCachedReads() { ++cachedReadsDepth_; }

void IniEngine::EndCachedReads() {
  if (cachedReadsDepth_ > 0 && --cachedReadsDepth_ == 0) cached_.clear();
}

void IniEngine::RememberWritten(const std::u16string& file, const IniDocument& document) {
  if (cachedReadsDepth_ > 0) cached_.insert_or_assign(file, document);
}

std::u16string IniEngine::ReadString(const std::u16string& file, std::u16string_view section,
                                     std::u16string_view key, std::u16string_view fallback,
                                     size_t bufferSize) const {
  if (bufferSize == 0) return std::u16string();
  return Query<std::u16string>(file, [&](const IniDocument& document) {
    const std::optional<std::u16string_view> value = document.FindValue(section, key);
    return value ? ProfileStringValue(*value, bufferSize) : std::u16string(fallback.substr(0, bufferSize - 1));
  });
}

int IniEngine::ReadInt(const std::u16string& file, std::u16string_view section, std::u16string_view key,
                       int fallback) const {
  // The platform reads the value as a string into a buffer of 30 characters first.
  constexpr size_t kIntegerBuffer = 30;
  const std::u16string text = ReadString(file, section, key, u"", kIntegerBuffer);
  return text.empty() ? fallback : ProfileInteger(text);
}

std::vector<std::u16string> IniEngine::ReadSection(const std::u16string& file, std::u16string_view section) const {
  return Query<std::vector<std::u16string>>(
      file, [&](const IniDocument& document) { return document.SectionLines(section); });
}

std::vector<std::u16string> IniEngine::SectionNames(const std::u16string& file) const {
  return Query<std::vector<std::u16string>>(file, [](const IniDocument& document) { return document.SectionNames(); });
}

bool IniEngine::WriteString(const std::u16string& file, std::u16string_view section, std::u16string_view key,
                            std::u16string_view value) {
  if (!IsWritableSectionName(section) || !IsWritableKey(key) || !IsWritableValue(value)) return Refuse(file);
  return Apply(file, [section = std::u16string(section), key = std::u16string(key),
                      value = std::u16string(value)](IniDocument& document) {
    return document.SetValue(section, key, value);
  });
}

bool IniEngine::RemoveSection(const std::u16string& file, std::u16string_view section) {
  if (!IsWritableSectionName(section)) return Refuse(file);
  return Apply(file, [section = std::u16string(section)](IniDocument& document) {
    return document.RemoveSection(section);
  });
}

bool IniEngine::WriteSection(const std::u16string& file, std::u16string_view section,
                             const std::vector<std::u16string>& lines) {
  if (!IsWritableSectionName(section)) return Refuse(file);
  for (const std::u16string& line : lines) {
    if (!IsWritableSectionLine(line)) return Refuse(file);
  }
  return Apply(file, [section = std::u16string(section), lines](IniDocument& document) {
    return document.ReplaceSection(section, lines);
  });
}

IniEngine::SectionLines IniEngine::ReadSectionForMove(const std::u16string& file, std::u16string_view section) const {
  return SectionLines(ReadSection(file, section));
}

bool IniEngine::MoveSectionLines(const std::u16string& file, std::u16string_view section, const SectionLines& lines) {
  if (!IsWritableSectionName(section)) return Refuse(file);
  return Apply(file, [section = std::u16string(section), lines = lines.lines_](IniDocument& document) {
    return document.ReplaceSection(section, lines);
  });
}

bool IniEngine::Refuse(const std::u16string& file) {
  if (groupDepth_ > 0 && !file.empty()) pending_[file].refused = true;
  return false;
}

bool IniEngine::Apply(const std::u16string& file, Edit edit) {
  if (file.empty()) return false;
  if (groupDepth_ > 0) {
    auto pending = pending_.find(file);
    if (pending == pending_.end()) {
      std::optional<LoadedFile> loaded = Load(file);
      if (!loaded) return Refuse(file);
      pending = pending_.emplace(file, PendingFile{*std::move(loaded), {}, false}).first;
    }
    if (pending->second.refused) return false;
    if (edit(pending->second.loaded.document)) pending->second.edits.push_back(std::move(edit));
    return true;
  }
  std::optional<LoadedFile> loaded = Load(file);
  if (!loaded) return false;
  if (!edit(loaded->document)) return true;  // the file already says so
  if (!files_.ReplaceAtomically(file, loaded->document.Serialize(ansi_))) return false;
  RememberWritten(file, loaded->document);
  return true;
}

void IniEngine::BeginGroupedWrite() { ++groupDepth_; }

bool IniEngine::EndGroupedWrite() {
  if (groupDepth_ == 0 || --groupDepth_ > 0) return true;
  std::map<std::u16string, PendingFile> pending = std::exchange(pending_, {});
  bool ok = true;
  for (auto& [file, held] : pending) {
    if (held.refused) {
      ok = false;
      continue;
    }
    if (held.edits.empty()) continue;
    std::optional<LoadedFile> current = Load(file);
    if (!current) {
      ok = false;
      continue;
    }
    const IniDocument* document = &held.loaded.document;
    if (current->bytes != held.loaded.bytes) {
      // Someone else wrote the file since it was read: keep their change and repeat ours on it.
      for (const Edit& edit : held.edits) edit(current->document);
      document = &current->document;
    }
    if (files_.ReplaceAtomically(file, document->Serialize(ansi_))) {
      RememberWritten(file, *document);
    } else {
      ok = false;
      cached_.erase(file);  // the file holds what it held before the group
    }
  }
  return ok;
}

}  // namespace quadrelle

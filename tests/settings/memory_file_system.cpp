#include "memory_file_system.h"

namespace quadrelle::testing {

bool MemoryFileSystem::Exists(const std::u16string& path) const {
  ++calls;
  return files.count(path) != 0;
}

bool MemoryFileSystem::Delete(const std::u16string& path) {
  ++calls;
  return files.erase(path) != 0;
}

std::optional<std::string> MemoryFileSystem::ReadAll(const std::u16string& path) const {
  ++calls;
  const auto file = files.find(path);
  if (file == files.end() || unreadable.count(path) != 0) return std::nullopt;
  return file->second;
}

bool MemoryFileSystem::ReplaceAtomically(const std::u16string& path, std::string_view bytes) {
  ++calls;
  if (failingReplacements.count(path) != 0) return false;
  files[path] = std::string(bytes);
  replaced.push_back(path);
  return true;
}

bool MemoryFileSystem::CreateFolder(const std::u16string& path) {
  ++calls;
  createdFolders.push_back(path);
  return true;
}

int MemoryFileSystem::RecoverInterruptedReplacements(const std::u16string& path) {
  ++calls;
  cleanedUp.push_back(path);
  return 0;
}

}  // namespace quadrelle::testing

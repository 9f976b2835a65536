#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/file_system.h"

namespace quadrelle::testing {

// Files held in memory. Records the replacements and folders asked for, and fails on demand:
// replacements of chosen paths, or reads of files that exist but cannot be read (as a file
// locked by another program).
class MemoryFileSystem final : public FileSystem {
 public:
  bool Exists(const std::u16string& path) const override;
  bool Delete(const std::u16string& path) override;
  std::optional<std::string> ReadAll(const std::u16string& path) const override;
  bool ReplaceAtomically(const std::u16string& path, std::string_view bytes) override;
  bool CreateFolder(const std::u16string& path) override;
  int RecoverInterruptedReplacements(const std::u16string& path) override;

  std::map<std::u16string, std::string> files;
  std::set<std::u16string> failingReplacements;
  std::set<std::u16string> unreadable;

  std::vector<std::u16string> replaced;        // every successful replacement, in order
  std::vector<std::u16string> createdFolders;  // every CreateFolder call, in order
  std::vector<std::u16string> cleanedUp;       // every RecoverInterruptedReplacements call, in order
  mutable int calls = 0;                       // every call of any operation
};

}  // namespace quadrelle::testing

#pragma once

#include "platform/file_system.h"

namespace quadrelle {

// The file system of a POSIX system; paths are converted to UTF-8.
class PosixFileSystem final : public FileSystem {
 public:
  bool Exists(const std::u16string& path) const override;
  bool Delete(const std::u16string& path) override;
  // Files above kMaxReadableFileSize are not read (nothing is returned).
  std::optional<std::string> ReadAll(const std::u16string& path) const override;
  // Links followed to the final target; a target without any write permission is refused. A
  // temporary file beside the target with its permissions, fsync, rename(2) to its finished name
  // and rename(2) over the target, then fsync of the folder so that the renames survive a crash.
  bool ReplaceAtomically(const std::u16string& path, std::string_view bytes) override;
  int RecoverInterruptedReplacements(const std::u16string& path) override;
  bool CreateFolder(const std::u16string& path) override;

  static constexpr long long kMaxReadableFileSize = 64LL * 1024 * 1024;
};

}  // namespace quadrelle

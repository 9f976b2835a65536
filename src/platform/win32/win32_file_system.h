#pragma once

#include "platform/file_system.h"

namespace quadrelle::win32 {

// The Windows file system through the W functions.
class Win32FileSystem final : public FileSystem {
 public:
  // GetFileAttributesW: files and folders.
  bool Exists(const std::u16string& path) const override;
  bool Delete(const std::u16string& path) override;
  // Opened shared with other readers and writers; files above kMaxReadableFileSize are not read.
  std::optional<std::string> ReadAll(const std::u16string& path) const override;
  // A new file beside `path`, FlushFileBuffers, then MoveFileExW with MOVEFILE_REPLACE_EXISTING
  // and MOVEFILE_WRITE_THROUGH.
  bool ReplaceAtomically(const std::u16string& path, std::string_view bytes) override;
  bool CreateFolder(const std::u16string& path) override;

  static constexpr long long kMaxReadableFileSize = 64LL * 1024 * 1024;
};

}  // namespace quadrelle::win32

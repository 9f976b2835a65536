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
  // Links followed to the final target (GetFinalPathNameByHandleW); a read-only target is
  // refused. A new file beside the target with the replaced file's creation time, access list
  // and attributes, FlushFileBuffers, MoveFileExW to its finished name, then MoveFileExW with
  // MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH over the target: one rename. A rename
  // that meets another program's handle (a scanner or sync client reading the file) is tried
  // again for up to 400 ms in all, then the write fails.
  bool ReplaceAtomically(const std::u16string& path, std::string_view bytes) override;
  int RecoverInterruptedReplacements(const std::u16string& path) override;
  bool CreateFolder(const std::u16string& path) override;

  static constexpr long long kMaxReadableFileSize = 64LL * 1024 * 1024;
};

}  // namespace quadrelle::win32

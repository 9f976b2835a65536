#include "platform/win32/win32_file_system.h"

#include <windows.h>

#include <string>

#include "platform/text.h"
#include "platform/win32/win32_boundary.h"

namespace quadrelle::win32 {
namespace {

// Closes a file handle when it goes out of scope.
class FileHandle {
 public:
  explicit FileHandle(HANDLE handle) : handle_(handle) {}
  ~FileHandle() {
    if (Valid()) CloseHandle(handle_);
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;

  HANDLE Get() const { return handle_; }
  bool Valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  bool Close() {
    const HANDLE handle = handle_;
    handle_ = INVALID_HANDLE_VALUE;
    return CloseHandle(handle) != FALSE;
  }

 private:
  HANDLE handle_;
};

bool WriteAll(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    const DWORD chunk = bytes.size() > 0x40000000 ? 0x40000000 : static_cast<DWORD>(bytes.size());
    DWORD written = 0;
    if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

// A file beside `path` that did not exist before, opened for writing.
std::u16string CreateTemporaryBeside(const std::u16string& path, HANDLE& file) {
  const unsigned long long seed = GetTickCount64() ^ (static_cast<unsigned long long>(GetCurrentProcessId()) << 32);
  for (unsigned attempt = 0; attempt < 16; ++attempt) {
    std::u16string candidate = path + u"." + DecimalText(static_cast<long long>((seed + attempt) & 0xFFFFFF)) + u".tmp";
    file = CreateFileW(Wide(candidate), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) return candidate;
    if (GetLastError() != ERROR_FILE_EXISTS) break;
  }
  file = INVALID_HANDLE_VALUE;
  return std::u16string();
}

}  // namespace

bool Win32FileSystem::Exists(const std::u16string& path) const {
  return GetFileAttributesW(Wide(path)) != INVALID_FILE_ATTRIBUTES;
}

bool Win32FileSystem::Delete(const std::u16string& path) { return DeleteFileW(Wide(path)) != FALSE; }

std::optional<std::string> Win32FileSystem::ReadAll(const std::u16string& path) const {
  FileHandle file(CreateFileW(Wide(path), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.Valid()) return std::nullopt;
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file.Get(), &size) || size.QuadPart > kMaxReadableFileSize) return std::nullopt;
  std::string bytes;
  bytes.reserve(static_cast<size_t>(size.QuadPart));
  char chunk[65536];
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(file.Get(), chunk, sizeof chunk, &got, nullptr)) return std::nullopt;
    if (got == 0) break;
    bytes.append(chunk, got);
    if (static_cast<long long>(bytes.size()) > kMaxReadableFileSize) return std::nullopt;  // grew while read
  }
  return bytes;
}

bool Win32FileSystem::ReplaceAtomically(const std::u16string& path, std::string_view bytes) {
  HANDLE created = INVALID_HANDLE_VALUE;
  const std::u16string temporary = CreateTemporaryBeside(path, created);
  FileHandle file(created);
  if (!file.Valid()) return false;
  const bool written = WriteAll(file.Get(), bytes) && FlushFileBuffers(file.Get()) && file.Close() &&
                       MoveFileExW(Wide(temporary), Wide(path), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  if (!written) {
    if (file.Valid()) file.Close();
    DeleteFileW(Wide(temporary));
  }
  return written;
}

bool Win32FileSystem::CreateFolder(const std::u16string& path) {
  if (CreateDirectoryW(Wide(path), nullptr)) return true;
  const DWORD attributes = GetFileAttributesW(Wide(path));
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace quadrelle::win32

#include "platform/win32/win32_file_system.h"

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/replacement_leftovers.h"
#include "platform/text.h"
#include "platform/win32/ui/unique_handles.h"
#include "platform/win32/win32_boundary.h"

namespace quadrelle::win32 {
namespace {

bool WriteAll(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    const DWORD chunk = bytes.size() > 0x40000000 ? 0x40000000 : static_cast<DWORD>(bytes.size());
    DWORD written = 0;
    if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

// A file "<target>.<n>.tmp" that did not exist before, opened for writing without sharing (so that
// a clean-up by another instance cannot remove it while it is written), with the right to give it
// the security descriptor of the file it replaces.
std::u16string CreateTemporaryBeside(const std::u16string& target, UniqueHandle& file) {
  const unsigned long long seed = GetTickCount64() ^ (static_cast<unsigned long long>(GetCurrentProcessId()) << 20);
  for (unsigned attempt = 0; attempt < 16; ++attempt) {
    std::u16string candidate =
        target + u"." + DecimalText(static_cast<long long>((seed + attempt * 7919ULL) % 100000000ULL)) + u".tmp";
    file.reset(CreateFileW(Wide(candidate), GENERIC_WRITE | WRITE_DAC, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                           nullptr));
    if (file) return candidate;
    if (GetLastError() != ERROR_FILE_EXISTS) break;
  }
  file.reset();
  return std::u16string();
}

// The file an existing path finally names, through symbolic links (and, under Wine, the links of
// the host); the path itself when it names no file yet or cannot be resolved.
std::u16string FinalTarget(const std::u16string& path) {
  const UniqueHandle file(CreateFileW(Wide(path), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!file) return path;
  std::wstring buffer(MAX_PATH, L'\0');
  for (int attempt = 0; attempt < 2; ++attempt) {
    const DWORD length = GetFinalPathNameByHandleW(file.get(), buffer.data(), static_cast<DWORD>(buffer.size()),
                                                   FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (length == 0) return path;
    if (length < buffer.size()) return FromWide(buffer.c_str(), length);
    buffer.assign(length + 1, L'\0');
  }
  return path;
}

long long SizeValue(DWORD high, DWORD low) {
  return static_cast<long long>((static_cast<unsigned long long>(high) << 32) | low);
}

long long FileTimeValue(const FILETIME& time) { return SizeValue(time.dwHighDateTime, time.dwLowDateTime); }

// The access list of the replaced file, as ReplaceFileW would keep it; nothing when it cannot be
// read (a volume without security, as FAT).
std::vector<BYTE> AccessListOf(const std::u16string& file) {
  DWORD needed = 0;
  GetFileSecurityW(Wide(file), DACL_SECURITY_INFORMATION, nullptr, 0, &needed);
  std::vector<BYTE> descriptor(needed);
  if (needed == 0 || !GetFileSecurityW(Wide(file), DACL_SECURITY_INFORMATION, descriptor.data(), needed, &needed)) {
    return {};
  }
  return descriptor;
}

// What the new content takes over from the file it replaces: its creation time and access list
// here, its attributes once it is closed. A part that the volume does not keep (no security
// on FAT, none stored under some hosts of Wine) leaves the new file with what its folder gives.
void TakeOverCreationAndSecurity(HANDLE file, const std::u16string& replaced, const WIN32_FILE_ATTRIBUTE_DATA& data) {
  SetFileTime(file, &data.ftCreationTime, nullptr, nullptr);
  std::vector<BYTE> descriptor = AccessListOf(replaced);
  if (!descriptor.empty()) SetKernelObjectSecurity(file, DACL_SECURITY_INFORMATION, descriptor.data());
}

// Antivirus scanners, indexers and sync clients open a file for a moment after it was written
// or while they read it, and a rename meets their handle with one of these errors (a rename over
// a file that is open fails whatever sharing that handle allows).
bool HeldByAnotherProgram(DWORD error) {
  return error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED || error == ERROR_LOCK_VIOLATION;
}

// How long one replacement waits in all for such handles to go: the longest moment such a
// program usually holds a file, and short enough for the user-interface thread that saves.
constexpr ULONGLONG kHeldFileWaitMilliseconds = 400;

// MoveFileExW replacing `to` and written through, tried again while another program holds one of
// the files, until `deadline` (a GetTickCount64 value).
bool MoveReplacing(const std::u16string& from, const std::u16string& to, ULONGLONG deadline) {
  DWORD pause = 5;
  for (;;) {
    if (MoveFileExW(Wide(from), Wide(to), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return true;
    if (!HeldByAnotherProgram(GetLastError()) || GetTickCount64() + pause > deadline) return false;
    Sleep(pause);
    pause = pause < 40 ? pause * 2 : 50;
  }
}

constexpr DWORD kKeptAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

}  // namespace

bool Win32FileSystem::Exists(const std::u16string& path) const {
  return GetFileAttributesW(Wide(path)) != INVALID_FILE_ATTRIBUTES;
}

bool Win32FileSystem::Delete(const std::u16string& path) { return DeleteFileW(Wide(path)) != FALSE; }

std::optional<std::string> Win32FileSystem::ReadAll(const std::u16string& path) const {
  const UniqueHandle file(CreateFileW(Wide(path), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return std::nullopt;
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file.get(), &size) || size.QuadPart > kMaxReadableFileSize) return std::nullopt;
  std::string bytes;
  bytes.reserve(static_cast<size_t>(size.QuadPart));
  char chunk[65536];
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(file.get(), chunk, sizeof chunk, &got, nullptr)) return std::nullopt;
    if (got == 0) break;
    bytes.append(chunk, got);
    if (static_cast<long long>(bytes.size()) > kMaxReadableFileSize) return std::nullopt;  // grew while read
  }
  return bytes;
}

bool Win32FileSystem::ReplaceAtomically(const std::u16string& path, std::string_view bytes) {
  const bool exists = GetFileAttributesW(Wide(path)) != INVALID_FILE_ATTRIBUTES;
  const std::u16string target = exists ? FinalTarget(path) : path;
  WIN32_FILE_ATTRIBUTE_DATA replaced{};
  if (exists) {
    // A read-only file is refused as WritePrivateProfileStringW refuses it; a folder is no file.
    if (!GetFileAttributesExW(Wide(target), GetFileExInfoStandard, &replaced) ||
        (replaced.dwFileAttributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) != 0) {
      return false;
    }
  }
  UniqueHandle file;
  const std::u16string temporary = CreateTemporaryBeside(target, file);
  if (!file) return false;
  if (exists) TakeOverCreationAndSecurity(file.get(), target, replaced);
  const bool complete = WriteAll(file.get(), bytes) && FlushFileBuffers(file.get()) && CloseAndCheck(file) &&
                        (!exists || (replaced.dwFileAttributes & kKeptAttributes) == 0 ||
                         SetFileAttributesW(Wide(temporary), replaced.dwFileAttributes & kKeptAttributes));
  // The finished name tells the recovery at start that the content is whole (one of that number
  // left by an earlier kill is older than this one and goes). The last step is one rename that
  // replaces the target (never ReplaceFileW, which is several steps with a moment of no file).
  const std::u16string finished = temporary.substr(0, temporary.size() - 4) + u".ready";
  const ULONGLONG deadline = GetTickCount64() + kHeldFileWaitMilliseconds;
  if (!complete || !MoveReplacing(temporary, finished, deadline)) {
    file.reset();
    DeleteFileW(Wide(temporary));
    return false;
  }
  if (!MoveReplacing(finished, target, deadline)) {
    DeleteFileW(Wide(finished));
    return false;
  }
  return true;
}

int Win32FileSystem::RecoverInterruptedReplacements(const std::u16string& path) {
  const std::u16string target = Exists(path) ? FinalTarget(path) : path;
  const size_t separator = target.find_last_of(u"\\/");
  if (separator == std::u16string::npos) return 0;
  const std::u16string folder = target.substr(0, separator + 1);
  const std::u16string name = target.substr(separator + 1);
  FoundFile found;
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (GetFileAttributesExW(Wide(target), GetFileExInfoStandard, &data)) {
    if ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return 0;
    found = FoundFile{true, SizeValue(data.nFileSizeHigh, data.nFileSizeLow), FileTimeValue(data.ftLastWriteTime)};
  }
  if (target != path) {
    const size_t givenSeparator = path.find_last_of(u"\\/");
    const std::u16string givenFolder =
        givenSeparator == std::u16string::npos ? std::u16string() : FinalTarget(path.substr(0, givenSeparator));
    found.inLinkedFolder = CompareStringOrdinal(Wide(givenFolder), -1, Wide(target.substr(0, separator)), -1, TRUE) !=
                           CSTR_EQUAL;
  }
  std::vector<Leftover> leftovers;
  WIN32_FIND_DATAW entry{};
  const UniqueFindHandle search(FindFirstFileW(Wide(folder + u"*"), &entry));
  if (!search) return 0;
  do {
    if ((entry.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0) continue;
    std::u16string entryName = FromWide(entry.cFileName);
    const LeftoverKind kind = ClassifyLeftover(entryName, name, true);
    if (kind == LeftoverKind::None) continue;
    leftovers.push_back(Leftover{std::move(entryName), kind, FileTimeValue(entry.ftLastWriteTime),
                                 SizeValue(entry.nFileSizeHigh, entry.nFileSizeLow)});
  } while (FindNextFileW(search.get(), &entry));

  const RecoveryPlan plan = PlanRecovery(found, leftovers);
  int handled = 0;
  if (plan.promote) {
    if (!MoveReplacing(folder + leftovers[*plan.promote].name, target,
                       GetTickCount64() + kHeldFileWaitMilliseconds)) {
      return 0;  // with no target in place nothing else goes
    }
    ++handled;
  }
  // A temporary file that is still being written is open without sharing and stays.
  for (const size_t index : plan.remove) {
    if (DeleteFileW(Wide(folder + leftovers[index].name))) ++handled;
  }
  return handled;
}

bool Win32FileSystem::CreateFolder(const std::u16string& path) {
  if (CreateDirectoryW(Wide(path), nullptr)) return true;
  const DWORD attributes = GetFileAttributesW(Wide(path));
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace quadrelle::win32

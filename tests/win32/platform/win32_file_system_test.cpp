// The Windows file system's replacement and its recovery at start against the real system: the
// names, times and renames that the portable recovery rule is given.

#include <windows.h>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "platform/win32/win32_file_system.h"
#include "platform/win32/win32_boundary.h"

namespace quadrelle::win32 {
namespace {

// A folder of its own under the temporary folder, removed with everything in it at the end.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    wchar_t base[MAX_PATH + 1] = L"";
    GetTempPathW(MAX_PATH + 1, base);
    path_ = std::wstring(base) + L"quadrelle-fs-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
            std::to_wstring(GetTickCount64());
    CreateDirectoryW(path_.c_str(), nullptr);
  }
  ~TemporaryFolder() {
    for (const auto& [name, content] : Contents()) {
      SetFileAttributesW((path_ + L"\\" + name).c_str(), FILE_ATTRIBUTE_NORMAL);
      DeleteFileW((path_ + L"\\" + name).c_str());
    }
    RemoveDirectoryW(path_.c_str());
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  std::wstring File(const std::wstring& name) const { return path_ + L"\\" + name; }
  std::u16string File16(const std::wstring& name) const { return FromWide(File(name).c_str()); }

  // Writes the file with its last write `ageSeconds` before now.
  void Write(const std::wstring& name, const std::string& content, int ageSeconds) const {
    const HANDLE file = CreateFileW(File(name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                                    nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written, nullptr);
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    ULARGE_INTEGER time{};
    time.LowPart = now.dwLowDateTime;
    time.HighPart = now.dwHighDateTime;
    time.QuadPart -= static_cast<ULONGLONG>(ageSeconds) * 10000000ULL;
    const FILETIME written_at{time.LowPart, time.HighPart};
    SetFileTime(file, nullptr, nullptr, &written_at);
    CloseHandle(file);
  }

  std::map<std::wstring, std::string> Contents() const {
    std::map<std::wstring, std::string> contents;
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileW((path_ + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return contents;
    do {
      if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) continue;
      contents[found.cFileName] = Read(found.cFileName);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return contents;
  }

 private:
  std::string Read(const std::wstring& name) const {
    const HANDLE file = CreateFileW(File(name).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return "<unreadable>";
    std::string content(4096, '\0');
    DWORD got = 0;
    ReadFile(file, content.data(), static_cast<DWORD>(content.size()), &got, nullptr);
    CloseHandle(file);
    content.resize(got);
    return content;
  }

  std::wstring path_;
};

TEST(Win32FileSystemRecovery, PutsTheNewestFinishedWriteInPlaceAndRemovesOnlyWhatIsStale) {
  const struct {
    const char* what;
    std::vector<std::tuple<std::wstring, std::string, int>> before;  // name, content, age in seconds
    std::map<std::wstring, std::string> after;
  } cases[] = {
      {"a missing file gets the newer finished write; the unfinished and the older one go",
       {{L"Config.ini.1.ready", "older", 30}, {L"Config.ini.2.ready", "newer", 20}, {L"Config.ini.3.tmp", "[Pat", 10}},
       {{L"Config.ini", "newer"}}},
      {"beside a file in place: older leftovers and backups go, a newer finished write stays",
       {{L"Config.ini", "current", 20}, {L"config.ini.4.READY", "stale", 30}, {L"Config.ini.5.ready", "in flight", 10},
        {L"Config.ini.6.tmp", "[Pat", 10}, {L"rf1A2B.tmp", "old", 30}, {L"rf12345.tmp", "not one", 40}},
       {{L"Config.ini", "current"}, {L"Config.ini.5.ready", "in flight"}, {L"rf12345.tmp", "not one"}}},
      {"without any whole copy only empty leftovers go",
       {{L"Config.ini.7.tmp", "[Monitor1]\r\nSetPat", 20}, {L"Config.ini.8.tmp", "", 20}, {L"rfFF.tmp", "old", 30}},
       {{L"Config.ini.7.tmp", "[Monitor1]\r\nSetPat"}, {L"rfFF.tmp", "old"}}},
  };
  for (const auto& c : cases) {
    TemporaryFolder folder;
    for (const auto& [name, content, age] : c.before) folder.Write(name, content, age);
    Win32FileSystem files;
    files.RecoverInterruptedReplacements(folder.File16(L"Config.ini"));
    EXPECT_EQ(folder.Contents(), c.after) << c.what;
  }
}

TEST(Win32FileSystemReplacement, OneRenameLeavesOnlyTheFileWithItsAttributes) {
  TemporaryFolder folder;
  folder.Write(L"Config.ini", "old", 60);
  ASSERT_TRUE(SetFileAttributesW(folder.File(L"Config.ini").c_str(), FILE_ATTRIBUTE_HIDDEN));
  // Under Wine the mark lasts only where the host's file system keeps extended attributes.
  const bool volumeKeepsHidden = (GetFileAttributesW(folder.File(L"Config.ini").c_str()) & FILE_ATTRIBUTE_HIDDEN) != 0;
  Win32FileSystem files;
  ASSERT_TRUE(files.ReplaceAtomically(folder.File16(L"Config.ini"), "new"));
  EXPECT_EQ(folder.Contents(), (std::map<std::wstring, std::string>{{L"Config.ini", "new"}}));
  if (volumeKeepsHidden) {
    EXPECT_NE(GetFileAttributesW(folder.File(L"Config.ini").c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u);
  }

  // A read-only file is a failed write and stays as it was, with nothing left beside it.
  ASSERT_TRUE(SetFileAttributesW(folder.File(L"Config.ini").c_str(), FILE_ATTRIBUTE_READONLY));
  EXPECT_FALSE(files.ReplaceAtomically(folder.File16(L"Config.ini"), "newer"));
  EXPECT_EQ(folder.Contents(), (std::map<std::wstring, std::string>{{L"Config.ini", "new"}}));
}

// The descriptor's access list as bytes; empty when the volume keeps none.
std::vector<BYTE> AccessListOf(const std::wstring& file) {
  DWORD needed = 0;
  GetFileSecurityW(file.c_str(), DACL_SECURITY_INFORMATION, nullptr, 0, &needed);
  std::vector<BYTE> descriptor(needed);
  if (needed == 0 || !GetFileSecurityW(file.c_str(), DACL_SECURITY_INFORMATION, descriptor.data(), needed, &needed)) {
    return {};
  }
  BOOL present = FALSE;
  BOOL defaulted = FALSE;
  PACL list = nullptr;
  if (!GetSecurityDescriptorDacl(descriptor.data(), &present, &list, &defaulted) || !present || list == nullptr) {
    return {};
  }
  const BYTE* bytes = reinterpret_cast<const BYTE*>(list);
  return std::vector<BYTE>(bytes, bytes + list->AclSize);
}

TEST(Win32FileSystemReplacement, TheNewContentTakesTheReplacedFilesAccessList) {
  TemporaryFolder folder;
  folder.Write(L"Config.ini", "old", 60);
  // An access list of its own, unlike the one the folder gives: Everyone may do anything, and
  // an anonymous logon may read.
  BYTE everyone[SECURITY_MAX_SID_SIZE];
  BYTE anonymous[SECURITY_MAX_SID_SIZE];
  DWORD everyoneSize = sizeof everyone;
  DWORD anonymousSize = sizeof anonymous;
  ASSERT_TRUE(CreateWellKnownSid(WinWorldSid, nullptr, everyone, &everyoneSize));
  ASSERT_TRUE(CreateWellKnownSid(WinAnonymousSid, nullptr, anonymous, &anonymousSize));
  alignas(ACL) BYTE aclBuffer[256];
  const auto acl = reinterpret_cast<PACL>(aclBuffer);
  ASSERT_TRUE(InitializeAcl(acl, sizeof aclBuffer, ACL_REVISION));
  ASSERT_TRUE(AddAccessAllowedAce(acl, ACL_REVISION, FILE_ALL_ACCESS, everyone));
  ASSERT_TRUE(AddAccessAllowedAce(acl, ACL_REVISION, FILE_GENERIC_READ, anonymous));
  SECURITY_DESCRIPTOR descriptor{};
  ASSERT_TRUE(InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION));
  ASSERT_TRUE(SetSecurityDescriptorDacl(&descriptor, TRUE, acl, FALSE));
  const std::wstring config = folder.File(L"Config.ini");
  const std::vector<BYTE> before = AccessListOf(config);
  if (!SetFileSecurityW(config.c_str(), DACL_SECURITY_INFORMATION, &descriptor) || AccessListOf(config) == before) {
    GTEST_SKIP() << "the volume keeps no access lists";
  }
  const std::vector<BYTE> restricted = AccessListOf(config);

  Win32FileSystem files;
  ASSERT_TRUE(files.ReplaceAtomically(folder.File16(L"Config.ini"), "new"));
  EXPECT_EQ(folder.Contents(), (std::map<std::wstring, std::string>{{L"Config.ini", "new"}}));
  EXPECT_EQ(AccessListOf(config), restricted);
}

// Antivirus scanners, indexers and sync clients open a settings file for a moment, with every
// kind of sharing; a rename over a file that is open fails until they close it.
TEST(Win32FileSystemReplacement, WaitsBrieflyForAnotherProgramToLetGoOfTheFile) {
  TemporaryFolder folder;
  folder.Write(L"Config.ini", "old", 60);
  Win32FileSystem files;
  const auto holdConfig = [&] {
    return CreateFileW(folder.File(L"Config.ini").c_str(), GENERIC_READ,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
  };

  // Let go while the replacement waits at its last rename (its finished file is then in place).
  HANDLE held = holdConfig();
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  std::thread scanner([&] {
    const std::wstring finished = folder.File(L"Config.ini.*.ready");
    for (int waited = 0; waited < 5000; ++waited) {
      WIN32_FIND_DATAW found{};
      const HANDLE search = FindFirstFileW(finished.c_str(), &found);
      if (search != INVALID_HANDLE_VALUE) {
        FindClose(search);
        break;
      }
      Sleep(1);
    }
    CloseHandle(held);
  });
  const bool replaced = files.ReplaceAtomically(folder.File16(L"Config.ini"), "new");
  scanner.join();
  EXPECT_TRUE(replaced);
  EXPECT_EQ(folder.Contents(), (std::map<std::wstring, std::string>{{L"Config.ini", "new"}}));

  // Held for longer than the wait: a failed write, the file as it was and nothing beside it.
  held = holdConfig();
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  EXPECT_FALSE(files.ReplaceAtomically(folder.File16(L"Config.ini"), "newer"));
  CloseHandle(held);
  EXPECT_EQ(folder.Contents(), (std::map<std::wstring, std::string>{{L"Config.ini", "new"}}));
}

}  // namespace
}  // namespace quadrelle::win32

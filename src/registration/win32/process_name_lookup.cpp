#include "registration/win32/process_name_lookup.h"

#include <tlhelp32.h>

#include <cwchar>

#include "platform/win32/ui/unique_handles.h"
#include "platform/win32/win32_boundary.h"
#include "registration/application_name.h"

namespace quadrelle::win32 {

std::u16string ProcessNameLookup::AppNameOfWindow(HWND window) {
  DWORD processId = 0;
  if (GetWindowThreadProcessId(window, &processId) == 0) return {};
  if (!snapshotTaken_) TakeSnapshot();
  const auto found = appNameByProcess_.find(processId);
  return found == appNameByProcess_.end() ? std::u16string() : found->second;
}

void ProcessNameLookup::TakeSnapshot() {
  snapshotTaken_ = true;
  appNameByProcess_.clear();
  const UniqueHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  if (!snapshot) return;
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof(entry);
  for (BOOL more = Process32FirstW(snapshot.get(), &entry); more; more = Process32NextW(snapshot.get(), &entry)) {
    // szExeFile is a fixed buffer; never read past it even if the system left it unterminated.
    const size_t length = wcsnlen(entry.szExeFile, sizeof(entry.szExeFile) / sizeof(entry.szExeFile[0]));
    appNameByProcess_[entry.th32ProcessID] = ApplicationNameOfExecutable(FromWide(entry.szExeFile, length));
  }
}

}  // namespace quadrelle::win32

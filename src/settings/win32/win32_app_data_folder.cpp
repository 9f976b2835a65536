#include "settings/win32/win32_app_data_folder.h"

#include <windows.h>
#include <shlobj.h>

#include "platform/win32/win32_boundary.h"

namespace quadrelle::win32 {

std::optional<std::u16string> Win32AppDataFolder::RoamingFolder() const {
  wchar_t buffer[MAX_PATH] = {};
  if (!SHGetSpecialFolderPathW(nullptr, buffer, CSIDL_APPDATA, TRUE)) return std::nullopt;
  buffer[MAX_PATH - 1] = L'\0';
  std::u16string folder = FromWide(buffer);
  while (!folder.empty() && folder.back() == u'\\') folder.pop_back();
  if (folder.empty()) return std::nullopt;
  return folder;
}

}  // namespace quadrelle::win32

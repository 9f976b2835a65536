#pragma once

#include "settings/app_data_folder.h"

namespace quadrelle::win32 {

// The user's roaming application-data folder from SHGetSpecialFolderPathW(CSIDL_APPDATA),
// created when missing.
class Win32AppDataFolder final : public AppDataFolder {
 public:
  std::optional<std::u16string> RoamingFolder() const override;
  char16_t Separator() const override { return u'\\'; }
};

}  // namespace quadrelle::win32

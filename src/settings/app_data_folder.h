#pragma once

#include <optional>
#include <string>

namespace quadrelle {

// Where the user's roaming application data lives (CSIDL_APPDATA on Windows).
class AppDataFolder {
 public:
  virtual ~AppDataFolder() = default;
  // The folder without a trailing separator, or nothing when it cannot be determined.
  virtual std::optional<std::u16string> RoamingFolder() const = 0;
  // The separator of full paths: "\\" on Windows, "/" natively.
  virtual char16_t Separator() const = 0;
};

}  // namespace quadrelle

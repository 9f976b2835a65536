#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quadrelle {

// The system's ANSI code page, in which files without a byte-order mark are read and written.
// On Windows it is CP_ACP; natively the code page number is chosen (1252 and 932 in tests).
class AnsiCodePage {
 public:
  virtual ~AnsiCodePage() = default;

  virtual std::u16string Decode(std::string_view bytes) const = 0;
  // Nothing when some character has no form in this code page.
  virtual std::optional<std::string> Encode(std::u16string_view text) const = 0;
};

}  // namespace quadrelle

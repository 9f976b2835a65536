#pragma once

#include "platform/code_page.h"

namespace quadrelle::win32 {

// The system's ANSI code page (CP_ACP) through MultiByteToWideChar and WideCharToMultiByte.
class Win32AnsiCodePage final : public AnsiCodePage {
 public:
  std::u16string Decode(std::string_view bytes) const override;
  // No best-fit replacements: a character without its own form in the code page gives nothing.
  std::optional<std::string> Encode(std::u16string_view text) const override;
};

}  // namespace quadrelle::win32

#pragma once

#include "platform/code_page.h"

namespace quadrelle {

// An ANSI code page by its Windows number (1252, 932, ...; 65001 is UTF-8), converted with iconv.
// A number iconv does not know decodes bytes above 0x7F as U+FFFD and encodes nothing but ASCII.
class IconvCodePage final : public AnsiCodePage {
 public:
  explicit IconvCodePage(int codePage);

  int CodePage() const { return codePage_; }
  // Invalid or incomplete byte sequences become U+FFFD, one per byte.
  std::u16string Decode(std::string_view bytes) const override;
  std::optional<std::string> Encode(std::u16string_view text) const override;

 private:
  int codePage_;
  std::string charset_;  // iconv's name of the code page
};

}  // namespace quadrelle

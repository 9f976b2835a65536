#include "platform/win32/win32_ansi_code_page.h"

#include <windows.h>

#include <climits>

namespace quadrelle::win32 {
namespace {

// WideCharToMultiByte with the flags the code page allows; nothing when a character is missing.
std::optional<std::string> EncodeWith(UINT codePage, DWORD flags, bool checkDefault, std::u16string_view text) {
  const auto* wide = reinterpret_cast<const wchar_t*>(text.data());
  const int length = static_cast<int>(text.size());
  BOOL usedDefault = FALSE;
  BOOL* usedDefaultOut = checkDefault ? &usedDefault : nullptr;
  const int size = WideCharToMultiByte(codePage, flags, wide, length, nullptr, 0, nullptr, usedDefaultOut);
  if (size <= 0 || usedDefault) return std::nullopt;
  std::string bytes(static_cast<size_t>(size), '\0');
  if (WideCharToMultiByte(codePage, flags, wide, length, bytes.data(), size, nullptr, usedDefaultOut) != size ||
      usedDefault) {
    return std::nullopt;
  }
  return bytes;
}

}  // namespace

std::u16string Win32AnsiCodePage::Decode(std::string_view bytes) const {
  if (bytes.empty() || bytes.size() > INT_MAX) return std::u16string();
  const int length = static_cast<int>(bytes.size());
  const int size = MultiByteToWideChar(CP_ACP, 0, bytes.data(), length, nullptr, 0);
  if (size <= 0) return std::u16string();
  std::u16string text(static_cast<size_t>(size), u'\0');
  const int converted = MultiByteToWideChar(CP_ACP, 0, bytes.data(), length, reinterpret_cast<wchar_t*>(text.data()), size);
  text.resize(converted > 0 ? static_cast<size_t>(converted) : 0);
  return text;
}

std::optional<std::string> Win32AnsiCodePage::Encode(std::u16string_view text) const {
  if (text.empty()) return std::string();
  if (text.size() > INT_MAX / 4) return std::nullopt;
  // A system whose ANSI code page is UTF-8 rejects the default-character check; there only
  // unpaired surrogates have no form.
  if (GetACP() == CP_UTF8) return EncodeWith(CP_UTF8, WC_ERR_INVALID_CHARS, false, text);
  SetLastError(ERROR_SUCCESS);
  std::optional<std::string> bytes = EncodeWith(CP_ACP, WC_NO_BEST_FIT_CHARS, true, text);
  if (!bytes && GetLastError() == ERROR_INVALID_FLAGS) bytes = EncodeWith(CP_ACP, 0, true, text);
  // A best-fit form ("e" for "\u00E9") would change the text: only bytes that read back the same count.
  if (!bytes || Decode(*bytes) != text) return std::nullopt;
  return bytes;
}

}  // namespace quadrelle::win32

#include "platform/win32/win32_boundary.h"

namespace quadrelle::win32 {

std::u16string LoadResourceText(HINSTANCE module, UINT id) {
  // With a zero buffer size LoadStringW hands out a read-only pointer to the resource itself,
  // so no text is ever cut at a fixed length.
  const wchar_t* text = nullptr;
  const int length = LoadStringW(module, id, reinterpret_cast<LPWSTR>(&text), 0);
  if (length <= 0 || text == nullptr) return {};
  return FromWide(text, static_cast<size_t>(length));
}

}  // namespace quadrelle::win32

#include "console_text.h"

#include <cwchar>

namespace quadrelle::e2e {

std::string ToUtf8(std::wstring_view text) {
  if (text.empty()) return {};
  const int length = static_cast<int>(text.size());
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
  std::string result(static_cast<size_t>(bytes), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), length, result.data(), bytes, nullptr, nullptr);
  return result;
}

std::wstring Escaped(std::wstring_view text) {
  std::wstring result;
  result.reserve(text.size());
  for (const wchar_t c : text) {
    switch (c) {
      case L'\\': result += L"\\\\"; break;
      case L'\t': result += L"\\t"; break;
      case L'\n': result += L"\\n"; break;
      case L'\r': result += L"\\r"; break;
      default: result += c;
    }
  }
  return result;
}

std::wstring HandleText(const void* handle) {
  wchar_t buffer[32];
  std::swprintf(buffer, 32, L"0x%llx", static_cast<unsigned long long>(reinterpret_cast<ULONG_PTR>(handle)));
  return buffer;
}

std::wstring RectText(const RECT& rect) {
  return std::to_wstring(rect.left) + L"," + std::to_wstring(rect.top) + L"," + std::to_wstring(rect.right) +
         L"," + std::to_wstring(rect.bottom);
}

namespace {

void WriteTo(DWORD which, std::wstring_view line) {
  const std::string bytes = ToUtf8(line) + "\n";
  DWORD written = 0;
  WriteFile(GetStdHandle(which), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

}  // namespace

void PrintLine(std::wstring_view line) { WriteTo(STD_OUTPUT_HANDLE, line); }
void PrintError(std::wstring_view line) { WriteTo(STD_ERROR_HANDLE, line); }

}  // namespace quadrelle::e2e

#include "app/win32/own_windows.h"

#include "platform/win32/win32_boundary.h"

namespace quadrelle::win32 {

HWND FindOwnDialog(const std::u16string& caption) {
  if (caption.empty()) return nullptr;
  const DWORD self = GetCurrentProcessId();
  HWND window = nullptr;
  while ((window = FindWindowExW(nullptr, window, L"#32770", Wide(caption))) != nullptr) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == self) return window;
  }
  return nullptr;
}

}  // namespace quadrelle::win32

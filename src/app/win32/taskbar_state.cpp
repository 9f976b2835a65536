#include "app/win32/taskbar_state.h"

#include <windows.h>
#include <shellapi.h>

#include "platform/win32/win32_boundary.h"

namespace quadrelle::win32 {

bool IsWindows8OrLaterWorkstation() {
  OSVERSIONINFOEXW wanted{};
  wanted.dwOSVersionInfoSize = sizeof(wanted);
  wanted.dwMajorVersion = 6;
  wanted.dwMinorVersion = 2;
  wanted.wProductType = VER_NT_WORKSTATION;
  ULONGLONG condition = 0;
  // Major and minor together compare as one version number: 10.0 counts as later than 6.2.
  condition = VerSetConditionMask(condition, VER_MAJORVERSION, VER_GREATER_EQUAL);
  condition = VerSetConditionMask(condition, VER_MINORVERSION, VER_GREATER_EQUAL);
  condition = VerSetConditionMask(condition, VER_PRODUCT_TYPE, VER_EQUAL);
  return VerifyVersionInfoW(&wanted, VER_MAJORVERSION | VER_MINORVERSION | VER_PRODUCT_TYPE, condition) != FALSE;
}

std::optional<Rect> TaskbarRect() {
  APPBARDATA bar{};
  bar.cbSize = sizeof(bar);
  if (SHAppBarMessage(ABM_GETTASKBARPOS, &bar) == 0) return std::nullopt;
  return FromRECT(bar.rc);
}

}  // namespace quadrelle::win32

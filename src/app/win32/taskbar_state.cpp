#include "app/win32/taskbar_state.h"

#include <windows.h>
#include <shellapi.h>

#include "platform/win32/win32_boundary.h"

namespace quadrelle::win32 {

namespace {

// How long the taskbar may take to answer before it is taken for busy.
constexpr UINT kTaskbarAnswerMilliseconds = 200;

// SHAppBarMessage sends its request to the taskbar and waits for the answer without a time-out;
// asked while the taskbar cannot answer an empty message in time, it would hold the user
// interface up with it.
bool TaskbarIsBusy() {
  const HWND taskbar = FindWindowW(L"Shell_TrayWnd", nullptr);
  if (taskbar == nullptr) return false;  // a shell without this window answers through its own
  DWORD_PTR ignored = 0;
  return SendMessageTimeoutW(taskbar, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kTaskbarAnswerMilliseconds, &ignored) == 0;
}

}  // namespace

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
  // Busy or hung, it is taken for one still being put in place: asked again at the next tick.
  if (TaskbarIsBusy()) return Rect{};
  if (SHAppBarMessage(ABM_GETTASKBARPOS, &bar) == 0) return std::nullopt;
  return FromRECT(bar.rc);
}

}  // namespace quadrelle::win32

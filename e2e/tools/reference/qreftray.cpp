// qreftray: the least a resident tray program does, as a yardstick for measuring the program's
// idle cost: one hidden window, one notification-area icon, and the message loop. It does
// nothing until it is ended (a close of its window or the process being ended).

#include <windows.h>
#include <shellapi.h>

#include "../common/test_window_support.h"

namespace {

constexpr UINT kTrayCallback = WM_APP + 1;

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  if (!quadrelle::e2e::RegisterPlainWindowClass(instance, L"QuadrelleReferenceTray", quadrelle::e2e::QuitWhenDestroyed)) return 1;
  HWND window = CreateWindowExW(0, L"QuadrelleReferenceTray", L"Reference tray program", WS_OVERLAPPED, 0, 0, 100,
                                100, nullptr, nullptr, instance, nullptr);
  if (window == nullptr) return 1;
  NOTIFYICONDATAW icon{};
  icon.cbSize = sizeof(icon);
  icon.hWnd = window;
  icon.uID = 1;
  icon.uFlags = NIF_ICON | NIF_MESSAGE | NIF_TIP;
  icon.uCallbackMessage = kTrayCallback;
  icon.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
  lstrcpynW(icon.szTip, L"Reference tray program", ARRAYSIZE(icon.szTip));
  Shell_NotifyIconW(NIM_ADD, &icon);
  quadrelle::e2e::RunMessageLoop();
  Shell_NotifyIconW(NIM_DELETE, &icon);
  return 0;
}

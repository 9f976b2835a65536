#pragma once

#include <windows.h>
#include <shellapi.h>

#include <string>

namespace quadrelle::win32 {

// The icon in the notification area of the taskbar.
class TrayIcon {
 public:
  // The icon's data: the window its mouse messages go to (as `callbackMessage` with the mouse
  // message in lParam), the icon and the tip (cut to the 127 characters the shell shows).
  void Prepare(HWND window, UINT callbackMessage, HICON icon, const std::u16string& tip);
  // Adds the icon; a shell that times out is asked again (AddTrayIconWithRetry).
  bool Add();
  // Adds the icon again after "TaskbarCreated"; an icon the shell kept counts as added.
  bool Restore();
  // Removes the icon if it was added.
  void Remove();

 private:
  NOTIFYICONDATAW data_{};
  bool added_ = false;
};

}  // namespace quadrelle::win32

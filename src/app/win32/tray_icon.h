#pragma once

#include <windows.h>
#include <shellapi.h>

#include <string>

#include "platform/win32/ui/unique_handles.h"

namespace quadrelle::win32 {

// An icon resource at the size of the system's small icons (tray, caption) at this moment's
// DPI: the picture of that size, or one scaled down from a larger one rather than up.
UniqueIcon LoadSmallIcon(HINSTANCE module, int iconId);

// The icon in the notification area of the taskbar.
class TrayIcon {
 public:
  // The icon's data: the window its mouse messages go to (as `callbackMessage` with the mouse
  // message in lParam), the icon resource, loaded at the size of the system's small icons at
  // this moment's DPI, and the tip (cut to the 127 characters the shell shows).
  void Prepare(HWND window, UINT callbackMessage, HINSTANCE module, int iconId, const std::u16string& tip);
  // Adds the icon; a shell that times out is asked again (AddTrayIconWithRetry).
  bool Add();
  // Adds the icon again after "TaskbarCreated"; an icon the shell kept counts as added.
  bool Restore();
  enum class BalloonIcon { Information, Warning };
  // Shows a notification balloon with the icon beside the added icon; a click on it comes as
  // NIN_BALLOONUSERCLICK. False when there is no icon or the shell refused it.
  bool ShowBalloon(const std::u16string& title, const std::u16string& text,
                   BalloonIcon icon = BalloonIcon::Information);
  // Removes the icon if it was added.
  void Remove();

 private:
  NOTIFYICONDATAW data_{};
  // The shell keeps a copy of the icon it was given, so a new one may replace this at any time.
  UniqueIcon icon_;
  bool added_ = false;
};

}  // namespace quadrelle::win32

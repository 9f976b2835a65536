#include "app/win32/tray_icon.h"

#include <commctrl.h>

#include <algorithm>

#include "app/tray_icon_retry.h"

namespace quadrelle::win32 {

namespace {

class ShellNotifyArea final : public TrayShell {
 public:
  explicit ShellNotifyArea(NOTIFYICONDATAW& data) : data_(data) {}
  AddResult Add() override {
    if (Shell_NotifyIconW(NIM_ADD, &data_) != FALSE) return AddResult::Added;
    return GetLastError() == ERROR_TIMEOUT ? AddResult::TimedOut : AddResult::Failed;
  }
  bool Modify() override { return Shell_NotifyIconW(NIM_MODIFY, &data_) != FALSE; }
  void Pause(unsigned milliseconds) override { Sleep(milliseconds); }

 private:
  NOTIFYICONDATAW& data_;
};

// What the shell shows of a text: as much as the field holds, always terminated.
template <size_t Size>
void CopyCut(const std::u16string& text, wchar_t (&field)[Size]) {
  const size_t length = std::min(text.size(), Size - 1);
  std::copy_n(text.begin(), length, field);
  field[length] = L'\0';
}

// Windows before Vista keep a balloon this long; later ones follow the accessibility setting.
constexpr UINT kBalloonMilliseconds = 30000;

}  // namespace

UniqueIcon LoadSmallIcon(HINSTANCE module, int iconId) {
  // LIM_SMALL is the SM_CXSMICON x SM_CYSMICON size, scaled down where the file lacks it.
  HICON icon = nullptr;
  if (FAILED(LoadIconMetric(module, MAKEINTRESOURCEW(iconId), LIM_SMALL, &icon))) {
    icon = static_cast<HICON>(LoadImageW(module, MAKEINTRESOURCEW(iconId), IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                         GetSystemMetrics(SM_CYSMICON), 0));
  }
  return UniqueIcon(icon);
}

void TrayIcon::Prepare(HWND window, UINT callbackMessage, HINSTANCE module, int iconId, const std::u16string& tip) {
  icon_ = LoadSmallIcon(module, iconId);
  data_ = NOTIFYICONDATAW{};
  // The layout of Windows 2000 and XP (without the GUID and the balloon icon), in this build's
  // pointer size.
  data_.cbSize = NOTIFYICONDATAW_V2_SIZE;
  data_.hWnd = window;
  data_.uID = 0;
  data_.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  data_.uCallbackMessage = callbackMessage;
  data_.hIcon = icon_.get();
  CopyCut(tip, data_.szTip);
}

bool TrayIcon::ShowBalloon(const std::u16string& title, const std::u16string& text, BalloonIcon icon) {
  if (!added_) return false;
  // Only the balloon changes; the icon's own data keeps no balloon, so that an icon added again
  // after "TaskbarCreated" does not show it a second time.
  NOTIFYICONDATAW balloon = data_;
  balloon.uFlags = NIF_INFO;
  balloon.dwInfoFlags = icon == BalloonIcon::Warning ? NIIF_WARNING : NIIF_INFO;
  balloon.uTimeout = kBalloonMilliseconds;
  CopyCut(title, balloon.szInfoTitle);
  CopyCut(text, balloon.szInfo);
  return Shell_NotifyIconW(NIM_MODIFY, &balloon) != FALSE;
}

bool TrayIcon::Add() {
  ShellNotifyArea shell(data_);
  added_ = AddTrayIconWithRetry(shell);
  return added_;
}

bool TrayIcon::Restore() {
  ShellNotifyArea shell(data_);
  added_ = RestoreTrayIconAfterTaskbarCreated(shell);
  return added_;
}

void TrayIcon::Remove() {
  if (!added_) return;
  Shell_NotifyIconW(NIM_DELETE, &data_);
  added_ = false;
}

}  // namespace quadrelle::win32

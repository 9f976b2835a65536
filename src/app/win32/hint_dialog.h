#pragma once

#include <functional>
#include <string>

#include "platform/win32/ui/controls.h"
#include "platform/win32/ui/dialog.h"

namespace quadrelle::win32 {

// The hint message (template IDD_HINT_MESSAGE), run modally when the pattern settings dialog
// closes. Its OK button with "Do not show this message again." ticked asks the owner to
// remember that; [Enter], [Esc], the close box and a display change end it without looking at
// the box.
class COperateMessageDlg : public Dialog {
 public:
  // `rememberHidden` stores the setting and returns false when it could not be written.
  // `overlayKeyName` takes the place of "%1" in the text (the key that shows the overlay).
  COperateMessageDlg(HINSTANCE instance, std::u16string overlayKeyName, std::function<bool()> rememberHidden);

 protected:
  bool OnInitDialog() override;
  void OnCommand(int id, int notifyCode, HWND control) override;
  bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

 private:
  void OnConfirm();

  std::u16string overlayKeyName_;
  std::function<bool()> rememberHidden_;
  Button hideCheckBox_;
};

}  // namespace quadrelle::win32

#pragma once

#include <windows.h>

#include <string>

#include "platform/win32/ui/dialog.h"

namespace quadrelle::win32 {

// "Save as": asks the name of a new pattern, at most ten characters. OK (or [Enter]) ends it
// with IDOK, unless the name is blank: that is refused with a message and the dialog stays.
// Cancel, [Esc] or a change of the display configuration end it with IDCANCEL. Names of other
// patterns are accepted.
class InputGridNameDlg final : public Dialog {
 public:
  explicit InputGridNameDlg(HINSTANCE instance);
  const std::u16string& Name() const { return name_; }

 protected:
  bool OnInitDialog() override;
  void OnCommand(int id, int notifyCode, HWND control) override;
  void OnOK() override;
  bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

 private:
  std::u16string name_;
};

}  // namespace quadrelle::win32

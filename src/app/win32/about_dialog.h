#pragma once

#include <functional>

#include "platform/win32/ui/dialog.h"

namespace quadrelle::win32 {

// The modeless About box (template IDD_ABOUT). OK, [Enter], [Esc] and the close box destroy its
// window; once the window is gone the owner is told, and the owner deletes the object.
class CAboutDlg : public Dialog {
 public:
  CAboutDlg(HINSTANCE instance, std::function<void()> onClosed);

 protected:
  void OnOK() override;
  void OnCancel() override;
  void OnWindowDestroyed() override;

 private:
  std::function<void()> onClosed_;
};

}  // namespace quadrelle::win32

#pragma once

#include <windows.h>

#include <string>

#include "platform/win32/ui/dialog.h"
#include "platform/win32/ui/message_loop.h"
#include "resources/resource_ids.h"

namespace quadrelle::win32 {

// The hint bar of a divider edit: a small tool window at the bottom-left corner of the edited
// monitor naming the keys. A left button released over it goes on to the grid window below, so
// that a drag ending there still ends. It swallows [Enter] and leaves [Esc] to the main dialog,
// which ends the edit; neither closes the bar.
class CCommandDlg final : public Dialog, public MessageFilter {
 public:
  CCommandDlg(HINSTANCE instance, MessageLoop& loop) : Dialog(instance, IDD_HINT_BAR), loop_(loop) {}
  ~CCommandDlg() override;

  // Creates it owned by the grid window and shows it at the window's bottom-left corner.
  bool ShowFor(HWND gridWindow);
  // Says that six dividers is the limit instead of the usual hints, or shows those again.
  void ShowDividerLimit(bool reached);

  bool PreTranslateMessage(MSG& message) override;

 protected:
  // No control gets the focus: giving it would activate the bar and take [Delete] from the
  // grid window.
  bool OnInitDialog() override { return false; }
  void OnOK() override {}
  void OnCancel() override {}
  bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

 private:
  MessageLoop& loop_;
  HWND owner_ = nullptr;
  std::u16string usualText_;
};

}  // namespace quadrelle::win32

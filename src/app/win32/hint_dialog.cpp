#include "app/win32/hint_dialog.h"

#include <utility>

#include "app/overlay_key_texts.h"
#include "platform/win32/ui/message_box.h"
#include "resources/resource_ids.h"

namespace quadrelle::win32 {

COperateMessageDlg::COperateMessageDlg(HINSTANCE instance, std::u16string overlayKeyName,
                                       std::function<bool()> rememberHidden)
    : Dialog(instance, IDD_HINT_MESSAGE),
      overlayKeyName_(std::move(overlayKeyName)),
      rememberHidden_(std::move(rememberHidden)) {}

bool COperateMessageDlg::OnInitDialog() {
  const StaticText text(Item(IDC_HINT_TEXT));
  text.SetText(WithOverlayKeyName(text.Text(), overlayKeyName_));
  hideCheckBox_.Attach(hwnd(), IDC_HIDE_HINT_CHECK);
  hideCheckBox_.SetChecked(false);
  return true;
}

void COperateMessageDlg::OnCommand(int id, int notifyCode, HWND control) {
  if (id == IDC_HINT_OK) {
    OnConfirm();
    return;
  }
  Dialog::OnCommand(id, notifyCode, control);
}

void COperateMessageDlg::OnConfirm() {
  if (hideCheckBox_.IsChecked() && rememberHidden_ && !rememberHidden_()) {
    ShowResourceMessage(hwnd(), instance(), IDS_FILE_SAVE_FAILED, MB_OK | MB_ICONEXCLAMATION);
  }
  EndModal(0);
}

bool COperateMessageDlg::HandleMessage(UINT message, WPARAM /*wParam*/, LPARAM /*lParam*/, LRESULT& result) {
  switch (message) {
    case WM_DISPLAYCHANGE:
      OnCancel();
      result = 0;
      return true;
    case WM_DEVICECHANGE:
      result = 0;
      return true;
    default:
      return false;
  }
}

}  // namespace quadrelle::win32

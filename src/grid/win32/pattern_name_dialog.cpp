#include "grid/win32/pattern_name_dialog.h"

#include "grid/pattern_name.h"
#include "patterns/pattern.h"
#include "platform/win32/ui/message_box.h"
#include "platform/win32/ui/controls.h"
#include "resources/resource_ids.h"

namespace quadrelle::win32 {

InputGridNameDlg::InputGridNameDlg(HINSTANCE instance) : Dialog(instance, IDD_PATTERN_NAME) {}

bool InputGridNameDlg::OnInitDialog() {
  EditField edit;
  if (edit.Attach(hwnd(), IDC_PATTERN_NAME_EDIT)) edit.LimitText(static_cast<int>(kMaxUserPatternNameLength));
  return true;
}

void InputGridNameDlg::OnCommand(int id, int notifyCode, HWND control) {
  if (id == IDC_PATTERN_NAME_OK && notifyCode == BN_CLICKED) {
    OnOK();
    return;
  }
  if (id == IDC_PATTERN_NAME_CANCEL && notifyCode == BN_CLICKED) {
    EndModal(IDCANCEL);
    return;
  }
  Dialog::OnCommand(id, notifyCode, control);
}

void InputGridNameDlg::OnOK() {
  EditField edit;
  const std::optional<std::u16string> name =
      edit.Attach(hwnd(), IDC_PATTERN_NAME_EDIT) ? AcceptedPatternName(edit.Text()) : std::nullopt;
  if (!name) {
    // Refused: the dialog stays open for a name.
    ShowResourceMessage(hwnd(), instance(), IDS_PATTERN_NAME_EMPTY, MB_OK | MB_ICONEXCLAMATION);
    if (edit) edit.Focus();
    return;
  }
  name_ = *name;
  EndModal(IDOK);
}

bool InputGridNameDlg::HandleMessage(UINT message, WPARAM, LPARAM, LRESULT& result) {
  if (message != WM_DISPLAYCHANGE) return false;
  // The grid window it belongs to is about to be made again.
  EndModal(IDCANCEL);
  result = 0;
  return true;
}

}  // namespace quadrelle::win32

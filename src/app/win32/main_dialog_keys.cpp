// The main dialog's [Enter] and [Esc], and how it is opened and closed.

#include "app/dialog_key_rules.h"
#include "app/hint_message_setting.h"
#include "app/win32/application.h"
#include "app/win32/hint_dialog.h"
#include "app/win32/main_dialog.h"

namespace quadrelle::win32 {

namespace {

bool IsWindowOrChild(HWND window, HWND focus) {
  return window != nullptr && (focus == window || IsChild(window, focus) != FALSE);
}

}  // namespace

bool CParquetaDlg::PreTranslateMessage(MSG& message) {
  if (message.message != WM_KEYDOWN || hwnd() == nullptr) return false;
  HWND focus = GetFocus();
  DialogKeyContext context;
  context.focusOnMainDialogOrItsLists = focus != nullptr && (focus == hwnd() || IsWindowOrChild(monitorCombo_.hwnd(), focus) ||
                                                             focus == patternList_.hwnd());
  context.isEditing = state_.isEditing;
  context.hasHintBar = state_.isEditing;
  const HWND renameField = ListView_GetEditControl(patternList_.hwnd());
  context.renamingPattern = renameField != nullptr && IsWindowOrChild(renameField, focus);
  context.monitorListDroppedDown = SendMessageW(monitorCombo_.hwnd(), CB_GETDROPPEDSTATE, 0, 0) != FALSE;
  switch (DecideDialogKey(message.message, static_cast<std::uintptr_t>(message.wParam), context)) {
    case DialogKeyAction::PassOn:
      return false;
    case DialogKeyAction::Consume:
      return true;
    case DialogKeyAction::EndEditingAndConsume:
      if (parts_) parts_->patternEditing.EndEditingOnEscape();
      return true;
    case DialogKeyAction::CloseSettings:
      ClosePatternSettings();
      return false;
    case DialogKeyAction::CloseSettingsAndConsume:
      ClosePatternSettings();
      return true;
  }
  return false;
}

void CParquetaDlg::ClosePatternSettings() {
  if (IsVisible() && parts_) {
    // The list shows the applied pattern again; a selection not applied is dropped.
    parts_->patternList.ShowSelectedMonitorPatterns();
    parts_->patternList.HideMonitorNumbers();
    if (!state_.hideHintMessage) RunHintMessage();
  }
  // The hint message may have outlived the window ("Exit" from the tray while it was open).
  if (hwnd() != nullptr) ShowWindow(hwnd(), SW_HIDE);
}

void CParquetaDlg::RunHintMessage() {
  COperateMessageDlg hint(instance(), OverlayKeyName(), [this] {
    if (!RememberHintHidden(app_.settings(), state_)) return false;
    StartSaveTimer();
    return true;
  });
  hint.RunModal(hwnd());
}

}  // namespace quadrelle::win32

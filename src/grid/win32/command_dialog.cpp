#include "grid/win32/command_dialog.h"

#include "platform/win32/ui/controls.h"
#include "platform/win32/win32_boundary.h"

namespace quadrelle::win32 {

CCommandDlg::~CCommandDlg() {
  if (hwnd() != nullptr) loop_.RemoveWindowFilter(hwnd());
  Destroy();
}

bool CCommandDlg::ShowFor(HWND gridWindow) {
  owner_ = gridWindow;
  if (!CreateModeless(gridWindow)) return false;
  loop_.SetWindowFilter(hwnd(), this);
  RECT grid{};
  RECT bar{};
  GetWindowRect(gridWindow, &grid);
  GetWindowRect(hwnd(), &bar);
  // Shown without taking the focus from the grid window, which takes [Delete]; topmost, so that
  // it stays above the grid window when a click activates that (the grid window may itself be
  // topmost from an earlier snapping).
  SetWindowPos(hwnd(), HWND_TOPMOST, grid.left, grid.bottom - (bar.bottom - bar.top), 0, 0,
               SWP_NOSIZE | SWP_SHOWWINDOW | SWP_NOACTIVATE);
  StaticText text;
  if (text.Attach(hwnd(), IDC_HINT_BAR_TEXT)) usualText_ = text.Text();
  return true;
}

void CCommandDlg::ShowDividerLimit(bool reached) {
  StaticText text;
  if (!text.Attach(hwnd(), IDC_HINT_BAR_TEXT)) return;
  text.SetText(reached ? LoadResourceText(instance(), IDS_EDITOR_DIVIDER_LIMIT) : usualText_);
}

bool CCommandDlg::PreTranslateMessage(MSG& message) {
  // [Enter] would end a dialog; [Esc] goes on to the main dialog, which ends the edit.
  return message.message == WM_KEYDOWN && message.wParam == VK_RETURN;
}

bool CCommandDlg::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (message == WM_MOUSEACTIVATE) {
    result = MA_NOACTIVATE;  // a click on the bar leaves [Delete] with the grid window
    return true;
  }
  if (message != WM_LBUTTONUP) return false;
  // The same x and y, in this window's client coordinates, as the grid window's own release.
  if (owner_ != nullptr) PostMessageW(owner_, WM_LBUTTONUP, wParam, lParam);
  result = 0;
  return true;
}

}  // namespace quadrelle::win32

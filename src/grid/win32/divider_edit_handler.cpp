#include "grid/win32/divider_edit_handler.h"

#include "grid/win32/grid_window.h"
#include "grid/win32/pattern_name_dialog.h"
#include "platform/win32/ui/message_box.h"
#include "platform/win32/ui/unique_handles.h"
#include "resources/resource_ids.h"

namespace quadrelle::win32 {

namespace {

// Counts a nested message loop of the editor for as long as it runs.
class NestedLoop {
 public:
  explicit NestedLoop(int& count) : count_(count) { ++count_; }
  ~NestedLoop() { --count_; }
  NestedLoop(const NestedLoop&) = delete;
  NestedLoop& operator=(const NestedLoop&) = delete;

 private:
  int& count_;
};

// The click distance and the minimum area width for the monitor the window is on, at its DPI.
// The drag distance is asked at 96 DPI and scaled here, as not every system scales it itself.
// The per-monitor functions exist from Windows 10 1607 on; before that the system DPI is the
// only one.
EditorTolerances TolerancesForWindow(HWND window) {
  using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
  using GetSystemMetricsForDpiFunction = int(WINAPI*)(int, UINT);
  const HMODULE user32 = GetModuleHandleW(L"user32.dll");
  const auto dpiForWindow = reinterpret_cast<GetDpiForWindowFunction>(
      reinterpret_cast<void*>(user32 != nullptr ? GetProcAddress(user32, "GetDpiForWindow") : nullptr));
  const auto metricsForDpi = reinterpret_cast<GetSystemMetricsForDpiFunction>(
      reinterpret_cast<void*>(user32 != nullptr ? GetProcAddress(user32, "GetSystemMetricsForDpi") : nullptr));
  if (dpiForWindow != nullptr && metricsForDpi != nullptr && window != nullptr) {
    const UINT dpi = dpiForWindow(window);
    if (dpi != 0) {
      constexpr UINT kStandardDpi = 96;
      return TolerancesFor(metricsForDpi(SM_CXDRAG, kStandardDpi), metricsForDpi(SM_CYDRAG, kStandardDpi),
                           static_cast<int>(dpi));
    }
  }
  const WindowDc screen(nullptr);
  const int dpi = screen ? GetDeviceCaps(screen.get(), LOGPIXELSX) : 0;
  return TolerancesFor(GetSystemMetrics(SM_CXDRAG), GetSystemMetrics(SM_CYDRAG), dpi);
}

}  // namespace

void DividerEditHandler::Start(CGridWnd& window, int saveMenuMode) {
  const MonitorEntry& monitor = window.Monitor();
  editor_ = DividerEditor(monitor.width, monitor.height, TolerancesForWindow(window.hwnd()));
  editor_.Reset(window.Geometry().Dividers());
  saveMenuMode_ = saveMenuMode;
  cursor_ = nullptr;
}

void DividerEditHandler::Stop() {
  editor_.Reset({});
  cursor_ = nullptr;
  limitShown_ = false;
}

void DividerEditHandler::Show(CGridWnd& window, const EditorFeedback& feedback) {
  window.ShowEditedDividers(editor_.Dividers(), feedback.repaint);
  switch (feedback.cursor) {
    case EditorCursor::Unchanged:
      break;
    case EditorCursor::Pencil:
      cursor_ = LoadCursorW(instance_, MAKEINTRESOURCEW(IDC_PENCIL_CURSOR));
      SetCursor(cursor_);
      break;
    case EditorCursor::SizeWE:
      cursor_ = LoadCursorW(nullptr, IDC_SIZEWE);
      SetCursor(cursor_);
      break;
    case EditorCursor::SizeNS:
      cursor_ = LoadCursorW(nullptr, IDC_SIZENS);
      SetCursor(cursor_);
      break;
  }
  if (feedback.capture == MouseCapture::Take && window.hwnd() != nullptr) SetCapture(window.hwnd());
  if (feedback.capture == MouseCapture::Release && GetCapture() == window.hwnd()) ReleaseCapture();
  if (feedback.dividerLimitReached) {
    MessageBeep(MB_ICONWARNING);
    limitShown_ = true;
    host_.ShowDividerLimit(true);
  }
}

void DividerEditHandler::OnLeftButtonDown(CGridWnd& window, Point client, WPARAM) {
  if (limitShown_) {
    limitShown_ = false;
    host_.ShowDividerLimit(false);
  }
  Show(window, editor_.Press(client));
}

void DividerEditHandler::OnMouseMove(CGridWnd& window, Point client, WPARAM keys) {
  Show(window, editor_.Move(client, (keys & MK_LBUTTON) != 0));
}

void DividerEditHandler::OnLeftButtonUp(CGridWnd& window, Point, WPARAM) { Show(window, editor_.Release()); }

void DividerEditHandler::OnKeyDown(CGridWnd& window, WPARAM virtualKey) {
  if (virtualKey == VK_DELETE) Show(window, editor_.DeleteSelected());
}

void DividerEditHandler::OnFocusLost(CGridWnd& window) { Show(window, editor_.FocusLost()); }

bool DividerEditHandler::OnSetCursor(CGridWnd&) {
  if (cursor_ == nullptr) return false;
  SetCursor(cursor_);
  return true;
}

void DividerEditHandler::OnRightButtonDown(CGridWnd& window, Point, WPARAM keys) {
  if ((keys & MK_LBUTTON) != 0) return;
  // A drag whose release went elsewhere is finished before anything is saved.
  Show(window, editor_.Settle());
  RunSaveMenu(window);
}

void DividerEditHandler::RunSaveMenu(CGridWnd& window) {
  UniqueMenu menu(LoadMenuW(instance_, MAKEINTRESOURCEW(IDR_EDITOR_MENU)));
  HMENU popup = menu ? GetSubMenu(menu.get(), 0) : nullptr;
  if (popup == nullptr) return;
  if (!SaveMenuOffersSaveAs(saveMenuMode_)) EnableMenuItem(popup, ID_EDITOR_SAVE_AS, MF_BYCOMMAND | MF_GRAYED | MF_DISABLED);
  if (!SaveMenuOffersSave(saveMenuMode_)) EnableMenuItem(popup, ID_EDITOR_SAVE, MF_BYCOMMAND | MF_GRAYED | MF_DISABLED);
  POINT cursor{};
  GetCursorPos(&cursor);
  const HWND owner = window.hwnd();
  const std::vector<Divider> dividers = editor_.Dividers();
  NestedLoop loop(nestedLoops_);
  // Its top-left corner at the cursor, as context menus open; the system moves it where there
  // is no room.
  const auto command = static_cast<int>(TrackPopupMenu(
      popup, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_NONOTIFY | TPM_RETURNCMD, cursor.x, cursor.y, 0, owner, nullptr));
  switch (command) {
    case ID_EDITOR_SAVE_AS: {
      InputGridNameDlg nameDialog(instance_);
      if (nameDialog.RunModal(owner) != IDOK) return;  // the edit goes on
      if (!host_.SaveAs(nameDialog.Name(), dividers)) ReportSaveFailure(owner);
      return;
    }
    case ID_EDITOR_SAVE:
      if (!host_.Save(dividers)) ReportSaveFailure(owner);
      return;
    case ID_EDITOR_CANCEL:
      host_.Cancel();
      return;
    default:
      return;
  }
}

bool DividerEditHandler::ConfirmEndWithoutSaving(CGridWnd& window) {
  // A drag whose release went elsewhere counts as finished.
  Show(window, editor_.Settle());
  if (!editor_.HasUnsavedChanges()) return true;
  const HWND owner = window.hwnd();
  if (owner != nullptr && GetCapture() == owner) ReleaseCapture();  // the question takes the mouse
  NestedLoop loop(nestedLoops_);
  return ShowResourceMessage(IsWindow(owner) != FALSE ? owner : nullptr, instance_, IDS_EDITOR_DISCARD_QUESTION,
                             MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void DividerEditHandler::ReportSaveFailure(HWND owner) {
  ShowResourceMessage(IsWindow(owner) != FALSE ? owner : nullptr, instance_, IDS_PATTERN_SAVE_FAILED,
                      MB_OK | MB_ICONHAND);
}

}  // namespace quadrelle::win32

#include "platform/win32/ui/dialog.h"

#include <commctrl.h>

#include <optional>

#include "platform/lifecycle_messages.h"
#include "platform/win32/ui/lifecycle_guard.h"
#include "platform/win32/ui/object_being_created.h"
#include "platform/win32/ui/running_handlers.h"

namespace quadrelle::win32 {

namespace {

// Messages whose result a dialog procedure returns itself instead of through DWLP_MSGRESULT.
bool ReturnsResultDirectly(UINT message) {
  switch (message) {
    case WM_CHARTOITEM:
    case WM_COMPAREITEM:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
    case WM_INITDIALOG:
    case WM_QUERYDRAGICON:
    case WM_VKEYTOITEM:
      return true;
    default:
      return false;
  }
}

// The object whose dialog this thread is making: WM_INITDIALOG attaches it and no other.
thread_local Dialog* dialogBeingCreated = nullptr;

}  // namespace

Dialog::~Dialog() {
  if (hwnd_ == nullptr) return;
  SetWindowLongPtrW(hwnd_, DWLP_USER, 0);
  HWND window = hwnd_;
  hwnd_ = nullptr;
  DestroyWindow(window);
}

bool Dialog::CreateModeless(HWND parent) {
  if (hwnd_ != nullptr) return false;
  modal_ = false;
  const ObjectBeingCreated<Dialog> creation(dialogBeingCreated, this);
  CreateDialogParamW(instance_, MAKEINTRESOURCEW(templateId_), parent, &DialogProcedure,
                     reinterpret_cast<LPARAM>(this));
  return hwnd_ != nullptr;
}

INT_PTR Dialog::RunModal(HWND owner) {
  if (hwnd_ != nullptr) return -1;
  modal_ = true;
  const bool ownerWasEnabled = owner != nullptr && IsWindowEnabled(owner) != FALSE;
  INT_PTR result = -1;
  {
    // Cleared by the dialog's WM_INITDIALOG, before its modal loop runs.
    const ObjectBeingCreated<Dialog> creation(dialogBeingCreated, this);
    result = DialogBoxParamW(instance_, MAKEINTRESOURCEW(templateId_), owner, &DialogProcedure,
                             reinterpret_cast<LPARAM>(this));
  }
  modal_ = false;
  // A modal dialog that was destroyed instead of ended leaves its owner disabled.
  if (ownerWasEnabled && IsWindow(owner) != FALSE && IsWindowEnabled(owner) == FALSE) EnableWindow(owner, TRUE);
  return result;
}

void Dialog::EndModal(INT_PTR result) {
  if (hwnd_ != nullptr && modal_) EndDialog(hwnd_, result);
}

void Dialog::Destroy() {
  if (hwnd_ != nullptr) DestroyWindow(hwnd_);
}

void Dialog::OnCommand(int id, int /*notifyCode*/, HWND /*control*/) {
  if (id == IDOK) OnOK();
  if (id == IDCANCEL) OnCancel();
}

LRESULT Dialog::OnNotify(const NMHDR& /*header*/) { return 0; }

void Dialog::OnOK() {
  if (modal_) {
    EndModal(IDOK);
  } else {
    ShowWindow(hwnd_, SW_HIDE);
  }
}

void Dialog::OnCancel() {
  if (modal_) {
    EndModal(IDCANCEL);
  } else {
    ShowWindow(hwnd_, SW_HIDE);
  }
}

bool Dialog::HandleMessage(UINT /*message*/, WPARAM /*wParam*/, LPARAM /*lParam*/, LRESULT& /*result*/) {
  return false;
}

INT_PTR Dialog::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  bool handled = HandleMessage(message, wParam, lParam, result);
  if (!handled) {
    switch (message) {
      case WM_INITDIALOG:
        result = OnInitDialog() ? TRUE : FALSE;
        handled = true;
        break;
      case WM_COMMAND:
        OnCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
        handled = true;
        break;
      case WM_NOTIFY:
        if (lParam != 0) {
          result = OnNotify(*reinterpret_cast<const NMHDR*>(lParam));
          handled = true;
        }
        break;
      default:
        break;
    }
  }
  if (!handled) return FALSE;
  if (ReturnsResultDirectly(message)) return static_cast<INT_PTR>(result);
  if (hwnd_ != nullptr) SetWindowLongPtrW(hwnd_, DWLP_MSGRESULT, static_cast<LONG_PTR>(result));
  return TRUE;
}

INT_PTR CALLBACK DialogProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
  auto* self = reinterpret_cast<Dialog*>(GetWindowLongPtrW(window, DWLP_USER));
  const std::optional<LifecycleMessage> lifecycle = LifecycleMessageOf(message);
  if (lifecycle && (self != nullptr || *lifecycle == LifecycleMessage::InitDialog)) {
    // lParam is compared, never followed: another program may send any value.
    const bool creatingThisOne = dialogBeingCreated != nullptr && lParam == reinterpret_cast<LPARAM>(dialogBeingCreated);
    const LifecycleDelivery delivery{self != nullptr, creatingThisOne, LifecycleGuard::IsBeingDestroyed(window)};
    if (!IsRealLifecycleMessage(*lifecycle, delivery)) {
      // Handled, with no effect: the dialog manager's default processing must not run either.
      if (message == WM_INITDIALOG) return FALSE;
      SetWindowLongPtrW(window, DWLP_MSGRESULT, 0);
      return TRUE;
    }
    if (*lifecycle == LifecycleMessage::InitDialog) {
      self = dialogBeingCreated;
      dialogBeingCreated = nullptr;  // its one dialog is attached
      self->hwnd_ = window;
      SetWindowLongPtrW(window, DWLP_USER, reinterpret_cast<LONG_PTR>(self));
    }
  }
  if (self == nullptr) return FALSE;

  INT_PTR answer = FALSE;
  const RunningHandler running;
  try {
    answer = self->Dispatch(message, wParam, lParam);
  } catch (...) {
    // Nothing may unwind into the system; the message gets the default dialog processing.
    answer = FALSE;
  }
  if (message == WM_NCDESTROY) {
    LifecycleGuard::Destroyed(window);
    SetWindowLongPtrW(window, DWLP_USER, 0);
    self->hwnd_ = nullptr;
    try {
      self->OnWindowDestroyed();
    } catch (...) {
    }
  }
  return answer;
}

}  // namespace quadrelle::win32

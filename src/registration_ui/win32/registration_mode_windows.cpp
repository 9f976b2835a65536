#include "registration_ui/win32/registration_mode_windows.h"

#include "platform/win32/ui/message_box.h"
#include "platform/win32/win32_boundary.h"
#include "resources/resource_ids.h"

namespace quadrelle::win32 {

RegistrationModeWindows::RegistrationModeWindows(const Parts& parts)
    : instance_(parts.instance),
      registrations_(parts.registrations),
      settings_(parts.settings),
      gridWindows_(parts.gridWindows),
      picker_(parts.picker),
      unregisteredText_(LoadResourceText(parts.instance, IDS_UNREGISTERED)),
      grids_(parts.gridWindows),
      dialog_(parts.instance),
      mode_(parts.registrations, parts.settings, grids_, dialog_, parts.host, unregisteredText_) {
  dialog_.SetActions({[this] { OnDelete(); }, [this] { OnChange(); }, [this] { OnClose(); }});
  picker_.showRegistrationDialog = [this](int area) { mode_.ShowRegistrationDialog(area); };
}

bool RegistrationModeWindows::CreateRegistrationDialog(HWND owner) { return dialog_.CreateModeless(owner); }

HWND RegistrationModeWindows::MessageOwner() const {
  if (openSelection_ != nullptr && openSelection_->hwnd() != nullptr) return openSelection_->hwnd();
  return dialog_.hwnd();
}

void RegistrationModeWindows::StartRegistrationMode() {
  if (dialog_.hwnd() == nullptr) return;
  EnableWindow(dialog_.hwnd(), TRUE);
  SetPickerOnGridWindows(true);
  mode_.Start();
}

void RegistrationModeWindows::RegistrationModeTick() {
  if (!mode_.IsPicking()) return;
  // Grid windows made by a display change meanwhile pick areas too.
  SetPickerOnGridWindows(true);
  POINT cursor{};
  if (GetCursorPos(&cursor) == FALSE) return;
  mode_.Tick(FromPOINT(cursor));
}

void RegistrationModeWindows::OnDelete() {
  if (!mode_.IsPicking()) return;
  mode_.Suspend();
  ++runningDialogs_;
  const int answer = ShowResourceMessage(dialog_.hwnd(), instance_, IDS_CONFIRM_DELETE_SOFTWARE,
                                         MB_OKCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2);
  --runningDialogs_;
  if (answer == IDOK) mode_.DeleteConfirmed();
  mode_.Resume();
}

void RegistrationModeWindows::OnChange() {
  if (!mode_.IsPicking()) return;
  mode_.Suspend();
  CAppSelectDlg selection(instance_, mode_, registrations_, settings_, unregisteredText_);
  openSelection_ = &selection;
  ++runningDialogs_;
  selection.RunModal(dialog_.hwnd());
  --runningDialogs_;
  openSelection_ = nullptr;
  // Ended by a display change, the mode stays suspended until the rebuild closes it.
  if (selection.ClosedByUser()) mode_.Resume();
}

void RegistrationModeWindows::OnClose() {
  if (openSelection_ != nullptr) openSelection_->CancelWithoutWriting();
  mode_.Close();
  SetPickerOnGridWindows(false);
}

void RegistrationModeWindows::SetPickerOnGridWindows(bool on) {
  for (std::size_t i = 0; i < gridWindows_.Count(); ++i) {
    CGridWnd& window = gridWindows_.At(i);
    if (on && window.InputHandler() == nullptr) window.SetInputHandler(&picker_);
    if (!on && window.InputHandler() == &picker_) window.SetInputHandler(nullptr);
  }
}

}  // namespace quadrelle::win32

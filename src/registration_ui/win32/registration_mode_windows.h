#pragma once

#include <windows.h>

#include <string>

#include "grid/win32/grid_window_list.h"
#include "registration/global_variable.h"
#include "registration_ui/win32/registration_area_picker.h"
#include "registration_ui/win32/registration_dialog.h"
#include "registration_ui/win32/registration_grid_window.h"
#include "registration_ui/win32/software_selection_dialog.h"
#include "registration_ui/registration_mode.h"
#include "settings/settings_store.h"

namespace quadrelle::win32 {

// Registration mode on the screen: the registration dialog with its Delete, Change and Close,
// the grid windows' picker, and the mode's tick. The main dialog owns one and calls it.
class RegistrationModeWindows {
 public:
  struct Parts {
    HINSTANCE instance;
    CGlobalVariable& registrations;
    SettingsStore& settings;
    GridWindowList& gridWindows;
    RegistrationAreaPicker& picker;
    RegistrationModeHost& host;
  };
  explicit RegistrationModeWindows(const Parts& parts);
  RegistrationModeWindows(const RegistrationModeWindows&) = delete;
  RegistrationModeWindows& operator=(const RegistrationModeWindows&) = delete;

  // Creates the hidden registration dialog owned by the main dialog; false when it failed.
  bool CreateRegistrationDialog(HWND owner);
  HWND DialogWindow() const { return dialog_.hwnd(); }
  // The owner of a message of the mode: the selection dialog while it runs (so that the message
  // is modal to it), else the registration dialog.
  HWND MessageOwner() const;
  bool IsDialogVisible() const { return dialog_.IsVisible(); }

  // Tray "Software Registration".
  void StartRegistrationMode();
  // Every ScanTimer tick while the mode is picking.
  void RegistrationModeTick();
  // The main dialog is going away: the mode ends, and nothing of an open dialog of it is
  // carried out.
  void EndMode() { OnClose(); }
  // A message box or the selection dialog of the mode runs its loop (this object must outlive it).
  bool IsRunningADialog() const { return runningDialogs_ > 0; }

 private:
  void OnDelete();
  void OnChange();
  void OnClose();
  void SetPickerOnGridWindows(bool on);

  HINSTANCE instance_;
  CGlobalVariable& registrations_;
  SettingsStore& settings_;
  GridWindowList& gridWindows_;
  RegistrationAreaPicker& picker_;
  std::u16string unregisteredText_;
  RegistrationGridWindows grids_;
  CAppRegistrationDlg dialog_;
  RegistrationMode mode_;
  // The selection dialog while Change runs it.
  CAppSelectDlg* openSelection_ = nullptr;
  int runningDialogs_ = 0;
};

}  // namespace quadrelle::win32

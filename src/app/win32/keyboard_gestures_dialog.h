#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "model/gesture_options.h"
#include "model/running_state.h"
#include "platform/win32/ui/dialog.h"

namespace quadrelle::win32 {

// The modeless "Keyboard and Gestures" page (template IDD_KEYBOARD_AND_GESTURES): a hotkey text
// per action, whether a fitted window dragged out gets its size back, and the overlay key. A
// change goes into the running state when the user leaves the field (or ticks, or picks) and is
// handed on at once to be written and applied. Close, [Esc] and the close box destroy it; the
// owner is told once it is gone.
class CKeyboardGesturesDlg : public Dialog {
 public:
  struct Parts {
    RunningState& state;
    // The option stored under this key of "Option" changed in the state.
    std::function<void(std::u16string_view key)> optionChanged;
    // The actions whose hotkey the system refused when they were last registered.
    std::function<std::vector<HotkeyAction>()> refusedActions;
    std::function<void()> onClosed;
  };
  CKeyboardGesturesDlg(HINSTANCE instance, Parts parts);

 protected:
  bool OnInitDialog() override;
  void OnCommand(int id, int notifyCode, HWND control) override;
  // [Enter] takes the field being edited, as leaving it does; the page stays.
  void OnOK() override { TakeFocusedField(); }
  void OnCancel() override;
  void OnWindowDestroyed() override;

 private:
  void TakeHotkeyText(HotkeyAction action);
  void TakeFocusedField();
  void ShowStatus();

  Parts parts_;
};

}  // namespace quadrelle::win32

#pragma once

#include <windows.h>

#include <vector>

#include "app/hotkey_bindings.h"
#include "placement/keyboard_fitting.h"

namespace quadrelle::win32 {

// The hotkeys, registered on the main dialog's window: WM_HOTKEY carries the id of one of them.
class MainDialogHotkeys {
 public:
  MainDialogHotkeys(HWND mainDialog, KeyboardFitting& fitting) : window_(mainDialog), fitting_(fitting) {}
  MainDialogHotkeys(const MainDialogHotkeys&) = delete;
  MainDialogHotkeys& operator=(const MainDialogHotkeys&) = delete;
  ~MainDialogHotkeys() { UnregisterAll(); }

  // Registers the options' hotkeys in place of those registered before; returns those the
  // system refused (another program has them), in action order.
  std::vector<Hotkey> Register(const GestureOptions& options);
  // WM_HOTKEY; none for an id that is not one of these hotkeys.
  std::optional<HotkeyOutcome> OnHotkey(WPARAM id);
  // The actions whose hotkey the system refused at the last Register.
  const std::vector<HotkeyAction>& RefusedActions() const { return refused_; }

 private:
  void UnregisterAll();

  HWND window_;
  KeyboardFitting& fitting_;
  std::vector<HotkeyBinding> registered_;
  std::vector<HotkeyAction> refused_;
};

}  // namespace quadrelle::win32

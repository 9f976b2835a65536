/*
 * Registers the options' hotkeys under ids computed from their actions, and maps a WM_HOTKEY id
 * back to the action for the keyboard fitting to handle.
 */
#include "app/win32/main_dialog_hotkeys.h"

#include "resources/message_ids.h"

namespace quadrelle::win32 {

namespace {

// A key held down does not repeat the hotkey: one press, one move.
constexpr UINT kNoRepeat = 0x4000;  // MOD_NOREPEAT

// Depends on the action alone, so registering, lookup and release agree: index 2 gives
// kFirstHotkeyId + 2.
int IdOf(HotkeyAction action) { return kFirstHotkeyId + static_cast<int>(IndexOf(action)); }

}  // namespace

std::vector<Hotkey> MainDialogHotkeys::Register(const GestureOptions& options) {
  // Must come first: two actions swapping keys would otherwise be refused over this window's own
  // earlier registrations.
  UnregisterAll();
  std::vector<Hotkey> refused;
  for (const HotkeyBinding& binding : HotkeyBindings(options)) {
    if (RegisterHotKey(window_, IdOf(binding.action), binding.hotkey.modifiers | kNoRepeat, binding.hotkey.virtualKey)) {
      registered_.push_back(binding);
    } else {
      refused_.push_back(binding.action);
      refused.push_back(binding.hotkey);
    }
  }
  return refused;
}

std::optional<HotkeyOutcome> MainDialogHotkeys::OnHotkey(WPARAM id) {
  for (const HotkeyBinding& binding : registered_) {
    if (static_cast<WPARAM>(IdOf(binding.action)) == id) return fitting_.OnHotkey(binding.action);
  }
  return std::nullopt;
}

void MainDialogHotkeys::UnregisterAll() {
  // The ids to release come from this list, so it is cleared only afterwards.
  for (const HotkeyBinding& binding : registered_) UnregisterHotKey(window_, IdOf(binding.action));
  registered_.clear();
  refused_.clear();
}

}  // namespace quadrelle::win32

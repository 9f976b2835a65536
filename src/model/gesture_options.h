#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/running_state.h"

namespace quadrelle {

// What a hotkey does. Area, Front: nine each, for area 1-9 of the foreground window's monitor.
enum class HotkeyAction {
  Area1, Area2, Area3, Area4, Area5, Area6, Area7, Area8, Area9,
  Left, Right, Up, Down,
  Front1, Front2, Front3, Front4, Front5, Front6, Front7, Front8, Front9,
  PutBack,
};
constexpr std::size_t kHotkeyActionCount = static_cast<std::size_t>(HotkeyAction::PutBack) + 1;
constexpr int kHotkeyAreas = 9;

constexpr HotkeyAction HotkeyActionAt(std::size_t index) { return static_cast<HotkeyAction>(index); }
constexpr std::size_t IndexOf(HotkeyAction action) { return static_cast<std::size_t>(action); }

// The 1-based area number of an Area or Front action; none for the others.
std::optional<int> AreaNumberOf(HotkeyAction action);

// The action's key in "Option" ("HotkeyArea1", "HotkeyLeft", "HotkeyFront1", "HotkeyPutBack").
std::u16string HotkeyOptionKey(HotkeyAction action);
// What an action has when "Option" does not name it: Win+Ctrl+Alt with the digit or the arrow
// for moving, Win+Ctrl+Alt+Home for putting every window back, nothing for bringing to the front.
// Ctrl+Alt alone is AltGr on many keyboards, Win+arrows are Windows' own.
std::u16string DefaultHotkeyText(HotkeyAction action);

// The key that, held during a title-bar drag, shows the overlay.
enum class OverlayKey { Shift, Ctrl, Alt };
// Its virtual-key code (VK_SHIFT, VK_CONTROL, VK_MENU).
std::uint32_t VirtualKeyOf(OverlayKey key);
// "Shift", "Ctrl", "Alt" as stored in "Option" / "OverlayKey".
std::u16string_view OverlayKeyText(OverlayKey key);
// Any letter case; none for anything else.
std::optional<OverlayKey> ParseOverlayKey(std::u16string_view text);

// The field of RunningState that holds the action's hotkey text.
std::u16string RunningState::*HotkeyTextField(HotkeyAction action);

// The options of the keyboard and the drag gesture as the decisions use them.
struct GestureOptions {
  std::array<std::u16string, kHotkeyActionCount> hotkeyTexts = DefaultHotkeyTexts();
  bool restoreSizeOnDragOut = true;
  OverlayKey overlayKey = OverlayKey::Shift;

  static std::array<std::u16string, kHotkeyActionCount> DefaultHotkeyTexts();
  const std::u16string& HotkeyTextOf(HotkeyAction action) const { return hotkeyTexts[IndexOf(action)]; }
};

// The options the state holds; an unreadable overlay key is [Shift].
GestureOptions GestureOptionsOf(const RunningState& state);

}  // namespace quadrelle

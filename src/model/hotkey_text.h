#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quadrelle {

// Modifier bits of a hotkey, the values RegisterHotKey takes (MOD_ALT, MOD_CONTROL, MOD_SHIFT,
// MOD_WIN).
constexpr std::uint32_t kHotkeyAlt = 0x1;
constexpr std::uint32_t kHotkeyCtrl = 0x2;
constexpr std::uint32_t kHotkeyShift = 0x4;
constexpr std::uint32_t kHotkeyWin = 0x8;

// A key combination the system can register: modifier bits and a virtual-key code.
struct Hotkey {
  std::uint32_t modifiers = 0;
  std::uint32_t virtualKey = 0;
  friend bool operator==(const Hotkey& a, const Hotkey& b) {
    return a.modifiers == b.modifiers && a.virtualKey == b.virtualKey;
  }
  friend bool operator!=(const Hotkey& a, const Hotkey& b) { return !(a == b); }
};

// What a stored hotkey text means.
enum class HotkeyTextKind {
  Off,      // empty (or only blanks): the action has no hotkey
  Hotkey,   // a combination to register
  Invalid,  // not readable, or a key alone or with [Shift] only, which would take typing away
};

struct ParsedHotkey {
  HotkeyTextKind kind = HotkeyTextKind::Off;
  Hotkey hotkey;
};

// Reads the readable form "Win+Ctrl+Alt+Shift+Key": modifiers in any order, any letter case,
// blanks around the parts; the key last. Keys: A-Z, 0-9, F1-F24, Left, Right, Up, Down, Home,
// End, PageUp, PageDown, Insert, Delete, Space, Num0-Num9. At least one of Win, Ctrl and Alt
// must be there.
ParsedHotkey ParseHotkeyText(std::u16string_view text);

// The readable form with the modifiers in the order Win, Ctrl, Alt, Shift; empty for a key
// that has no name above.
std::u16string HotkeyText(const Hotkey& hotkey);

// The key's own name (as it stands last in the text), or empty.
std::u16string KeyName(std::uint32_t virtualKey);

}  // namespace quadrelle

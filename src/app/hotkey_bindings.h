#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "model/gesture_options.h"
#include "model/hotkey_text.h"

namespace quadrelle {

// One hotkey to register for one action.
struct HotkeyBinding {
  HotkeyAction action;
  Hotkey hotkey;
  friend bool operator==(const HotkeyBinding& a, const HotkeyBinding& b) {
    return a.action == b.action && a.hotkey == b.hotkey;
  }
};

// The hotkeys to register, in action order: every readable text; an action whose hotkey an
// earlier action already has gets none (the system would refuse it as taken by this program).
std::vector<HotkeyBinding> HotkeyBindings(const GestureOptions& options);

// The state of one action's text as the settings page shows it.
enum class HotkeyTextState { Off, Valid, Invalid, SameAsEarlier };
HotkeyTextState StateOfHotkeyText(const GestureOptions& options, HotkeyAction action);

// The texts that register nothing, as the settings page lists them: unreadable ones, ones an
// earlier action has, and ones the system refused (`refused`: the actions it refused).
struct HotkeyProblems {
  std::vector<std::u16string> unreadable;
  std::vector<std::u16string> repeated;
  std::vector<std::u16string> taken;
  bool None() const { return unreadable.empty() && repeated.empty() && taken.empty(); }
};
HotkeyProblems ProblemsOf(const GestureOptions& options, const std::vector<HotkeyAction>& refused);

// The hotkeys the system refused are told once per start: the first refusal's texts, joined
// with ", ", and nothing after.
class RefusedHotkeyReport {
 public:
  std::optional<std::u16string> Report(const std::vector<Hotkey>& refused);

 private:
  bool reported_ = false;
};

}  // namespace quadrelle

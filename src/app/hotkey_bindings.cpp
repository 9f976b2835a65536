#include "app/hotkey_bindings.h"

namespace quadrelle {

std::vector<HotkeyBinding> HotkeyBindings(const GestureOptions& options) {
  std::vector<HotkeyBinding> bindings;
  for (std::size_t i = 0; i < kHotkeyActionCount; ++i) {
    const HotkeyAction action = HotkeyActionAt(i);
    if (StateOfHotkeyText(options, action) == HotkeyTextState::Valid) {
      bindings.push_back({action, ParseHotkeyText(options.HotkeyTextOf(action)).hotkey});
    }
  }
  return bindings;
}

HotkeyTextState StateOfHotkeyText(const GestureOptions& options, HotkeyAction action) {
  const ParsedHotkey parsed = ParseHotkeyText(options.HotkeyTextOf(action));
  if (parsed.kind == HotkeyTextKind::Off) return HotkeyTextState::Off;
  if (parsed.kind == HotkeyTextKind::Invalid) return HotkeyTextState::Invalid;
  for (std::size_t earlier = 0; earlier < IndexOf(action); ++earlier) {
    const ParsedHotkey other = ParseHotkeyText(options.hotkeyTexts[earlier]);
    if (other.kind == HotkeyTextKind::Hotkey && other.hotkey == parsed.hotkey) return HotkeyTextState::SameAsEarlier;
  }
  return HotkeyTextState::Valid;
}

HotkeyProblems ProblemsOf(const GestureOptions& options, const std::vector<HotkeyAction>& refused) {
  HotkeyProblems problems;
  for (std::size_t i = 0; i < kHotkeyActionCount; ++i) {
    const HotkeyAction action = HotkeyActionAt(i);
    const std::u16string& text = options.HotkeyTextOf(action);
    switch (StateOfHotkeyText(options, action)) {
      case HotkeyTextState::Invalid:
        problems.unreadable.push_back(text);
        break;
      case HotkeyTextState::SameAsEarlier:
        problems.repeated.push_back(text);
        break;
      case HotkeyTextState::Valid:
        for (const HotkeyAction r : refused) {
          if (r == action) problems.taken.push_back(HotkeyText(ParseHotkeyText(text).hotkey));
        }
        break;
      case HotkeyTextState::Off:
        break;
    }
  }
  return problems;
}

std::optional<std::u16string> RefusedHotkeyReport::Report(const std::vector<Hotkey>& refused) {
  if (reported_ || refused.empty()) return std::nullopt;
  reported_ = true;
  std::u16string text;
  for (const Hotkey& hotkey : refused) text += (text.empty() ? u"" : u", ") + HotkeyText(hotkey);
  return text;
}

}  // namespace quadrelle

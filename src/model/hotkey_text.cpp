#include "model/hotkey_text.h"

#include <array>

#include "platform/text.h"

namespace quadrelle {

namespace {

struct ModifierName {
  std::u16string_view name;
  std::uint32_t bit;
};

// In the order the written form uses.
constexpr std::array<ModifierName, 4> kModifiers{{
    {u"Win", kHotkeyWin}, {u"Ctrl", kHotkeyCtrl}, {u"Alt", kHotkeyAlt}, {u"Shift", kHotkeyShift}}};

struct NamedKey {
  std::u16string_view name;
  std::uint32_t virtualKey;
};

constexpr std::array<NamedKey, 10> kNamedKeys{{{u"Left", 0x25},
                                               {u"Up", 0x26},
                                               {u"Right", 0x27},
                                               {u"Down", 0x28},
                                               {u"Home", 0x24},
                                               {u"End", 0x23},
                                               {u"PageUp", 0x21},
                                               {u"PageDown", 0x22},
                                               {u"Insert", 0x2D},
                                               {u"Delete", 0x2E}}};
constexpr std::uint32_t kSpaceKey = 0x20;
constexpr std::uint32_t kFirstFunctionKey = 0x70;  // VK_F1
constexpr int kFunctionKeys = 24;
constexpr std::uint32_t kFirstNumpadKey = 0x60;  // VK_NUMPAD0

std::u16string_view Trimmed(std::u16string_view text) {
  while (!text.empty() && (text.front() == u' ' || text.front() == u'\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == u' ' || text.back() == u'\t')) text.remove_suffix(1);
  return text;
}

// "7" of "F7" or "Num7": a small decimal number without sign or leading zero.
std::optional<int> SmallNumber(std::u16string_view digits) {
  if (digits.empty() || digits.size() > 2 || (digits.size() == 2 && digits[0] == u'0')) return std::nullopt;
  int value = 0;
  for (const char16_t c : digits) {
    if (c < u'0' || c > u'9') return std::nullopt;
    value = value * 10 + (c - u'0');
  }
  return value;
}

bool StartsWithIgnoringCase(std::u16string_view text, std::u16string_view prefix) {
  return text.size() >= prefix.size() && EqualsIgnoringAsciiCase(text.substr(0, prefix.size()), prefix);
}

std::optional<std::uint32_t> KeyOfName(std::u16string_view name) {
  if (name.size() == 1) {
    const char16_t c = AsciiUpper(name[0]);
    if ((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')) return static_cast<std::uint32_t>(c);
    return std::nullopt;
  }
  for (const NamedKey& key : kNamedKeys) {
    if (EqualsIgnoringAsciiCase(name, key.name)) return key.virtualKey;
  }
  if (EqualsIgnoringAsciiCase(name, u"Space")) return kSpaceKey;
  if (StartsWithIgnoringCase(name, u"Num")) {
    const auto digit = SmallNumber(name.substr(3));
    if (digit && *digit <= 9) return kFirstNumpadKey + static_cast<std::uint32_t>(*digit);
    return std::nullopt;
  }
  if (StartsWithIgnoringCase(name, u"F")) {
    const auto number = SmallNumber(name.substr(1));
    if (number && *number >= 1 && *number <= kFunctionKeys) return kFirstFunctionKey + static_cast<std::uint32_t>(*number - 1);
  }
  return std::nullopt;
}

}  // namespace

ParsedHotkey ParseHotkeyText(std::u16string_view text) {
  text = Trimmed(text);
  if (text.empty()) return {};
  const ParsedHotkey invalid{HotkeyTextKind::Invalid, {}};
  Hotkey hotkey;
  for (;;) {
    const std::size_t plus = text.find(u'+');
    const std::u16string_view part = Trimmed(text.substr(0, plus));
    if (plus == std::u16string_view::npos) {
      const auto key = KeyOfName(part);
      if (!key) return invalid;
      hotkey.virtualKey = *key;
      break;
    }
    bool known = false;
    for (const ModifierName& modifier : kModifiers) {
      if (!EqualsIgnoringAsciiCase(part, modifier.name)) continue;
      if ((hotkey.modifiers & modifier.bit) != 0) return invalid;  // "Ctrl+Ctrl+1" is a typing slip
      hotkey.modifiers |= modifier.bit;
      known = true;
    }
    if (!known) return invalid;
    text.remove_prefix(plus + 1);
  }
  if ((hotkey.modifiers & (kHotkeyWin | kHotkeyCtrl | kHotkeyAlt)) == 0) return invalid;
  return {HotkeyTextKind::Hotkey, hotkey};
}

std::u16string KeyName(std::uint32_t virtualKey) {
  if ((virtualKey >= u'A' && virtualKey <= u'Z') || (virtualKey >= u'0' && virtualKey <= u'9')) {
    return std::u16string(1, static_cast<char16_t>(virtualKey));
  }
  for (const NamedKey& key : kNamedKeys) {
    if (key.virtualKey == virtualKey) return std::u16string(key.name);
  }
  if (virtualKey == kSpaceKey) return u"Space";
  if (virtualKey >= kFirstNumpadKey && virtualKey <= kFirstNumpadKey + 9) return u"Num" + DecimalText(virtualKey - kFirstNumpadKey);
  if (virtualKey >= kFirstFunctionKey && virtualKey < kFirstFunctionKey + kFunctionKeys) {
    return u"F" + DecimalText(virtualKey - kFirstFunctionKey + 1);
  }
  return {};
}

std::u16string HotkeyText(const Hotkey& hotkey) {
  std::u16string key = KeyName(hotkey.virtualKey);
  if (key.empty()) return {};
  std::u16string text;
  for (const ModifierName& modifier : kModifiers) {
    if ((hotkey.modifiers & modifier.bit) != 0) text += std::u16string(modifier.name) + u"+";
  }
  return text + key;
}

}  // namespace quadrelle

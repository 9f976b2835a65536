#include "model/gesture_options.h"

#include "platform/text.h"

namespace quadrelle {

namespace {

constexpr std::array<std::u16string_view, 4> kDirectionNames{u"Left", u"Right", u"Up", u"Down"};

bool IsAreaAction(HotkeyAction action) { return action <= HotkeyAction::Area9; }
bool IsFrontAction(HotkeyAction action) { return action >= HotkeyAction::Front1 && action <= HotkeyAction::Front9; }
std::size_t DirectionIndex(HotkeyAction action) { return IndexOf(action) - IndexOf(HotkeyAction::Left); }

}  // namespace

std::optional<int> AreaNumberOf(HotkeyAction action) {
  if (IsAreaAction(action)) return static_cast<int>(IndexOf(action) - IndexOf(HotkeyAction::Area1)) + 1;
  if (IsFrontAction(action)) return static_cast<int>(IndexOf(action) - IndexOf(HotkeyAction::Front1)) + 1;
  return std::nullopt;
}

std::u16string HotkeyOptionKey(HotkeyAction action) {
  if (IsAreaAction(action)) return u"HotkeyArea" + DecimalText(*AreaNumberOf(action));
  if (IsFrontAction(action)) return u"HotkeyFront" + DecimalText(*AreaNumberOf(action));
  if (action == HotkeyAction::PutBack) return u"HotkeyPutBack";
  return u"Hotkey" + std::u16string(kDirectionNames[DirectionIndex(action)]);
}

std::u16string DefaultHotkeyText(HotkeyAction action) {
  if (IsAreaAction(action)) return u"Win+Ctrl+Alt+" + DecimalText(*AreaNumberOf(action));
  if (IsFrontAction(action)) return {};
  if (action == HotkeyAction::PutBack) return u"Win+Ctrl+Alt+Home";
  return u"Win+Ctrl+Alt+" + std::u16string(kDirectionNames[DirectionIndex(action)]);
}

std::u16string RunningState::*HotkeyTextField(HotkeyAction action) {
  static constexpr std::u16string RunningState::*kFields[kHotkeyActionCount] = {
    &RunningState::hotkeyArea1,
    &RunningState::hotkeyArea2,
    &RunningState::hotkeyArea3,
    &RunningState::hotkeyArea4,
    &RunningState::hotkeyArea5,
    &RunningState::hotkeyArea6,
    &RunningState::hotkeyArea7,
    &RunningState::hotkeyArea8,
    &RunningState::hotkeyArea9,
    &RunningState::hotkeyLeft,
    &RunningState::hotkeyRight,
    &RunningState::hotkeyUp,
    &RunningState::hotkeyDown,
    &RunningState::hotkeyFront1,
    &RunningState::hotkeyFront2,
    &RunningState::hotkeyFront3,
    &RunningState::hotkeyFront4,
    &RunningState::hotkeyFront5,
    &RunningState::hotkeyFront6,
    &RunningState::hotkeyFront7,
    &RunningState::hotkeyFront8,
    &RunningState::hotkeyFront9,
    &RunningState::hotkeyPutBack};
  return kFields[IndexOf(action)];
}

GestureOptions GestureOptionsOf(const RunningState& state) {
  GestureOptions options;
  for (std::size_t i = 0; i < kHotkeyActionCount; ++i) options.hotkeyTexts[i] = state.*HotkeyTextField(HotkeyActionAt(i));
  options.restoreSizeOnDragOut = state.restoreSizeOnDragOut;
  options.overlayKey = ParseOverlayKey(state.overlayKey).value_or(OverlayKey::Shift);
  return options;
}

std::array<std::u16string, kHotkeyActionCount> GestureOptions::DefaultHotkeyTexts() {
  std::array<std::u16string, kHotkeyActionCount> texts;
  for (std::size_t i = 0; i < kHotkeyActionCount; ++i) texts[i] = DefaultHotkeyText(HotkeyActionAt(i));
  return texts;
}

std::uint32_t VirtualKeyOf(OverlayKey key) {
  switch (key) {
    case OverlayKey::Ctrl: return 0x11;
    case OverlayKey::Alt: return 0x12;
    case OverlayKey::Shift: break;
  }
  return 0x10;
}

std::u16string_view OverlayKeyText(OverlayKey key) {
  switch (key) {
    case OverlayKey::Ctrl: return u"Ctrl";
    case OverlayKey::Alt: return u"Alt";
    case OverlayKey::Shift: break;
  }
  return u"Shift";
}

std::optional<OverlayKey> ParseOverlayKey(std::u16string_view text) {
  for (const OverlayKey key : {OverlayKey::Shift, OverlayKey::Ctrl, OverlayKey::Alt}) {
    if (EqualsIgnoringAsciiCase(text, OverlayKeyText(key))) return key;
  }
  return std::nullopt;
}

}  // namespace quadrelle

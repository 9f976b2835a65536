#include <string>
#include <vector>

#include "../common/console_text.h"
#include "commands.h"

namespace quadrelle::e2e {
namespace {

// A key event as a keyboard would give it: virtual key with its scan code, so that low-level
// hooks see the same vkCode as for the real key (VK_LSHIFT for the left [Shift]).
bool SendKeyEvent(WORD virtualKey, bool release) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = virtualKey;
  input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC));
  input.ki.dwFlags = release ? KEYEVENTF_KEYUP : 0;
  return SendInput(1, &input, sizeof input) == 1;
}

WORD ShiftKey(const Arguments& arguments) {
  const std::wstring side = arguments.Text(L"key").value_or(L"left");
  if (side == L"left") return VK_LSHIFT;
  if (side == L"right") return VK_RSHIFT;
  if (side == L"generic") return VK_SHIFT;
  throw UsageError{L"--key is left, right or generic"};
}

}  // namespace

// Emulates the keyboard's auto-repeat, which Xvfb does not give modifier keys: a key-down at
// once and then every --every ms until --for ms have passed or the file --stop-file exists, and
// a key-up at the end with --up.
int RepeatShift(const Arguments& arguments) {
  const WORD key = ShiftKey(arguments);
  const long long every = arguments.Number(L"every", 40);
  const long long duration = arguments.Number(L"for", 0);
  const std::wstring stopFile = arguments.Text(L"stop-file").value_or(L"");
  if (every <= 0 || duration < 0) throw UsageError{L"--every must be positive and --for not negative"};
  const auto stopRequested = [&] {
    return !stopFile.empty() && GetFileAttributesW(stopFile.c_str()) != INVALID_FILE_ATTRIBUTES;
  };
  const ULONGLONG start = GetTickCount64();
  long long sent = 0;
  for (long long due = 0; due <= duration && !stopRequested(); due += every) {
    const ULONGLONG now = GetTickCount64() - start;
    if (static_cast<ULONGLONG>(due) > now) Sleep(static_cast<DWORD>(static_cast<ULONGLONG>(due) - now));
    if (!SendKeyEvent(key, false)) return kNotFound;
    ++sent;
  }
  if (arguments.Has(L"up") && !SendKeyEvent(key, true)) return kNotFound;
  PrintLine(L"keydowns=" + std::to_wstring(sent) + L"\tkeyup=" + std::to_wstring(arguments.Has(L"up") ? 1 : 0));
  return kFound;
}

int SendKey(const Arguments& arguments) {
  const auto key = static_cast<WORD>(arguments.Number(L"vk", 0));
  if (key == 0) throw UsageError{L"--vk=N is needed"};
  const bool down = !arguments.Has(L"up");
  const bool up = !arguments.Has(L"down");
  if (down && !SendKeyEvent(key, false)) return kNotFound;
  if (up && !SendKeyEvent(key, true)) return kNotFound;
  return kFound;
}

namespace {

// The modifiers named by --win, --ctrl, --alt and --shift, in the order a hand presses them.
std::vector<WORD> ChordModifiers(const Arguments& arguments) {
  std::vector<WORD> keys;
  if (arguments.Has(L"win")) keys.push_back(VK_LWIN);
  if (arguments.Has(L"ctrl")) keys.push_back(VK_LCONTROL);
  if (arguments.Has(L"alt")) keys.push_back(VK_LMENU);
  if (arguments.Has(L"shift")) keys.push_back(VK_LSHIFT);
  return keys;
}

UINT HotkeyModifiers(const Arguments& arguments) {
  UINT modifiers = 0;
  if (arguments.Has(L"win")) modifiers |= MOD_WIN;
  if (arguments.Has(L"ctrl")) modifiers |= MOD_CONTROL;
  if (arguments.Has(L"alt")) modifiers |= MOD_ALT;
  if (arguments.Has(L"shift")) modifiers |= MOD_SHIFT;
  return modifiers;
}

}  // namespace

int SendChord(const Arguments& arguments) {
  const auto key = static_cast<WORD>(arguments.Number(L"vk", 0));
  if (key == 0) throw UsageError{L"--vk=N is needed"};
  const std::vector<WORD> modifiers = ChordModifiers(arguments);
  bool sent = true;
  for (const WORD modifier : modifiers) sent = SendKeyEvent(modifier, false) && sent;
  sent = SendKeyEvent(key, false) && sent;
  sent = SendKeyEvent(key, true) && sent;
  for (auto it = modifiers.rbegin(); it != modifiers.rend(); ++it) sent = SendKeyEvent(*it, true) && sent;
  return sent ? kFound : kNotFound;
}

int TakeHotkey(const Arguments& arguments) {
  const auto key = static_cast<UINT>(arguments.Number(L"vk", 0));
  if (key == 0) throw UsageError{L"--vk=N is needed"};
  const long long duration = arguments.Number(L"for", 10000);
  if (!RegisterHotKey(nullptr, 1, HotkeyModifiers(arguments), key)) {
    PrintLine(L"refused");
    return kNotFound;
  }
  PrintLine(L"taken");
  const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(duration);
  MSG message;
  while (GetTickCount64() < end) {
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    Sleep(20);
  }
  UnregisterHotKey(nullptr, 1);
  return kFound;
}

}  // namespace quadrelle::e2e

#include "app/win32/keyboard_gestures_dialog.h"

#include <utility>

#include "app/hotkey_bindings.h"
#include "app/overlay_key_texts.h"
#include "platform/win32/win32_boundary.h"
#include "resources/resource_ids.h"

namespace quadrelle::win32 {

namespace {

constexpr OverlayKey kOverlayKeys[] = {OverlayKey::Shift, OverlayKey::Ctrl, OverlayKey::Alt};

static_assert(IDC_HOTKEY_PUT_BACK - IDC_HOTKEY_AREA1 + 1 == static_cast<int>(kHotkeyActionCount), "one edit per action");
int EditOf(HotkeyAction action) { return IDC_HOTKEY_AREA1 + static_cast<int>(IndexOf(action)); }

std::u16string ControlText(HWND control) {
  const int length = GetWindowTextLengthW(control);
  if (length <= 0) return {};
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  const int copied = GetWindowTextW(control, text.data(), length + 1);
  return FromWide(text.c_str(), static_cast<size_t>(copied > 0 ? copied : 0));
}

std::u16string Joined(const std::vector<std::u16string>& texts) {
  std::u16string joined;
  for (const std::u16string& text : texts) joined += (joined.empty() ? u"" : u", ") + text;
  return joined;
}

}  // namespace

CKeyboardGesturesDlg::CKeyboardGesturesDlg(HINSTANCE instance, Parts parts)
    : Dialog(instance, IDD_KEYBOARD_AND_GESTURES), parts_(std::move(parts)) {}

bool CKeyboardGesturesDlg::OnInitDialog() {
  const GestureOptions options = GestureOptionsOf(parts_.state);
  for (std::size_t i = 0; i < kHotkeyActionCount; ++i) {
    const HotkeyAction action = HotkeyActionAt(i);
    SetDlgItemTextW(hwnd(), EditOf(action), Wide(options.HotkeyTextOf(action)));
  }
  CheckDlgButton(hwnd(), IDC_RESTORE_SIZE_CHECK, options.restoreSizeOnDragOut ? BST_CHECKED : BST_UNCHECKED);
  const HWND combo = Item(IDC_OVERLAY_KEY_COMBO);
  for (const OverlayKey key : kOverlayKeys) {
    const std::u16string name = LoadResourceText(instance(), static_cast<UINT>(OverlayKeyNameStringId(key)));
    SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(name)));
  }
  for (std::size_t i = 0; i < std::size(kOverlayKeys); ++i) {
    if (kOverlayKeys[i] == options.overlayKey) SendMessageW(combo, CB_SETCURSEL, i, 0);
  }
  ShowStatus();
  return true;
}

void CKeyboardGesturesDlg::OnCommand(int id, int notifyCode, HWND control) {
  if (id >= IDC_HOTKEY_AREA1 && id <= IDC_HOTKEY_PUT_BACK && notifyCode == EN_KILLFOCUS) {
    TakeHotkeyText(HotkeyActionAt(static_cast<std::size_t>(id - IDC_HOTKEY_AREA1)));
    return;
  }
  if (id == IDC_RESTORE_SIZE_CHECK && notifyCode == BN_CLICKED) {
    parts_.state.restoreSizeOnDragOut = IsDlgButtonChecked(hwnd(), IDC_RESTORE_SIZE_CHECK) == BST_CHECKED;
    parts_.optionChanged(u"RestoreSizeOnDragOut");
    return;
  }
  if (id == IDC_OVERLAY_KEY_COMBO && notifyCode == CBN_SELCHANGE) {
    const LRESULT picked = SendMessageW(control, CB_GETCURSEL, 0, 0);
    if (picked < 0 || static_cast<std::size_t>(picked) >= std::size(kOverlayKeys)) return;
    parts_.state.overlayKey = std::u16string(OverlayKeyText(kOverlayKeys[picked]));
    parts_.optionChanged(u"OverlayKey");
    return;
  }
  Dialog::OnCommand(id, notifyCode, control);
}

void CKeyboardGesturesDlg::TakeHotkeyText(HotkeyAction action) {
  std::u16string text = ControlText(Item(EditOf(action)));
  // A readable text is kept in its written form; anything else as typed, so nothing is lost.
  const ParsedHotkey parsed = ParseHotkeyText(text);
  if (parsed.kind == HotkeyTextKind::Hotkey) text = HotkeyText(parsed.hotkey);
  if (parsed.kind == HotkeyTextKind::Off) text.clear();
  std::u16string& field = parts_.state.*HotkeyTextField(action);
  if (text != ControlText(Item(EditOf(action)))) SetDlgItemTextW(hwnd(), EditOf(action), Wide(text));
  if (text == field) return;
  field = text;
  parts_.optionChanged(HotkeyOptionKey(action));
  ShowStatus();
}

void CKeyboardGesturesDlg::ShowStatus() {
  const HotkeyProblems problems = ProblemsOf(GestureOptionsOf(parts_.state), parts_.refusedActions());
  std::u16string status;
  const auto add = [&](UINT label, const std::vector<std::u16string>& texts) {
    if (texts.empty()) return;
    status += (status.empty() ? u"" : u"\r\n") + LoadResourceText(instance(), label) + Joined(texts);
  };
  add(IDS_HOTKEYS_UNREADABLE, problems.unreadable);
  add(IDS_HOTKEYS_REPEATED, problems.repeated);
  add(IDS_HOTKEYS_TAKEN, problems.taken);
  if (problems.None()) status = LoadResourceText(instance(), IDS_HOTKEYS_ALL_REGISTERED);
  SetDlgItemTextW(hwnd(), IDC_HOTKEY_STATUS, Wide(status));
}

void CKeyboardGesturesDlg::TakeFocusedField() {
  const HWND focus = GetFocus();
  for (std::size_t i = 0; i < kHotkeyActionCount; ++i) {
    if (focus == Item(EditOf(HotkeyActionAt(i)))) TakeHotkeyText(HotkeyActionAt(i));
  }
}

void CKeyboardGesturesDlg::OnCancel() {
  // The field being edited is taken before the page goes.
  TakeFocusedField();
  Destroy();
}

void CKeyboardGesturesDlg::OnWindowDestroyed() {
  const std::function<void()> closed = std::move(parts_.onClosed);
  if (closed) closed();
}

}  // namespace quadrelle::win32

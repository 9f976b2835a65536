#include <algorithm>
#include <string>
#include <vector>

#include "../common/console_text.h"
#include "commands.h"
#include "window_query.h"

namespace quadrelle::e2e {
namespace {

LRESULT CheckState(HWND control) {
  DWORD_PTR state = 0;
  if (!SendMessageTimeoutW(control, BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG | SMTO_BLOCK, 1000, &state)) return -1;
  return static_cast<LRESULT>(state);
}

HWND ControlArgument(const Arguments& arguments) {
  HWND dialog = WindowArgument(arguments, 0);
  const auto id = static_cast<int>(arguments.PositionalNumber(1));
  HWND control = GetDlgItem(dialog, id);
  if (!control) throw UsageError{L"the dialog has no control " + std::to_wstring(id)};
  return control;
}

}  // namespace

int ListControls(const Arguments& arguments) {
  for (const WindowInfo& control : DescendantWindows(WindowArgument(arguments, 0))) {
    std::wstring line = L"id=" + std::to_wstring(control.controlId) + L"\t" + WindowLine(control);
    const bool isButton = control.className == L"Button";
    line += L"\tchecked=" + std::to_wstring(isButton ? CheckState(control.handle) : 0);
    RECT rect = control.rect;
    line += L"\tcenter=" + std::to_wstring((rect.left + rect.right) / 2) + L"," +
            std::to_wstring((rect.top + rect.bottom) / 2);
    PrintLine(line);
  }
  return kFound;
}

int PrintCheck(const Arguments& arguments) {
  const LRESULT state = CheckState(ControlArgument(arguments));
  PrintLine(std::to_wstring(state));
  return state < 0 ? kNotFound : kFound;
}

int ListComboItems(const Arguments& arguments) {
  HWND combo = ControlArgument(arguments);
  DWORD_PTR count = 0;
  DWORD_PTR selected = 0;
  if (!SendMessageTimeoutW(combo, CB_GETCOUNT, 0, 0, SMTO_ABORTIFHUNG | SMTO_BLOCK, 1000, &count) ||
      !SendMessageTimeoutW(combo, CB_GETCURSEL, 0, 0, SMTO_ABORTIFHUNG | SMTO_BLOCK, 1000, &selected)) {
    return kNotFound;
  }
  for (DWORD_PTR index = 0; index < count && index < 1000; ++index) {
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(combo, CB_GETLBTEXTLEN, index, 0, SMTO_ABORTIFHUNG | SMTO_BLOCK, 1000, &length) ||
        static_cast<LRESULT>(length) == CB_ERR) {
      continue;
    }
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(combo, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG | SMTO_BLOCK,
                        1000, &copied);
    text.resize(static_cast<LRESULT>(copied) == CB_ERR ? 0 : static_cast<size_t>(copied));
    PrintLine(L"index=" + std::to_wstring(index) + L"\tselected=" + std::to_wstring(index == selected ? 1 : 0) +
              L"\ttext=" + Escaped(text));
  }
  return kFound;
}

namespace {

// A push button's text needs its width and a little room for the frame on each side; a check
// box's or radio button's text comes after its box.
void ReportCutButtonText(HDC measuring, const WindowInfo& control) {
  if (control.title.empty()) return;
  const LONG kind = control.style & BS_TYPEMASK;
  const bool push = kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON;
  const bool box = kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX || kind == BS_RADIOBUTTON ||
                   kind == BS_AUTORADIOBUTTON || kind == BS_3STATE || kind == BS_AUTO3STATE;
  if ((!push && !box) || (control.style & BS_MULTILINE) != 0) return;
  RECT needed{};
  DrawTextW(measuring, control.title.c_str(), -1, &needed, DT_CALCRECT | DT_SINGLELINE);
  RECT client{};
  GetClientRect(control.handle, &client);
  const int room = push ? 2 * (GetSystemMetrics(SM_CXEDGE) + 1) : GetSystemMetrics(SM_CXMENUCHECK) + 3;
  if (needed.right + room <= client.right) return;
  PrintLine(L"id=" + std::to_wstring(control.controlId) + L"\tneeds=" + std::to_wstring(needed.right + room) + L"x" +
            std::to_wstring(needed.bottom) + L"\thas=" + std::to_wstring(client.right) + L"x" +
            std::to_wstring(client.bottom) + L"\ttext=" + Escaped(control.title));
}

// A label whose text ends (measured as it is painted) within two pixels of a control beside it
// on the same lines touches it.
void ReportTouchedControl(const WindowInfo& label, const RECT& needed, const std::vector<WindowInfo>& controls) {
  const LONG textRight = label.rect.left + std::min(needed.right, label.rect.right - label.rect.left);
  const LONG textBottom = label.rect.top + needed.bottom;
  for (const WindowInfo& other : controls) {
    if (other.handle == label.handle || !other.visible || other.className == L"Static") continue;
    const bool beside = other.rect.left >= label.rect.left + 1 && other.rect.top < textBottom &&
                        other.rect.bottom > label.rect.top;
    if (beside && other.rect.left - textRight < 2 && other.rect.right > label.rect.left) {
      PrintLine(L"id=" + std::to_wstring(label.controlId) + L"\ttouches=" + std::to_wstring(other.controlId) +
                L"\ttext=" + Escaped(label.title));
    }
  }
}

}  // namespace

int ListClippedTexts(const Arguments& arguments) {
  // GDI fonts belong to the process that made them, so the dialog's font is made again here
  // from its template's face and size; the same prefix and locale resolve it to the same font.
  const std::wstring face = arguments.Text(L"font").value_or(L"MS Shell Dlg");
  const long long points = arguments.Number(L"points", 8);
  HDC screen = GetDC(nullptr);
  const int height = -MulDiv(static_cast<int>(points), GetDeviceCaps(screen, LOGPIXELSY), 72);
  HFONT font = CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, face.c_str());
  HDC measuring = CreateCompatibleDC(screen);
  ReleaseDC(nullptr, screen);
  HGDIOBJ previous = SelectObject(measuring, font);
  const std::vector<WindowInfo> controls = DescendantWindows(WindowArgument(arguments, 0));
  for (const WindowInfo& control : controls) {
    if (!control.visible) continue;
    if (control.className == L"Button") {
      ReportCutButtonText(measuring, control);
      continue;
    }
    const LONG kind = control.style & SS_TYPEMASK;
    const bool wraps = kind == SS_LEFT || kind == SS_CENTER || kind == SS_RIGHT;
    if (control.className != L"Static" || control.title.empty() || (!wraps && kind != SS_LEFTNOWORDWRAP)) continue;
    RECT client{};
    GetClientRect(control.handle, &client);
    // What the static control's own painting needs: word-wrapped lines unless it is told not to
    // wrap; a word wider than the control widens the measured rectangle.
    RECT needed = client;
    UINT format = DT_CALCRECT | DT_EXPANDTABS | (wraps ? DT_WORDBREAK : DT_SINGLELINE);
    if ((control.style & SS_NOPREFIX) != 0) format |= DT_NOPREFIX;
    DrawTextW(measuring, control.title.c_str(), -1, &needed, format);
    ReportTouchedControl(control, needed, controls);
    if (needed.right <= client.right && needed.bottom <= client.bottom) continue;
    PrintLine(L"id=" + std::to_wstring(control.controlId) + L"\tneeds=" + std::to_wstring(needed.right) + L"x" +
              std::to_wstring(needed.bottom) + L"\thas=" + std::to_wstring(client.right) + L"x" +
              std::to_wstring(client.bottom) + L"\ttext=" + Escaped(control.title));
  }
  SelectObject(measuring, previous);
  DeleteDC(measuring);
  DeleteObject(font);
  return kFound;
}

int ClickButton(const Arguments& arguments) {
  return PostMessageW(ControlArgument(arguments), BM_CLICK, 0, 0) ? kFound : kNotFound;
}

}  // namespace quadrelle::e2e

#include "monitors/win32/win32_monitor_combo.h"

#include <algorithm>

#include "platform/win32/ui/unique_handles.h"
#include "platform/win32/win32_boundary.h"

namespace quadrelle::win32 {
namespace {

// The width of the widest text in the combo box's font, in pixels; 0 when it cannot be measured.
int WidestTextWidth(HWND combo, const std::vector<std::u16string>& texts) {
  const WindowDc dc(combo);
  if (!dc) return 0;
  const SelectedObject font(dc.get(), reinterpret_cast<HGDIOBJ>(SendMessageW(combo, WM_GETFONT, 0, 0)));
  int widest = 0;
  for (const std::u16string& text : texts) {
    SIZE size{};
    if (GetTextExtentPoint32W(dc.get(), Wide(text), static_cast<int>(text.size()), &size)) widest = std::max(widest, static_cast<int>(size.cx));
  }
  return widest;
}

}  // namespace

void ShowMonitorComboItems(HWND combo, const std::vector<std::u16string>& texts) {
  SendMessageW(combo, CB_RESETCONTENT, 0, 0);
  for (size_t slot = 0; slot < texts.size(); ++slot) {
    const LRESULT item =
        SendMessageW(combo, CB_INSERTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(Wide(texts[slot])));
    if (item != CB_ERR && item != CB_ERRSPACE) {
      SendMessageW(combo, CB_SETITEMDATA, static_cast<WPARAM>(item), static_cast<LPARAM>(slot));
    }
  }
  SendMessageW(combo, CB_SETCURSEL, 0, 0);
  // A monitor's long name shows whole in the open list, which may be wider than the box.
  const int margins = 4 * GetSystemMetrics(SM_CXEDGE) + GetSystemMetrics(SM_CXVSCROLL);
  SendMessageW(combo, CB_SETDROPPEDWIDTH, static_cast<WPARAM>(WidestTextWidth(combo, texts) + margins), 0);
}

}  // namespace quadrelle::win32

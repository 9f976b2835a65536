#include "monitors/win32/win32_monitor_combo.h"

#include "platform/win32/win32_boundary.h"

namespace quadrelle::win32 {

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
}

}  // namespace quadrelle::win32

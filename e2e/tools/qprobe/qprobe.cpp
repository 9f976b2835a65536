// A hook library that qdriver loads into the process owning a popup menu, to read the menu's
// items there: under Wine a menu handle means nothing in another process.

#include <windows.h>

#include <iterator>
#include <string>

#include "../common/console_text.h"
#include "../common/probe_protocol.h"

namespace quadrelle::e2e {
namespace {

std::wstring MenuItemLine(HWND menuWindow, HMENU menu, int position) {
  wchar_t text[512] = L"";
  MENUITEMINFOW item{};
  item.cbSize = sizeof item;
  item.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_STRING | MIIM_SUBMENU;
  item.dwTypeData = text;
  item.cch = static_cast<UINT>(std::size(text));
  if (!GetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &item)) {
    return L"index=" + std::to_wstring(position) + L"\terror=unreadable";
  }
  const UINT state = GetMenuState(menu, static_cast<UINT>(position), MF_BYPOSITION);
  RECT rect{};
  GetMenuItemRect(menuWindow, menu, static_cast<UINT>(position), &rect);
  const bool separator = (item.fType & MFT_SEPARATOR) != 0;
  std::wstring line = L"index=" + std::to_wstring(position);
  line += L"\tid=" + std::to_wstring(item.wID);
  line += L"\tseparator=" + std::to_wstring(separator ? 1 : 0);
  line += L"\tgrayed=" + std::to_wstring((state & MF_GRAYED) ? 1 : 0);
  line += L"\tdisabled=" + std::to_wstring((state & MF_DISABLED) ? 1 : 0);
  line += L"\tdefault=" + std::to_wstring((item.fState & MFS_DEFAULT) ? 1 : 0);
  line += L"\tchecked=" + std::to_wstring((state & MF_CHECKED) ? 1 : 0);
  line += L"\trect=" + RectText(rect);
  line += L"\tcenter=" + std::to_wstring((rect.left + rect.right) / 2) + L"," +
          std::to_wstring((rect.top + rect.bottom) / 2);
  line += L"\ttext=" + Escaped(separator ? L"" : text);
  return line;
}

std::wstring MenuItemLines(HWND menuWindow) {
  const auto menu = reinterpret_cast<HMENU>(SendMessageW(menuWindow, MN_GETHMENU, 0, 0));
  const int count = menu ? GetMenuItemCount(menu) : -1;
  if (count < 0) return L"error=no menu\n";
  std::wstring lines;
  for (int position = 0; position < count; ++position) lines += MenuItemLine(menuWindow, menu, position) + L"\n";
  return lines;
}

void WriteReply(DWORD driverProcessId, const std::wstring& reply) {
  HANDLE mapping = OpenFileMappingW(FILE_MAP_WRITE, FALSE, ProbeReplyMappingName(driverProcessId).c_str());
  if (!mapping) return;
  if (auto* view = static_cast<wchar_t*>(MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, 0))) {
    const size_t length = reply.size() < kProbeReplyChars - 1 ? reply.size() : kProbeReplyChars - 1;
    reply.copy(view, length);
    view[length] = L'\0';
    UnmapViewOfFile(view);
  }
  CloseHandle(mapping);
}

}  // namespace
}  // namespace quadrelle::e2e

extern "C" __declspec(dllexport) LRESULT CALLBACK QuadrelleProbeCallWndProc(int code, WPARAM wParam, LPARAM lParam) {
  using namespace quadrelle::e2e;
  static const UINT requestMessage = RegisterWindowMessageW(kProbeRequestMessageName);
  if (code == HC_ACTION) {
    const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (sent->message == requestMessage && sent->wParam == kProbeMenuItems) {
      WriteReply(static_cast<DWORD>(sent->lParam), MenuItemLines(sent->hwnd));
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

#include "app/win32/monitor_number_window.h"

#include <algorithm>

#include "platform/win32/win32_boundary.h"
#include "resources/message_ids.h"

namespace quadrelle::win32 {

namespace {

constexpr wchar_t kMonitorNumberClass[] = L"OmbrelQuadrelleMonitorNumber";
// Half transparent, clicks going through to what lies below, never activated.
constexpr DWORD kMarkExStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE | WS_EX_LAYERED | WS_EX_TRANSPARENT;
constexpr BYTE kMarkAlpha = 210;
constexpr COLORREF kMarkBackground = RGB(0, 70, 140);
constexpr COLORREF kMarkText = RGB(255, 255, 255);

}  // namespace

void MonitorNumberWindow::ShowMark(const MonitorNumberMark& mark, const std::u16string& fontFace) {
  if (mark.rect.Width() <= 0 || mark.rect.Height() <= 0) return;
  if (hwnd() == nullptr) {
    WindowClassDescription windowClass;
    windowClass.name = kMonitorNumberClass;
    if (!RegisterWindowClass(instance_, windowClass)) return;
    if (!Create(instance_, kMonitorNumberClass, kMarkExStyle, WS_POPUP, L"", mark.rect, owner_)) return;
    SetLayeredWindowAttributes(hwnd(), 0, kMarkAlpha, LWA_ALPHA);
  }
  text_ = mark.text;
  SetWindowTextW(hwnd(), Wide(text_));
  if (!font_ || fontHeight_ != mark.fontHeight) {
    fontHeight_ = mark.fontHeight;
    font_.reset(CreateFontW(-fontHeight_, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                            CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, DEFAULT_PITCH | FF_SWISS,
                            Wide(fontFace)));
  }
  SetWindowPos(hwnd(), HWND_TOPMOST, mark.rect.left, mark.rect.top, mark.rect.Width(), mark.rect.Height(),
               SWP_NOACTIVATE | SWP_SHOWWINDOW);
  InvalidateRect(hwnd(), nullptr, TRUE);
  SetTimer(hwnd(), kMonitorNumberTimerId, kMonitorNumberMarkMilliseconds, nullptr);
}

LRESULT MonitorNumberWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;
    case WM_NCHITTEST:
      return HTTRANSPARENT;
    case WM_TIMER:
      if (wParam != kMonitorNumberTimerId) break;
      KillTimer(hwnd(), kMonitorNumberTimerId);
      ShowWindow(hwnd(), SW_HIDE);
      return 0;
    case WM_ERASEBKGND:
      return 1;  // the paint fills everything
    case WM_PAINT:
      Paint();
      return 0;
    default:
      break;
  }
  return DefaultProcessing(message, wParam, lParam);
}

void MonitorNumberWindow::Paint() {
  const PaintScope paint(hwnd());
  const HDC dc = paint.dc();
  if (dc == nullptr) return;
  RECT client{};
  GetClientRect(hwnd(), &client);
  UniqueBrush background(CreateSolidBrush(kMarkBackground));
  if (background) FillRect(dc, &client, background.get());
  // Without its font (none could be made) the text is drawn in the device context's own.
  const SelectedObject font(dc, font_.get());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, kMarkText);
  DrawTextW(dc, Wide(text_), static_cast<int>(text_.size()), &client, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void MonitorIdentification::Show(const std::vector<MonitorEntry>& monitors) {
  for (const MonitorEntry& monitor : monitors) {
    std::vector<bool> showing;
    for (const auto& window : windows_) showing.push_back(window && window->IsVisible());
    const int chosen = MarkWindowFor(shownDevices_, showing, windows_.size(), monitor.deviceName);
    if (chosen < 0) continue;
    const auto index = static_cast<std::size_t>(chosen);
    if (!windows_[index]) windows_[index] = std::make_unique<MonitorNumberWindow>(instance_, owner_);
    windows_[index]->ShowMark(MarkFor(monitor), fontFace_);
  }
}

void MonitorIdentification::HideAll() {
  for (const auto& window : windows_) {
    if (window && window->hwnd() != nullptr) {
      KillTimer(window->hwnd(), kMonitorNumberTimerId);
      ShowWindow(window->hwnd(), SW_HIDE);
    }
  }
}

}  // namespace quadrelle::win32

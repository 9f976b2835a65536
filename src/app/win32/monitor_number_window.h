#pragma once

#include <windows.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/monitor_number_mark.h"
#include "monitors/monitor_entry.h"
#include "platform/win32/ui/unique_handles.h"
#include "platform/win32/ui/window.h"

namespace quadrelle::win32 {

// One monitor's number, large in its middle, for a moment. A topmost tool window that never
// takes the focus or the mouse: the pattern settings dialog keeps both while it shows.
class MonitorNumberWindow final : public Window {
 public:
  // Owned by `owner`, so that the task bar shows no button for it.
  MonitorNumberWindow(HINSTANCE instance, HWND owner) : instance_(instance), owner_(owner) {}
  ~MonitorNumberWindow() override { Destroy(); }

  // Shows the mark (made on first use, moved on later ones) and hides it after a moment.
  void ShowMark(const MonitorNumberMark& mark, const std::u16string& fontFace);

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void Paint();

  HINSTANCE instance_;
  HWND owner_;
  std::u16string text_;
  UniqueFont font_;
  int fontHeight_ = 0;
};

// The number marks of the monitors, at most one window per monitor slot.
class MonitorIdentification {
 public:
  // The marks are owned by `owner`, the pattern settings dialog.
  MonitorIdentification(HINSTANCE instance, HWND owner, std::u16string fontFace)
      : instance_(instance), owner_(owner), fontFace_(std::move(fontFace)) {}

  // Shows the number of each of these monitors on it; the marks of others stay as they are.
  void Show(const std::vector<MonitorEntry>& monitors);
  // Hides every mark at once (the dialog closes, the monitors change).
  void HideAll();

 private:
  HINSTANCE instance_;
  HWND owner_;
  std::u16string fontFace_;
  std::array<std::unique_ptr<MonitorNumberWindow>, kMaxMonitorSlots> windows_;
  std::vector<std::string> shownDevices_;  // by window: the monitor it last showed
};

}  // namespace quadrelle::win32

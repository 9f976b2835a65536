#pragma once

#include <windows.h>

#include <optional>
#include <vector>

#include "grid/area_texts.h"
#include "grid/grid_highlight.h"
#include "grid/grid_overlay.h"
#include "grid/win32/grid_window_services.h"
#include "monitors/monitor_entry.h"
#include "patterns/area_geometry.h"
#include "patterns/pattern.h"
#include "platform/win32/ui/unique_handles.h"
#include "platform/win32/ui/window.h"

namespace quadrelle::win32 {

// The overlay window of one monitor: a borderless popup over the whole monitor, drawn at half
// opacity, that darkens the screen and shows the dividers of the pattern it holds. It keeps the
// monitor's layout areas and, for registration mode, the software registered to each area.
class CGridWnd final : public Window, public GridOverlay {
 public:
  // Which save commands the divider editor's menu offers; all of them when the window is made.
  static constexpr int kAllSaveCommands = 3;

  // The window does not exist on the screen until CreateOverlay.
  CGridWnd(const MonitorEntry& monitor, const Pattern& pattern, GridWindowServices& services);
  ~CGridWnd() override;

  // Creates the hidden overlay window owned by `owner`.
  bool CreateOverlay(HWND owner);

  // GridOverlay
  int DisplayNumber() const override { return geometry_.DisplayNumber(); }
  Rect MonitorRect() const override { return geometry_.MonitorRect(); }
  bool IsVisible() const override { return Window::IsVisible(); }
  void ShowForSnapping() override;
  void Hide() override;
  void ApplyPattern(const Pattern& pattern, bool save, bool repaint) override;
  Rect AreaRectAtPoint(Point screen) override { return geometry_.AreaRectAtPoint(screen); }

  // Shown so that it takes the mouse: for the divider editor (SW_SHOW) and for registration
  // mode (not topmost, painted at once).
  void ShowForEditing();
  void ShowForRegistration();

  // Rebuilds the per-area names, addresses and summaries of the first `areaCount` areas.
  void BuildAreaTexts(int areaCount);
  // Frames the area at the next paint, which repaints the whole window.
  void SetHighlightRect(const Rect& area);
  // Registration mode starts on this window: its area 0 becomes the target.
  void StartRegistrationTarget();
  // Moves another window, keeping its size, to the centre of this window's monitor.
  void CenterOnMonitor(HWND window) const;

  const MonitorEntry& Monitor() const { return monitor_; }
  const Pattern& HeldPattern() const { return pattern_; }
  const std::optional<Pattern>& AppliedPattern() const { return appliedPattern_; }
  AreaGeometry& Geometry() { return geometry_; }
  const AreaTexts& Texts() const { return texts_; }
  int SaveMenuMode() const { return saveMenuMode_; }
  void SetSaveMenuMode(int mode) { saveMenuMode_ = mode; }

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void OnPaint();
  void OnShowWindow(bool showing);
  void OnLeftButtonDown(WPARAM keys, LPARAM point);
  void PickRegistrationArea();
  void OnDestroy();

  // The divider editor's handlers join here; until then the window takes no edits.
  void EditorLeftButtonDown(WPARAM, LPARAM) {}
  void EditorMouseMove(WPARAM, LPARAM) {}
  void EditorLeftButtonUp(WPARAM, LPARAM) {}
  void EditorRightButtonDown(WPARAM, LPARAM) {}
  void EditorKeyDown(WPARAM) {}
  void EditorFocusLost() {}

  bool InRegistrationMode() const { return services_.registrations.RegistrationDisplayState != 0; }
  void SetClassCursor();

  GridWindowServices& services_;
  MonitorEntry monitor_;
  AreaGeometry geometry_;
  Pattern pattern_;
  std::optional<Pattern> appliedPattern_;
  int editState_ = 0;
  int saveMenuMode_ = kAllSaveCommands;
  std::optional<size_t> currentDivider_;
  GridHighlight highlight_;
  AreaTexts texts_;
  UniquePen highlightPen_;
  UniqueFont textFont_;
};

}  // namespace quadrelle::win32

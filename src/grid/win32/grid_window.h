#pragma once

#include <windows.h>

#include <vector>

#include "grid/area_texts.h"
#include "grid/grid_highlight.h"
#include "grid/grid_overlay.h"
#include "grid/win32/grid_input_handler.h"
#include "grid/win32/grid_scene_painter.h"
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
// Its mouse and key input goes to the one GridInputHandler that is set, if any.
class CGridWnd final : public Window, public GridOverlay {
 public:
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
  void MarkTargetArea(const std::optional<Rect>& screenArea) override;
  void ShowPatternName(const std::u16string& name) override;
  void ApplyPattern(const Pattern& pattern, bool repaint) override;
  ScreenArea AreaAtPoint(Point screen) override { return geometry_.AreaAtPoint(screen); }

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
  // The next paint frames the highlighted area: a click picked it, or picked none and the last
  // one is shown again.
  void RequestClickHighlight() { highlight_.RequestFromClick(); }
  // Moves another window, keeping its size, to the centre of this window's monitor.
  void CenterOnMonitor(HWND window) const;

  // The divider editor's dividers while an edit changes them: drawn at the next paint, where
  // only `changed` (client rectangles) is painted again. The areas stay those of the pattern.
  void ShowEditedDividers(const std::vector<Divider>& dividers, const std::vector<Rect>& changed);

  // The handler of this window's mouse and key input from now on; nullptr: the input is not
  // used. The handler must outlive the time it is set.
  void SetInputHandler(GridInputHandler* handler) { inputHandler_ = handler; }
  GridInputHandler* InputHandler() const { return inputHandler_; }

  const MonitorEntry& Monitor() const { return monitor_; }
  const Pattern& HeldPattern() const { return pattern_; }
  AreaGeometry& Geometry() { return geometry_; }
  const AreaTexts& Texts() const { return texts_; }

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void OnPaint();
  // Where the pattern's name goes: a band across the top of the monitor.
  Rect PatternNameBox() const;
  void ClearPatternName();
  void OnShowWindow(bool showing);
  // Hands a mouse or key message to the input handler; false when it is not input.
  bool RouteInput(UINT message, WPARAM wParam, LPARAM lParam);
  void OnDestroy();

  bool InRegistrationMode() const { return services_.registrations.RegistrationDisplayState != RegistrationDisplayState::Off; }
  void SetClassCursor();

  GridWindowServices& services_;
  MonitorEntry monitor_;
  AreaGeometry geometry_;
  Pattern pattern_;
  GridInputHandler* inputHandler_ = nullptr;
  GridHighlight highlight_;
  AreaTexts texts_;
  // The marked area of a drag, in client coordinates.
  std::optional<Rect> targetArea_;
  // Shown for snapping: each area shows its number.
  bool showingForSnapping_ = false;
  // The name of a pattern the wheel turned to, until kPatternNameTimerId expires.
  std::u16string patternName_;
  UniquePen highlightPen_;
  UniqueFont textFont_;
  GridPainter painter_;
};

}  // namespace quadrelle::win32

#include "placement/fit_into_area.h"

#include <optional>

namespace quadrelle {

FitOutcome FitIntoArea(WindowSystem& windows, WindowId window, const ScreenArea& area) {
  WindowMove move;
  return FitIntoArea(windows, window, area, move);
}

FitOutcome FitIntoArea(WindowSystem& windows, WindowId window, const ScreenArea& area, WindowMove& move) {
  if (area.rect.Width() <= 0 || area.rect.Height() <= 0) return FitOutcome::EmptyArea;
  const bool maximized = windows.IsMaximized(window);
  if (maximized) {
    move.from = windows.FrameOf(window).windowRect;
    windows.Restore(window);
  }
  WindowFrame frame = windows.FrameOf(window);
  if (!maximized) move.from = frame.windowRect;
  // The window's own thread restores it later, so the frame read now is the maximised one,
  // whose borders are not those of the restored window: its outer rectangle fills the area,
  // and only its minimum size counts.
  if (maximized) frame.visibleFrame.reset();
  move.to = WindowRectForArea(area.rect, area.work, frame);
  windows.MoveWindow(window, move.to);
  return FitOutcome::Fitted;
}

FitOutcome FitIntoArea(WindowSystem& windows, WindowId window, GridOverlay& grid, Point screen) {
  return FitIntoArea(windows, window, grid.AreaAtPoint(screen));
}

FitOutcome FitIntoArea(WindowSystem& windows, WindowId window, const AreaTable& table, int displayNumber,
                       int areaNumber) {
  const std::optional<ScreenArea> area = table.ScreenAreaOf(displayNumber, areaNumber);
  if (!area) return FitOutcome::NoSuchArea;
  return FitIntoArea(windows, window, *area);
}

}  // namespace quadrelle

#include "placement/fit_into_area.h"

#include <optional>

namespace quadrelle {

FitOutcome FitIntoArea(WindowSystem& windows, WindowId window, const ScreenArea& area) {
  Rect movedTo;
  return FitIntoArea(windows, window, area, movedTo);
}

FitOutcome FitIntoArea(WindowSystem& windows, WindowId window, const ScreenArea& area, Rect& movedTo) {
  if (area.rect.Width() <= 0 || area.rect.Height() <= 0) return FitOutcome::EmptyArea;
  const bool maximized = windows.IsMaximized(window);
  if (maximized) windows.Restore(window);
  WindowFrame frame = windows.FrameOf(window);
  // The window's own thread restores it later, so the frame read now is the maximised one,
  // whose borders are not those of the restored window: its outer rectangle fills the area,
  // and only its minimum size counts.
  if (maximized) frame.visibleFrame.reset();
  movedTo = WindowRectForArea(area.rect, area.work, frame);
  windows.MoveWindow(window, movedTo);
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

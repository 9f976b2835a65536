#include "grid/overlay_display.h"

namespace quadrelle {

bool OverlayDisplay::IsBlocked() const {
  return state_.isEditing || registrations_.RegistrationDisplayState != RegistrationDisplayState::Off;
}

bool OverlayDisplay::IsAnyVisible() const {
  for (std::size_t i = 0; i < grids_.Count(); ++i) {
    if (grids_.At(i).IsVisible()) return true;
  }
  return false;
}

bool OverlayDisplay::IsShownAt(Point screen) const {
  for (std::size_t i = 0; i < grids_.Count(); ++i) {
    const GridOverlay& grid = grids_.At(i);
    if (grid.MonitorRect().Contains(screen) && grid.IsVisible()) return true;
  }
  return false;
}

void OverlayDisplay::ShowForSnappingAt(Point screen,
                                       const std::function<std::optional<Rect>(GridOverlay&)>& markOf) {
  for (std::size_t i = 0; i < grids_.Count(); ++i) {
    GridOverlay& grid = grids_.At(i);
    if (!grid.MonitorRect().Contains(screen)) continue;
    // Marked before it is shown, so that its first paint already has the mark.
    grid.MarkTargetArea(markOf(grid));
    if (!grid.IsVisible()) grid.ShowForSnapping();
  }
  for (std::size_t i = 0; i < grids_.Count(); ++i) {
    GridOverlay& grid = grids_.At(i);
    if (!grid.MonitorRect().Contains(screen) && grid.IsVisible()) grid.Hide();
  }
}

void OverlayDisplay::HideAll() {
  for (std::size_t i = 0; i < grids_.Count(); ++i) {
    GridOverlay& grid = grids_.At(i);
    if (!grid.IsVisible()) continue;
    grid.Hide();
    registrations_.RegistrationDisplayState = RegistrationDisplayState::Off;
  }
}

bool OverlayDisplay::EnsureRegisteredPattern(int displayNumber, int patternPosition) {
  if (IsBlocked()) return false;
  if (state_.appliedPatterns.ShownPosition(displayNumber) == patternPosition) return false;
  // A registration kept from a pattern that no longer exists names no layout to show.
  return ShowPattern(displayNumber, patternPosition, true);
}

bool OverlayDisplay::ShowPattern(int displayNumber, int patternPosition, bool repaint) {
  GridOverlay* grid = grids_.Find(displayNumber);
  if (grid == nullptr || !IsPatternListed(patternPosition)) return false;
  grid->ApplyPattern(state_.patterns[static_cast<std::size_t>(patternPosition)], repaint);
  state_.appliedPatterns.Show(displayNumber, patternPosition);
  return true;
}

bool OverlayDisplay::IsPatternListed(int patternPosition) const {
  return patternPosition >= 0 && static_cast<std::size_t>(patternPosition) < state_.patterns.size();
}

void OverlayDisplay::ShowMonitorPatternAgain(int displayNumber) {
  ShowPattern(displayNumber, state_.appliedPatterns.ShownPosition(displayNumber), true);
}

void OverlayDisplay::ShowMonitorPatternsAgain() {
  for (std::size_t i = 0; i < grids_.Count(); ++i) ShowMonitorPatternAgain(grids_.At(i).DisplayNumber());
}

}  // namespace quadrelle

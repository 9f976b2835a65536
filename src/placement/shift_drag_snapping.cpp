#include "placement/shift_drag_snapping.h"

#include <string_view>

#include "hook/hook_messages.h"
#include "placement/fit_into_area.h"

namespace quadrelle {

namespace {

// Windows Media Center's full-screen surface: dragging it must never snap.
constexpr std::u16string_view kMediaCenterClass = u"eHome Render Window";

}  // namespace

bool ShiftDragSnapping::IsBlocked() { return state_.isEditing || host_.RegistrationDisplayState() != RegistrationDisplayState::Off; }

SnapMouseOutcome ShiftDragSnapping::OnHookMouse(const HookMouseEvent& event) {
  lastEventPoint_ = event.screen;
  if (event.kind == HookMouseKind::TitlePress) {
    state_.isTitleDragging = true;
    // A window taken up again is not pulled back into the area of the snap before.
    if (secondFitPending_) host_.StopSnapTimer();
    secondFitPending_ = false;
    EndReleaseWait();
  }
  if (event.kind == HookMouseKind::ButtonUp) state_.isTitleDragging = false;

  if (IsBlocked()) return SnapMouseOutcome::Blocked;
  if (event.kind == HookMouseKind::ButtonUp) return OnButtonReleased(event.screen);
  if (!state_.isTitleDragging || !state_.isShiftDown) return SnapMouseOutcome::NotShiftDragging;
  const bool starts = event.kind == HookMouseKind::TitlePress;
  const bool follows = event.kind == HookMouseKind::DragMove && IsAnyGridWindowVisible();
  if (!starts && !follows) return SnapMouseOutcome::NothingToFollow;

  const WindowId dragged = WaitForForegroundWindow();
  if (dragged == kNoWindow) return SnapMouseOutcome::NoForegroundWindow;
  if (windows_.ClassName(dragged) == kMediaCenterClass) return SnapMouseOutcome::MediaCenterWindow;
  if ((windows_.Style(dragged) & kStyleSizingFrame) == 0) return SnapMouseOutcome::NoSizingFrame;
  if (windows_.IsMaximized(dragged)) return SnapMouseOutcome::Maximized;

  // The window moves by its own press, which the hook only reports. No second press is posted
  // to it: reported after the fact, it would arrive while the window's move loop runs or after
  // the button is up, start a move loop inside the first, and leave the window hanging on the
  // cursor once the button is released.
  ShowGridWindowAtPoint(event.screen);
  windows_.SetForeground(dragged);
  return SnapMouseOutcome::OverlayShown;
}

// The button went up. With [Shift] held over an overlay the window is fitted where the button
// went up, once its own move loop is over: a fit before that would be undone by the loop's last
// move.
SnapMouseOutcome ShiftDragSnapping::OnButtonReleased(Point screen) {
  if (!state_.isShiftDown || !IsAnyGridWindowVisible()) return SnapMouseOutcome::NotShiftDragging;
  snapWindow_ = windows_.ForegroundWindow();
  snapPoint_ = screen;
  releasePending_ = true;
  releaseWatchTicks_ = 0;
  if (snapWindow_ != kNoWindow && windows_.IsBeingMoved(snapWindow_)) {
    host_.StartReleaseWatch();
    releaseWatchRunning_ = true;
    return SnapMouseOutcome::FitAwaitsMoveEnd;
  }
  FitReleasedWindow();
  return SnapMouseOutcome::FittedOnRelease;
}

ReleaseFitOutcome ShiftDragSnapping::OnWindowMoveEnded(WindowId window) {
  if (!releasePending_ || window != snapWindow_) return ReleaseFitOutcome::NothingPending;
  return FitReleasedWindow();
}

ReleaseFitOutcome ShiftDragSnapping::OnReleaseWatchTick() {
  if (!releasePending_) {
    EndReleaseWait();
    return ReleaseFitOutcome::NothingPending;
  }
  // A program that keeps its move loop after the button is up is not waited for forever.
  if (++releaseWatchTicks_ < kReleaseWatchTicks && windows_.IsBeingMoved(snapWindow_)) {
    return ReleaseFitOutcome::StillMoving;
  }
  return FitReleasedWindow();
}

ReleaseFitOutcome ShiftDragSnapping::FitReleasedWindow() {
  EndReleaseWait();
  if (IsBlocked() || !IsAnyGridWindowVisible()) return ReleaseFitOutcome::Dropped;
  Snap(snapWindow_, snapPoint_);
  return ReleaseFitOutcome::Fitted;
}

void ShiftDragSnapping::EndReleaseWait() {
  if (releaseWatchRunning_) host_.StopReleaseWatch();
  releaseWatchRunning_ = false;
  releasePending_ = false;
}

void ShiftDragSnapping::Snap(WindowId window, Point screen) {
  snapWindow_ = window;
  snapPoint_ = screen;
  FitWindowAtPoint(snapWindow_, snapPoint_);
  HideAllGridWindows();
  // The window may still be settling from the drag: it is fitted once more when this expires.
  host_.StartSnapTimer();
  secondFitPending_ = true;
}

FitOutcome ShiftDragSnapping::OnSnapTimer() {
  secondFitPending_ = false;
  return FitWindowAtPoint(snapWindow_, snapPoint_);
}

WindowId ShiftDragSnapping::WaitForForegroundWindow() {
  WindowId window = windows_.ForegroundWindow();
  for (int wait = 0; window == kNoWindow && wait < kForegroundWaits; ++wait) {
    windows_.Sleep(kForegroundWaitMilliseconds);
    window = windows_.ForegroundWindow();
  }
  return window;
}

SnapKeyOutcome ShiftDragSnapping::OnHookKey(const HookKeyEvent& event) {
  if (event.virtualKey == kVirtualKeyShift) state_.isShiftDown = event.pressed;

  if (IsBlocked()) return SnapKeyOutcome::Blocked;
  if (!IsAnyGridWindowVisible()) return SnapKeyOutcome::NoOverlayShown;
  if (releasePending_) {
    // The button went up with [Shift] held: the snap is decided, whatever [Shift] does now.
    if (!state_.isShiftDown) return SnapKeyOutcome::FitAwaitsMoveEnd;
    // A key message does not wait for the move loop; the second fit corrects what it undoes.
    // It fits where the button went up, as the end of the loop would have.
    const WindowId window = snapWindow_;
    const Point point = snapPoint_;
    EndReleaseWait();
    Snap(window, point);
    return SnapKeyOutcome::Snapped;
  }
  if (!state_.isShiftDown) {
    HideAllGridWindows();
    return SnapKeyOutcome::Cancelled;
  }
  if (state_.isTitleDragging) return SnapKeyOutcome::StillDragging;

  Snap(windows_.ForegroundWindow(), lastEventPoint_);
  return SnapKeyOutcome::Snapped;
}

bool ShiftDragSnapping::IsAnyGridWindowVisible() const {
  for (std::size_t i = 0; i < grids_.Count(); ++i) {
    if (grids_.At(i).IsVisible()) return true;
  }
  return false;
}

void ShiftDragSnapping::HideAllGridWindows() {
  for (std::size_t i = 0; i < grids_.Count(); ++i) {
    GridOverlay& grid = grids_.At(i);
    if (!grid.IsVisible()) continue;
    grid.Hide();
    host_.SetRegistrationDisplayState(RegistrationDisplayState::Off);
  }
}

void ShiftDragSnapping::ShowGridWindowAtPoint(Point screen) {
  for (std::size_t i = 0; i < grids_.Count(); ++i) {
    GridOverlay& grid = grids_.At(i);
    if (!grid.MonitorRect().Contains(screen)) continue;
    if (grid.IsVisible()) {
      grid.MarkTargetArea(TargetAreaOf(grid, screen));
      continue;
    }
    ShowRegisteredPatternOfForeground();
    // Marked before it is shown, so that its first paint already has the mark.
    grid.MarkTargetArea(TargetAreaOf(grid, screen));
    grid.ShowForSnapping();
  }
  for (std::size_t i = 0; i < grids_.Count(); ++i) {
    GridOverlay& grid = grids_.At(i);
    if (!grid.MonitorRect().Contains(screen) && grid.IsVisible()) grid.Hide();
  }
}

std::optional<Rect> ShiftDragSnapping::TargetAreaOf(GridOverlay& grid, Point screen) {
  const Rect area = grid.AreaAtPoint(screen).rect;
  if (area.Width() <= 0 || area.Height() <= 0) return std::nullopt;  // nothing a window could fill
  return area;
}

// Dragging a window of a registered application shows the layout it was registered in.
void ShiftDragSnapping::ShowRegisteredPatternOfForeground() {
  const WindowId foreground = windows_.ForegroundWindow();
  if (foreground == kNoWindow || !host_.WasRecordedByLastScan(foreground)) return;
  const auto place = host_.FirstRegistrationNamed(host_.AppNameOfWindow(foreground));
  if (place) EnsureRegisteredPattern(place->displayNumber, place->patternNumber);
}

FitOutcome ShiftDragSnapping::FitWindowAtPoint(WindowId window, Point screen) {
  if (!host_.HasMonitorSelection()) return FitOutcome::NoMonitorSelection;
  const auto displayNumber = host_.DisplayNumberAt(screen);
  if (!displayNumber) return FitOutcome::OffAnyMonitor;
  GridOverlay* grid = grids_.Find(*displayNumber);
  if (grid == nullptr) return FitOutcome::NoGridWindow;
  if (window == kNoWindow) return FitOutcome::NoWindow;
  if (window == host_.MainDialogWindow()) return FitOutcome::MainDialog;
  // A maximised window is not snapped (the drag refuses it too), and not restored by a snap.
  if (windows_.IsMaximized(window)) return FitOutcome::Maximized;
  return FitIntoArea(windows_, window, *grid, screen);
}

bool ShiftDragSnapping::EnsureRegisteredPattern(int displayNumber, int patternPosition) {
  // The edited grid window holds unsaved dividers, and "Save" writes over the pattern it holds.
  if (state_.isEditing) return false;
  if (state_.appliedPatterns.ShownPosition(displayNumber) == patternPosition) return false;
  // A registration kept from a pattern that no longer exists names no layout to show.
  const Pattern* pattern = PatternAt(state_.patterns, patternPosition);
  if (pattern == nullptr) return false;
  GridOverlay* grid = grids_.Find(displayNumber);
  if (grid == nullptr) return false;
  grid->ApplyPattern(*pattern, false, true);
  state_.appliedPatterns.Show(displayNumber, patternPosition);
  return true;
}

}  // namespace quadrelle

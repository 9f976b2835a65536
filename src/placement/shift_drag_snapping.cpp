#include "placement/shift_drag_snapping.h"

#include <string_view>

#include "hook/hook_messages.h"
#include "model/gesture_options.h"
#include "placement/drag_out_restore.h"
#include "placement/fit_into_area.h"
#include "placement/full_screen_rule.h"

namespace quadrelle {

namespace {

// Windows Media Center's full-screen surface: dragging it must never snap.
constexpr std::u16string_view kMediaCenterClass = u"eHome Render Window";

constexpr std::uint32_t kPageUpKey = 0x21;    // VK_PRIOR
constexpr std::uint32_t kPageDownKey = 0x22;  // VK_NEXT
constexpr std::uint32_t kEnterKey = 0x0D;     // VK_RETURN

// The area number of a digit key, of the main keys or the number pad; none for other keys.
std::optional<int> DigitOf(std::uint32_t virtualKey) {
  if (virtualKey >= 0x31 && virtualKey <= 0x39) return static_cast<int>(virtualKey - 0x30);
  if (virtualKey >= 0x61 && virtualKey <= 0x69) return static_cast<int>(virtualKey - 0x60);
  return std::nullopt;
}

}  // namespace

std::uint32_t ShiftDragSnapping::OverlayVirtualKey() const {
  return VirtualKeyOf(ParseOverlayKey(state_.overlayKey).value_or(OverlayKey::Shift));
}

SnapMouseOutcome ShiftDragSnapping::OnHookMouse(const HookMouseEvent& event) {
  if (event.kind == HookMouseKind::Wheel) {
    if (display_.IsBlocked()) return SnapMouseOutcome::Blocked;
    if (!titleDragging_ || !display_.IsAnyVisible()) return SnapMouseOutcome::NothingToFollow;
    const int notches = wheel_.Add(event.wheelDelta);
    // Turned towards the user: the next pattern of the list.
    if (notches == 0 || !TurnPattern(event.screen, -notches)) return SnapMouseOutcome::NothingToFollow;
    return SnapMouseOutcome::PatternTurned;
  }
  lastEventPoint_ = event.screen;
  if (event.kind == HookMouseKind::TitlePress || event.kind == HookMouseKind::ButtonUp) overlayWindow_ = kNoWindow;
  if (event.kind == HookMouseKind::TitlePress) {
    titleDragging_ = true;
    // A window taken up again is not pulled back into the area of the snap before.
    if (secondFitPending_) host_.StopSnapTimer();
    secondFitPending_ = false;
    EndReleaseWait();
    EndPatternPreview();
    pickedArea_.reset();
    wheel_.Reset();
    dragOutWindow_ = kNoWindow;
  }
  if (event.kind == HookMouseKind::ButtonUp) {
    titleDragging_ = false;
    dragOutWindow_ = kNoWindow;
  }

  if (display_.IsBlocked()) return SnapMouseOutcome::Blocked;
  if (event.kind == HookMouseKind::ButtonUp) return OnButtonReleased(event.screen);
  if (titleDragging_ && !shiftDown_) return RestoreSizeWhenDraggedOut(event);
  if (!titleDragging_ || !shiftDown_) return SnapMouseOutcome::NotShiftDragging;
  const bool starts = event.kind == HookMouseKind::TitlePress;
  const bool follows = event.kind == HookMouseKind::DragMove && display_.IsAnyVisible();
  if (!starts && !follows) return SnapMouseOutcome::NothingToFollow;
  if (follows && overlayWindow_ != kNoWindow) {
    // The window of this drag was looked at when its overlay was first shown: the move only
    // moves the overlay along.
    ShowGridWindowAtPoint(event.screen);
    return SnapMouseOutcome::OverlayShown;
  }
  return StartOverlay(event.screen);
}

SnapMouseOutcome ShiftDragSnapping::StartOverlay(Point screen) {
  const WindowId dragged = WaitForForegroundWindow();
  if (dragged == kNoWindow) return SnapMouseOutcome::NoForegroundWindow;
  if (windows_.ClassName(dragged) == kMediaCenterClass) return SnapMouseOutcome::MediaCenterWindow;
  if ((windows_.Style(dragged) & kStyleSizingFrame) == 0) return SnapMouseOutcome::NoSizingFrame;
  if (IsForegroundFullScreen(dragged)) return SnapMouseOutcome::FullScreenForeground;
  // A maximised window does not move with the drag: restored, it goes into an area like any
  // other.
  if (windows_.IsMaximized(dragged)) windows_.Restore(dragged);

  // The window moves by its own press, which the hook only reports. No second press is posted
  // to it: reported after the fact, it would arrive while the window's move loop runs or after
  // the button is up, start a move loop inside the first, and leave the window hanging on the
  // cursor once the button is released.
  ShowGridWindowAtPoint(screen);
  windows_.SetForeground(dragged);
  overlayWindow_ = dragged;
  return SnapMouseOutcome::OverlayShown;
}

bool ShiftDragSnapping::IsForegroundFullScreen(WindowId window) {
  ForegroundFacts facts;
  facts.windowRect = windows_.FrameOf(window).windowRect;
  for (std::size_t i = 0; i < grids_.Count(); ++i) {
    if (grids_.At(i).MonitorRect().Contains(facts.windowRect.Centre())) facts.monitorRect = grids_.At(i).MonitorRect();
  }
  facts.className = windows_.ClassName(window);
  facts.hasCaption = (windows_.Style(window) & kStyleCaption) == kStyleCaption;
  facts.maximized = windows_.IsMaximized(window);
  return IsFullScreen(facts);
}

SnapMouseOutcome ShiftDragSnapping::RestoreSizeWhenDraggedOut(const HookMouseEvent& event) {
  if (fitted_ == nullptr || !state_.restoreSizeOnDragOut) return SnapMouseOutcome::NotShiftDragging;
  if (event.kind == HookMouseKind::TitlePress) {
    const WindowId pressed = windows_.ForegroundWindow();
    if (pressed == kNoWindow || fitted_->Find(pressed) == nullptr) return SnapMouseOutcome::NotShiftDragging;
    dragOutWindow_ = pressed;
    return SnapMouseOutcome::NotShiftDragging;
  }
  if (dragOutWindow_ == kNoWindow) return SnapMouseOutcome::NotShiftDragging;
  const FittedWindows::Record* record = fitted_->Find(dragOutWindow_);
  if (record == nullptr) {
    dragOutWindow_ = kNoWindow;
    return SnapMouseOutcome::NotShiftDragging;
  }
  const Rect now = windows_.FrameOf(dragOutWindow_).windowRect;
  if (!IsDraggedOut(record->fittedRect, now)) return SnapMouseOutcome::NotShiftDragging;
  windows_.MoveWindow(dragOutWindow_, RestoredRectAtCursor(record->sizeBefore, now, event.screen));
  fitted_->Forget(dragOutWindow_);
  dragOutWindow_ = kNoWindow;
  return SnapMouseOutcome::SizeRestored;
}

bool ShiftDragSnapping::TurnPattern(Point screen, int steps) {
  const auto display = host_.DisplayNumberAt(screen);
  if (!display) return false;
  GridOverlay* grid = grids_.Find(*display);
  if (grid == nullptr || !grid->IsVisible()) return false;
  const int shown = state_.appliedPatterns.ShownPosition(*display);
  const auto next = CycledPatternPosition(shown, static_cast<int>(state_.patterns.size()), steps);
  if (!next || *next == shown) return false;
  previewedFrom_.emplace(*display, shown);  // the first turn of this drag keeps what it showed
  display_.ShowPattern(*display, *next, true);
  grid->ShowPatternName(state_.patterns[static_cast<std::size_t>(*next)].name);
  // A digit's area was one of the pattern shown before.
  if (pickedArea_ && pickedArea_->displayNumber == *display) pickedArea_.reset();
  grid->MarkTargetArea(TargetAreaOf(*grid, screen));
  return true;
}

bool ShiftDragSnapping::PickArea(int areaNumber) {
  if (areas_ == nullptr) return false;
  const auto display = host_.DisplayNumberAt(lastEventPoint_);
  if (!display) return false;
  const auto area = AreaByNumber(*areas_, *display, areaNumber - 1);
  GridOverlay* grid = grids_.Find(*display);
  if (!area || grid == nullptr) return false;
  pickedArea_ = area;
  grid->MarkTargetArea(ScreenRectOf(*areas_, *area));
  return true;
}

bool ShiftDragSnapping::ApplyShownPattern() {
  const auto display = host_.DisplayNumberAt(lastEventPoint_);
  if (!display) return false;
  GridOverlay* grid = grids_.Find(*display);
  const int shown = state_.appliedPatterns.ShownPosition(*display);
  const Pattern* pattern = PatternAt(state_.patterns, shown);
  if (grid == nullptr || pattern == nullptr) return false;
  // Saved as the monitor's "SetPattern"; the monitor keeps showing it after the snap. The grid
  // window holds it already.
  host_.StoreAppliedPattern(*display, pattern->number);
  state_.appliedPatterns.Apply(*display, state_.patterns, shown);
  previewedFrom_.erase(*display);
  grid->MarkTargetArea(pickedArea_ && pickedArea_->displayNumber == *display && areas_ != nullptr
                           ? ScreenRectOf(*areas_, *pickedArea_)
                           : TargetAreaOf(*grid, lastEventPoint_));
  return true;
}

void ShiftDragSnapping::EndPatternPreview() {
  // The edited grid window holds the editor's dividers: nothing else may change its pattern.
  if (state_.isEditing) previewedFrom_.clear();
  for (const auto& [display, position] : previewedFrom_) {
    // A hidden grid window is painted whole when it is shown next.
    const GridOverlay* grid = grids_.Find(display);
    display_.ShowPattern(display, position, grid != nullptr && grid->IsVisible());
  }
  previewedFrom_.clear();
}

// The button went up. With [Shift] held over an overlay the window is fitted where the button
// went up, once its own move loop is over: a fit before that would be undone by the loop's last
// move.
SnapMouseOutcome ShiftDragSnapping::OnButtonReleased(Point screen) {
  if (!shiftDown_ || !display_.IsAnyVisible()) return SnapMouseOutcome::NotShiftDragging;
  snapWindow_ = windows_.ForegroundWindow();
  snapPoint_ = screen;
  releasePending_ = true;
  releaseWatchTicks_ = 0;
  if (snapWindow_ != kNoWindow && windows_.IsBeingMoved(snapWindow_)) {
    host_.StartReleaseWatch(snapWindow_);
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
  if (display_.IsBlocked() || !display_.IsAnyVisible()) return ReleaseFitOutcome::Dropped;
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
  FitSnapped(snapWindow_, snapPoint_);
  display_.HideAll();
  // The window may still be settling from the drag: it is fitted once more when this expires.
  host_.StartSnapTimer();
  secondFitPending_ = true;
}

FitOutcome ShiftDragSnapping::OnSnapTimer() {
  secondFitPending_ = false;
  const FitOutcome outcome = FitSnapped(snapWindow_, snapPoint_);
  // Both fits used the pattern the wheel showed; now each monitor shows its own again.
  EndPatternPreview();
  pickedArea_.reset();
  return outcome;
}

FitOutcome ShiftDragSnapping::FitSnapped(WindowId window, Point screen) {
  if (!pickedArea_ || areas_ == nullptr) return FitWindowAtPoint(window, screen);
  if (window == kNoWindow) return FitOutcome::NoWindow;
  if (window == host_.MainDialogWindow()) return FitOutcome::MainDialog;
  const auto area = areas_->ScreenAreaOf(pickedArea_->displayNumber, pickedArea_->areaNumber);
  if (!area) return FitOutcome::NoSuchArea;
  WindowMove move;
  const FitOutcome outcome = FitIntoArea(windows_, window, *area, move);
  if (outcome == FitOutcome::Fitted && fitted_ != nullptr) fitted_->Note(window, *pickedArea_, move.from, move.to);
  return outcome;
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
  const bool overlayKey = event.virtualKey == OverlayVirtualKey();
  const bool pressedNow = overlayKey && event.pressed && !shiftDown_;
  if (overlayKey) shiftDown_ = event.pressed;

  if (display_.IsBlocked()) return SnapKeyOutcome::Blocked;
  if (!display_.IsAnyVisible()) {
    // Pressed after the drag began: the overlay shows from now on.
    if (pressedNow && titleDragging_ && StartOverlay(lastEventPoint_) == SnapMouseOutcome::OverlayShown) {
      return SnapKeyOutcome::OverlayShown;
    }
    return SnapKeyOutcome::NoOverlayShown;
  }
  if (titleDragging_ && shiftDown_ && event.pressed) {
    if (event.virtualKey == kPageUpKey || event.virtualKey == kPageDownKey) {
      return TurnPattern(lastEventPoint_, event.virtualKey == kPageDownKey ? 1 : -1) ? SnapKeyOutcome::PatternTurned
                                                                                     : SnapKeyOutcome::StillDragging;
    }
    if (const auto digit = DigitOf(event.virtualKey)) {
      return PickArea(*digit) ? SnapKeyOutcome::AreaPicked : SnapKeyOutcome::StillDragging;
    }
    if (event.virtualKey == kEnterKey) {
      return ApplyShownPattern() ? SnapKeyOutcome::PatternApplied : SnapKeyOutcome::StillDragging;
    }
  }
  if (releasePending_) {
    // The button went up with [Shift] held: the snap is decided, whatever [Shift] does now.
    if (!shiftDown_) return SnapKeyOutcome::FitAwaitsMoveEnd;
    // A key message does not wait for the move loop; the second fit corrects what it undoes.
    // It fits where the button went up, as the end of the loop would have.
    const WindowId window = snapWindow_;
    const Point point = snapPoint_;
    EndReleaseWait();
    Snap(window, point);
    return SnapKeyOutcome::Snapped;
  }
  if (!shiftDown_) {
    display_.HideAll();
    EndPatternPreview();
    pickedArea_.reset();
    return SnapKeyOutcome::Cancelled;
  }
  if (titleDragging_) return SnapKeyOutcome::StillDragging;

  Snap(windows_.ForegroundWindow(), lastEventPoint_);
  return SnapKeyOutcome::Snapped;
}

void ShiftDragSnapping::ShowGridWindowAtPoint(Point screen) {
  if (!display_.IsShownAt(screen)) ShowRegisteredPatternOfForeground();
  display_.ShowForSnappingAt(screen, [this, screen](GridOverlay& grid) { return TargetAreaOf(grid, screen); });
}

std::optional<Rect> ShiftDragSnapping::TargetAreaOf(GridOverlay& grid, Point screen) {
  // A digit's area is marked wherever the cursor goes.
  if (pickedArea_ && areas_ != nullptr) {
    if (pickedArea_->displayNumber != grid.DisplayNumber()) return std::nullopt;
    return ScreenRectOf(*areas_, *pickedArea_);
  }
  const Rect area = grid.AreaAtPoint(screen).rect;
  if (area.Width() <= 0 || area.Height() <= 0) return std::nullopt;  // nothing a window could fill
  return area;
}

// Dragging a window of a registered application shows the layout it was registered in.
void ShiftDragSnapping::ShowRegisteredPatternOfForeground() {
  // During a drag whose overlay shows, the dragged window was brought to the foreground.
  const WindowId foreground = overlayWindow_ != kNoWindow ? overlayWindow_ : windows_.ForegroundWindow();
  if (foreground == kNoWindow || !host_.WasRecordedByLastScan(foreground)) return;
  const auto place = host_.FirstRegistrationNamed(host_.AppNameOfWindow(foreground));
  if (place) display_.EnsureRegisteredPattern(place->displayNumber, place->patternNumber);
}

FitOutcome ShiftDragSnapping::FitWindowAtPoint(WindowId window, Point screen) {
  if (!host_.HasMonitorSelection()) return FitOutcome::NoMonitorSelection;
  const auto displayNumber = host_.DisplayNumberAt(screen);
  if (!displayNumber) return FitOutcome::OffAnyMonitor;
  GridOverlay* grid = grids_.Find(*displayNumber);
  if (grid == nullptr) return FitOutcome::NoGridWindow;
  if (window == kNoWindow) return FitOutcome::NoWindow;
  if (window == host_.MainDialogWindow()) return FitOutcome::MainDialog;
  // A maximised window is restored by the fit, as the drag restored it.
  const ScreenArea area = grid->AreaAtPoint(screen);
  WindowMove move;
  const FitOutcome outcome = FitIntoArea(windows_, window, area, move);
  if (outcome == FitOutcome::Fitted && fitted_ != nullptr && areas_ != nullptr) {
    if (const auto fittedArea = AreaOfWindow(*areas_, area.rect)) fitted_->Note(window, *fittedArea, move.from, move.to);
  }
  return outcome;
}

}  // namespace quadrelle

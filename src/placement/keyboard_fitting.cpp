#include "placement/keyboard_fitting.h"

#include "placement/fit_into_area.h"

namespace quadrelle {

namespace {

std::optional<Direction> DirectionOf(HotkeyAction action) {
  switch (action) {
    case HotkeyAction::Left: return Direction::Left;
    case HotkeyAction::Right: return Direction::Right;
    case HotkeyAction::Up: return Direction::Up;
    case HotkeyAction::Down: return Direction::Down;
    default: return std::nullopt;
  }
}

}  // namespace

HotkeyOutcome KeyboardFitting::OnHotkey(HotkeyAction action) {
  if (display_.IsBlocked()) return HotkeyOutcome::Blocked;
  if (action == HotkeyAction::PutBack) return PutEveryWindowBack();
  if (const auto direction = DirectionOf(action)) return FitForegroundBeside(*direction);
  const int number = AreaNumberOf(action).value_or(1);
  if (action >= HotkeyAction::Front1) return BringToFront(number);
  return FitForegroundInto(number);
}

std::optional<HotkeyOutcome> KeyboardFitting::RefuseForeground(WindowId window) {
  if (window == kNoWindow) return HotkeyOutcome::NoForegroundWindow;
  if (window == host_.MainDialogWindow() || (windows_.Style(window) & kStyleSizingFrame) == 0) {
    return HotkeyOutcome::NotFittable;
  }
  return std::nullopt;
}

HotkeyOutcome KeyboardFitting::FitForegroundInto(int areaNumber) {
  const WindowId window = windows_.ForegroundWindow();
  if (const auto refused = RefuseForeground(window)) return *refused;
  const auto display = MonitorOf(window);
  if (!display) return HotkeyOutcome::NoSuchArea;
  const auto area = AreaByNumber(areas_, *display, areaNumber - 1);
  if (!area) return HotkeyOutcome::NoSuchArea;
  return FitAndNote(window, *area) ? HotkeyOutcome::Fitted : HotkeyOutcome::NoSuchArea;
}

HotkeyOutcome KeyboardFitting::FitForegroundBeside(Direction direction) {
  const WindowId window = windows_.ForegroundWindow();
  if (const auto refused = RefuseForeground(window)) return *refused;
  const auto from = CurrentAreaOf(window);
  if (!from) return HotkeyOutcome::NoNeighbour;
  const auto to = NeighbourArea(areas_, *from, direction);
  if (!to) return HotkeyOutcome::NoNeighbour;
  return FitAndNote(window, *to) ? HotkeyOutcome::Fitted : HotkeyOutcome::NoNeighbour;
}

HotkeyOutcome KeyboardFitting::BringToFront(int areaNumber) {
  // The area of the monitor the user works on: the one of the window in front.
  const WindowId foreground = windows_.ForegroundWindow();
  const auto display = foreground != kNoWindow ? MonitorOf(foreground) : std::nullopt;
  if (!display) return HotkeyOutcome::NothingFittedThere;
  const auto window = fitted_.LastFittedInto(AreaRef{*display, areaNumber - 1});
  if (!window) return HotkeyOutcome::NothingFittedThere;
  if (!windows_.Exists(*window)) {
    fitted_.Forget(*window);
    return HotkeyOutcome::NothingFittedThere;
  }
  if (windows_.IsMinimized(*window)) windows_.Restore(*window);
  windows_.SetForeground(*window);
  return HotkeyOutcome::BroughtToFront;
}

HotkeyOutcome KeyboardFitting::PutEveryWindowBack() {
  for (const auto& [window, area] : fitted_.All()) {
    if (!windows_.Exists(window)) {
      fitted_.Forget(window);
      continue;
    }
    // A monitor that is absent now, or shows fewer areas, keeps the window where it is.
    FitAndNote(window, area);
  }
  return HotkeyOutcome::PutBack;
}

bool KeyboardFitting::FitAndNote(WindowId window, const AreaRef& area) {
  const auto screenArea = areas_.ScreenAreaOf(area.displayNumber, area.areaNumber);
  if (!screenArea) return false;
  if (windows_.IsMinimized(window)) windows_.Restore(window);
  WindowMove move;
  if (FitIntoArea(windows_, window, *screenArea, move) != FitOutcome::Fitted) return false;
  fitted_.Note(window, area, move.from, move.to);
  return true;
}

std::optional<int> KeyboardFitting::MonitorOf(WindowId window) {
  const Rect rect = windows_.FrameOf(window).windowRect;
  if (const auto display = host_.DisplayNumberAt(rect.Centre())) return display;
  if (const auto area = AreaOfWindow(areas_, rect)) return area->displayNumber;
  return std::nullopt;
}

std::optional<AreaRef> KeyboardFitting::CurrentAreaOf(WindowId window) {
  const Rect now = windows_.FrameOf(window).windowRect;
  if (const FittedWindows::Record* record = fitted_.Find(window)) {
    if (record->fittedRect == now && ScreenRectOf(areas_, record->area)) return record->area;
  }
  return AreaOfWindow(areas_, now);
}

}  // namespace quadrelle

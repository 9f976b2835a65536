#include "placement/outcome_names.h"

namespace quadrelle {

// Each switch names every value (without a default), so that a new value cannot go unnamed.

std::string_view OutcomeName(SnapMouseOutcome outcome) {
  switch (outcome) {
    case SnapMouseOutcome::OverlayShown:
      return "OverlayShown";
    case SnapMouseOutcome::Blocked:
      return "Blocked";
    case SnapMouseOutcome::NotShiftDragging:
      return "NotShiftDragging";
    case SnapMouseOutcome::NothingToFollow:
      return "NothingToFollow";
    case SnapMouseOutcome::NoForegroundWindow:
      return "NoForegroundWindow";
    case SnapMouseOutcome::MediaCenterWindow:
      return "MediaCenterWindow";
    case SnapMouseOutcome::NoSizingFrame:
      return "NoSizingFrame";
    case SnapMouseOutcome::FullScreenForeground:
      return "FullScreenForeground";
    case SnapMouseOutcome::FittedOnRelease:
      return "FittedOnRelease";
    case SnapMouseOutcome::FitAwaitsMoveEnd:
      return "FitAwaitsMoveEnd";
    case SnapMouseOutcome::PatternTurned:
      return "PatternTurned";
    case SnapMouseOutcome::SizeRestored:
      return "SizeRestored";
  }
  return "unnamed";
}

std::string_view OutcomeName(HotkeyOutcome outcome) {
  switch (outcome) {
    case HotkeyOutcome::Fitted:
      return "Fitted";
    case HotkeyOutcome::BroughtToFront:
      return "BroughtToFront";
    case HotkeyOutcome::PutBack:
      return "PutBack";
    case HotkeyOutcome::Blocked:
      return "Blocked";
    case HotkeyOutcome::NoForegroundWindow:
      return "NoForegroundWindow";
    case HotkeyOutcome::NotFittable:
      return "NotFittable";
    case HotkeyOutcome::NoSuchArea:
      return "NoSuchArea";
    case HotkeyOutcome::NoNeighbour:
      return "NoNeighbour";
    case HotkeyOutcome::NothingFittedThere:
      return "NothingFittedThere";
  }
  return "unnamed";
}

std::string_view OutcomeName(SnapKeyOutcome outcome) {
  switch (outcome) {
    case SnapKeyOutcome::Snapped:
      return "Snapped";
    case SnapKeyOutcome::Blocked:
      return "Blocked";
    case SnapKeyOutcome::NoOverlayShown:
      return "NoOverlayShown";
    case SnapKeyOutcome::Cancelled:
      return "Cancelled";
    case SnapKeyOutcome::StillDragging:
      return "StillDragging";
    case SnapKeyOutcome::FitAwaitsMoveEnd:
      return "FitAwaitsMoveEnd";
    case SnapKeyOutcome::OverlayShown:
      return "OverlayShown";
    case SnapKeyOutcome::PatternTurned:
      return "PatternTurned";
    case SnapKeyOutcome::AreaPicked:
      return "AreaPicked";
    case SnapKeyOutcome::PatternApplied:
      return "PatternApplied";
  }
  return "unnamed";
}

std::string_view OutcomeName(ReleaseFitOutcome outcome) {
  switch (outcome) {
    case ReleaseFitOutcome::Fitted:
      return "Fitted";
    case ReleaseFitOutcome::NothingPending:
      return "NothingPending";
    case ReleaseFitOutcome::StillMoving:
      return "StillMoving";
    case ReleaseFitOutcome::Dropped:
      return "Dropped";
  }
  return "unnamed";
}

std::string_view OutcomeName(FitOutcome outcome) {
  switch (outcome) {
    case FitOutcome::Fitted:
      return "Fitted";
    case FitOutcome::NoMonitorSelection:
      return "NoMonitorSelection";
    case FitOutcome::OffAnyMonitor:
      return "OffAnyMonitor";
    case FitOutcome::NoGridWindow:
      return "NoGridWindow";
    case FitOutcome::NoWindow:
      return "NoWindow";
    case FitOutcome::MainDialog:
      return "MainDialog";
    case FitOutcome::EmptyArea:
      return "EmptyArea";
    case FitOutcome::NoSuchArea:
      return "NoSuchArea";
  }
  return "unnamed";
}

std::string_view OutcomeName(ScanOutcome outcome) {
  switch (outcome) {
    case ScanOutcome::Placed:
      return "Placed";
    case ScanOutcome::KeptInPlace:
      return "KeptInPlace";
    case ScanOutcome::Unregistered:
      return "Unregistered";
    case ScanOutcome::NoSuchArea:
      return "NoSuchArea";
    case ScanOutcome::NoSuchPattern:
      return "NoSuchPattern";
    case ScanOutcome::BrowserUnclaimed:
      return "BrowserUnclaimed";
    case ScanOutcome::BrowserNotAnswering:
      return "BrowserNotAnswering";
    case ScanOutcome::NotPlaceable:
      return "NotPlaceable";
    case ScanOutcome::NoProcess:
      return "NoProcess";
    case ScanOutcome::SystemHelper:
      return "SystemHelper";
    case ScanOutcome::ShellWindow:
      return "ShellWindow";
  }
  return "unnamed";
}

}  // namespace quadrelle

#pragma once

#include <functional>
#include <optional>

#include "grid/grid_overlay.h"
#include "grid/registered_pattern_display.h"
#include "model/running_state.h"
#include "platform/geometry.h"
#include "registration/global_variable.h"

namespace quadrelle {

// What the grid windows show, decided in one place: the overlay of one monitor during a drag and
// the hiding of all of them, a registration's pattern shown for a dragged or placed window, and
// each monitor's own pattern again after an edit or a deletion. While a divider edit or
// registration mode holds the grid windows, nothing else may change what they show.
class OverlayDisplay final : public RegisteredPatternDisplay {
 public:
  OverlayDisplay(RunningState& state, GridOverlayList& grids, CGlobalVariable& registrations)
      : state_(state), grids_(grids), registrations_(registrations) {}

  // A divider edit or registration mode holds the grid windows.
  bool IsBlocked() const;

  bool IsAnyVisible() const;
  // The grid window of the monitor containing the point is shown, topmost and letting the
  // mouse through.
  bool IsShownAt(Point screen) const;
  // Shows the grid window of the monitor containing the point with `markOf` its marked area (or
  // none), then hides the others: the overlay is never missing while the cursor crosses
  // monitors.
  void ShowForSnappingAt(Point screen, const std::function<std::optional<Rect>(GridOverlay&)>& markOf);
  // Hides every visible grid window; hiding one also ends registration mode.
  void HideAll();

  // Shows pattern position `patternPosition` on monitor `displayNumber` without applying it to
  // the monitor; true when the monitor's grid window changed pattern. Refused during a divider
  // edit (the edited window holds unsaved dividers, and "Save" writes over the pattern it holds),
  // in registration mode (the user picks areas in the pattern shown), and for a position not in
  // the pattern list. The area table then holds that pattern's areas for the monitor.
  bool EnsureRegisteredPattern(int displayNumber, int patternPosition) override;
  bool IsPatternListed(int patternPosition) const override;

  // The monitor's grid window holds the pattern at `patternPosition`, repainted at once when
  // `repaint`, and the monitor counts as showing it (its applied pattern stays); false for a
  // position not in the list or a monitor without grid window. No guard: for a gesture that
  // shows patterns in turn and then the monitor's own again.
  bool ShowPattern(int displayNumber, int patternPosition, bool repaint);
  // The monitor's grid window holds the pattern the monitor shows again, repainted: after the
  // pattern list changed under it, or a divider edit ended.
  void ShowMonitorPatternAgain(int displayNumber);
  void ShowMonitorPatternsAgain();

 private:
  RunningState& state_;
  GridOverlayList& grids_;
  CGlobalVariable& registrations_;
};

}  // namespace quadrelle

#!/usr/bin/env bash
# A window placed because its application is registered gets exactly the rectangle that a
# Shift-drag into the same area gives it: QTESTWIN is registered to area 2 of pattern 7 (the
# lower right quadrant) on monitor 1, which shows pattern 7. Once with a window that fits the
# area, once with one whose minimum size (1200 x 600) is larger than the area: that one keeps its
# minimum size and is moved back so that it ends at the monitor's right and bottom edges, by the
# placement as by the snap.
source "$(dirname "$0")/../lib/harness.sh"
source "$E2E_LIB/quadrelle.sh"
source "$(dirname "$0")/snap_common.bash"
snap_begin placement_same_fit_as_snap dual

snap_write_config "[Monitor1]" "SetPattern=7" "[Monitor2]" "SetPattern=0" \
  "[QTESTWIN]" "RegistMonitor=1" "RegistPattern=7" "RegistArea=2" "RegistURL=" "SpecifyURL=0"
e2e_require "the program starts with one hidden grid window per monitor" snap_start_program 2


# placed_then_snapped TITLE EXPECTED [qtestwin options...]: the registered window is placed at
# EXPECTED; dragged away and Shift-dragged back into the quadrant, it gets EXPECTED again.
placed_then_snapped() {
  local title=$1 expected=$2 win placed
  shift 2
  win=$(snap_test_window "$title" --x=300 --y=200 --width=400 --height=300 "$@")
  e2e_require "a window of the registered application QTESTWIN ($title)" test -n "$win"
  e2e_check "$title: placed into its registered area" snap_rect_becomes "$win" "$expected" 3000
  placed=$(snap_rect "$win")
  e2e_log "$title placed at $placed"

  # Dragged by its title bar, without [Shift], to the upper left.
  read -r left top _ _ <<<"$placed"
  e2e_xdotool mousemove $((left + 300)) $((top + 12)) sleep 0.1 mousedown 1
  snap_drag_to 500 100
  snap_release_button
  e2e_require "$title: the drag moved it out of its area" e2e_wait_until 3000 q_rect_differs "$win" "$placed"
  sleep 0.3

  e2e_require "$title: the press shows an overlay" snap_drag_window "$win" 1500 900
  e2e_check "$title: snapped into the same quadrant, it gets the same rectangle as the placement" \
    snap_rect_becomes "$win" "$placed" 3000
  e2e_log "$title snapped to $(snap_rect "$win")"
}

placed_then_snapped Fitting "960 540 1920 1080"
placed_then_snapped LargeMinimum "720 480 1920 1080" --min-width=1200 --min-height=600
e2e_end

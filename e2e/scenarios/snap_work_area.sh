#!/usr/bin/env bash
# On a monitor with a task bar at the bottom (Wine's desktop: work area 0,0-1920,1060), a
# window snapped into a lower area ends at the task bar, not under it.
source "$(dirname "$0")/../lib/harness.sh"
source "$E2E_LIB/quadrelle.sh"
source "$(dirname "$0")/snap_common.bash"
snap_begin snap_work_area desktop

snap_write_config "[Monitor1]" "SetPattern=7"
win=$(snap_test_window WorkAreaTarget --x=200 --y=200 --width=640 --height=480)
e2e_require "a resizable test window" test -n "$win"
e2e_require "the program starts with its grid window" snap_start_program 1
work=$(e2e_driver monitors | e2e_field work | head -n 1)
e2e_equal "the task bar takes the bottom 20 pixels" "0,0,1920,1060" "$work"

read -r left top right bottom <<<"$(snap_rect "$win")"
snap_press_title $((left + 200)) $((top + 12))
e2e_require "the press shows the overlay" snap_overlays_become "$SNAP_MONITOR1"
snap_drag_to 400 900
snap_release_button
sleep 0.3
snap_shift_repeat
e2e_check "the lower left quadrant ends at the task bar" snap_rect_becomes "$win" "0 540 960 1060" 3000
snap_release_shift

read -r left top right bottom <<<"$(snap_rect "$win")"
snap_press_title $((left + 200)) $((top + 12))
e2e_require "a second drag shows the overlay" snap_overlays_become "$SNAP_MONITOR1"
snap_drag_to 1500 200
snap_release_button
sleep 0.3
snap_shift_repeat
e2e_check "the upper right quadrant is not cut" snap_rect_becomes "$win" "960 0 1920 540" 3000
snap_release_shift
e2e_end

#!/usr/bin/env bash
# A window of an application registered to monitor 2 with pattern 7, while monitor 2 shows
# pattern 3: a [Shift]-drag of it switches monitor 2's overlay to pattern 7 (the window then
# snaps into a quadrant, not a column), and the configuration's "SetPattern" stays 3.
#
# The snapping knows a window as registered only when the last placement scan recorded it: the
# scan must first have put the window into its area.
source "$(dirname "$0")/../lib/harness.sh"
source "$E2E_LIB/quadrelle.sh"
source "$(dirname "$0")/snap_common.bash"
snap_begin snap_registered_pattern dual

snap_write_config "[Monitor1]" "SetPattern=7" "[Monitor2]" "SetPattern=3" \
  "[QTESTWIN]" "RegistMonitor=2" "RegistPattern=7" "RegistArea=1" "RegistURL=" "SpecifyURL=0"
e2e_require "the program starts with one hidden grid window per monitor" snap_start_program 2
win=$(snap_test_window Registered --x=200 --y=200 --width=640 --height=480)
e2e_require "a test window of the registered application QTESTWIN" test -n "$win"

# Area 1 of pattern 7 on monitor 2: its upper right quadrant.
e2e_require "the placement scan puts the registered window into its area" \
  snap_rect_becomes "$win" "2560 0 3200 512" 3000

# Take it from its area back onto monitor 1, drop it, then drag it onto monitor 2.
snap_press_title 2800 12
e2e_require "the press shows the overlay of monitor 2" snap_overlays_become "$SNAP_MONITOR2"
snap_drag_to 2100 900
snap_release_button
sleep 0.3
snap_shift_repeat
e2e_check "the window snaps into the lower left quadrant of pattern 7" \
  snap_rect_becomes "$win" "1920 512 2560 1024" 3000
e2e_equal "\"SetPattern\" of monitor 2 is still 3" 3 "$(e2e_ini_get "$(q_config_file)" Monitor2 SetPattern)"
snap_release_shift
e2e_end

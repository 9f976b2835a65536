#!/usr/bin/env bash
# Automatic placement of a registered application. QTESTWIN (the test window's executable) is
# registered to area 3 of pattern 7 (quadrants) on monitor 1, while monitor 1 shows pattern 3:
# a test window that opens maximised is restored and fills that area exactly within about a
# second; dragged away by the user, it stays where it was dropped. A second window of the same
# application goes into the same area; a dialog-like window of it (no sizing frame) is left
# where it opened.
source "$(dirname "$0")/../lib/harness.sh"
source "$E2E_LIB/quadrelle.sh"
source "$(dirname "$0")/snap_common.bash"
snap_begin placement_registered_app dual

AREA="0 540 960 1080"  # area 3 of pattern 7 on the 1920 x 1080 monitor: its lower left quadrant
WS_MAXIMIZE=0x01000000

snap_write_config "[Monitor1]" "SetPattern=3" "[Monitor2]" "SetPattern=0" \
  "[QTESTWIN]" "RegistMonitor=1" "RegistPattern=7" "RegistArea=3" "RegistURL=" "SpecifyURL=0"
e2e_require "the program starts with one hidden grid window per monitor" snap_start_program 2

is_maximized() { (( $(e2e_driver window "$1" | e2e_field style) & WS_MAXIMIZE )); }
# stays_at WINDOW RECT MS: the window keeps the rectangle during the whole time.
stays_at() { _snap_rect_is "$1" "$2" && ! e2e_wait_until "$3" q_rect_differs "$1" "$2" && _snap_rect_is "$1" "$2"; }

first=$(snap_test_window First --x=100 --y=100 --width=500 --height=400 --maximized)
e2e_require "a maximised window of the registered application QTESTWIN" test -n "$first"
seen_ms=$(e2e_now_ms)
e2e_require "the window fills its registered area exactly, soon after it appeared" \
  snap_rect_becomes "$first" "$AREA" 2000
e2e_log "placed $(( $(e2e_now_ms) - seen_ms )) ms after the window was seen"
e2e_check "it was restored from maximised first" eval '! is_maximized "$first"'

# The user drags it by its title bar towards the upper right of the monitor.
e2e_xdotool mousemove 400 552 sleep 0.1 mousedown 1
snap_drag_to 1300 140
snap_release_button
e2e_require "the drag moved the window out of its area" e2e_wait_until 3000 q_rect_differs "$first" "$AREA"
sleep 0.3
dropped=$(snap_rect "$first")
e2e_log "dropped at $dropped"
e2e_check "it stays where the user dropped it while later scans run" \
  eval '[[ $dropped != "$AREA" ]] && stays_at "$first" "$dropped" 1500'

second=$(snap_test_window Second --x=200 --y=150 --width=300 --height=200)
e2e_require "a second window of QTESTWIN" test -n "$second"
e2e_check "the second window fills the same area" snap_rect_becomes "$second" "$AREA" 2000
e2e_check "the first window is still where the user dropped it" stays_at "$first" "$dropped" 200

dialog=$(snap_test_window Dialog --x=1500 --y=700 --width=300 --height=200 --dialog)
e2e_require "a dialog-like window of QTESTWIN" test -n "$dialog"
opened=$(snap_rect "$dialog")
e2e_check "the dialog-like window is left where it opened" stays_at "$dialog" "$opened" 1500
e2e_end

#!/usr/bin/env bash
# The drag gesture on two monitors, the left one in two columns (pattern 1), the right one in two
# rows (pattern 2), with real input: the wheel during a [Shift]-drag shows the next pattern and
# the window goes into that pattern's area, while "SetPattern" stays; a digit during the drag
# picks the area the window goes into; [Shift] pressed after the drag began shows the overlay;
# a window fitted so, dragged out of its area without [Shift], gets back its earlier size.
source "$(dirname "$0")/../lib/harness.sh"
source "$E2E_LIB/quadrelle.sh"
source "$(dirname "$0")/snap_common.bash"
snap_begin drag_gestures dual

snap_write_config "[Monitor1]" "SetPattern=1" "[Monitor2]" "SetPattern=2"
snap_trace_on
win=$(snap_test_window GestureTarget --x=200 --y=200 --width=640 --height=480)
e2e_require "a resizable test window" test -n "$win"
e2e_require "the program starts" snap_start_program 2
set_pattern_of_monitor1() { tr -d '\r' <"$(q_config_file)" | awk '/^\[/{s=$0} s=="[Monitor1]" && /^SetPattern=/{sub(/^SetPattern=/,""); print}'; }

# The wheel: one notch towards the user shows pattern 2 (two rows) on the left monitor.
snap_press_title 500 212
e2e_require "the overlay shows" snap_overlays_become "$SNAP_MONITOR1"
snap_drag_to 500 300
e2e_xdotool click 5
e2e_check "the wheel turned the pattern" e2e_wait_until 3000 grep -q 'hook mouse: PatternTurned' "$E2E_OUT/trace.txt"
e2e_screenshot wheel-turned
snap_release_button
snap_release_shift
e2e_check "the window goes into the upper row of the pattern shown" snap_rect_becomes "$win" "0 0 1920 540"
e2e_equal "\"SetPattern\" of the monitor is still 1" 1 "$(set_pattern_of_monitor1)"

# A digit: 2 during the drag picks the right column, wherever the button goes up.
snap_press_title 600 12
e2e_require "the overlay shows again" snap_overlays_become "$SNAP_MONITOR1"
snap_drag_to 400 500
e2e_driver key --vk=0x32 >/dev/null
e2e_check "the digit picked area 2" e2e_wait_until 3000 grep -q 'hook key: AreaPicked' "$E2E_OUT/trace.txt"
snap_release_button
snap_release_shift
e2e_check "the window goes into area 2, the right column of the monitor's own pattern" \
  snap_rect_becomes "$win" "960 0 1920 1080"

# Dragged out of its area without [Shift]: the window gets back its size from before the fits.
e2e_xdotool mousemove 1400 12 sleep 0.1 mousedown 1 sleep 0.1
snap_drag_to 1300 400
snap_release_button
size_of() { local l t r b; read -r l t r b <<<"$(snap_rect "$1")"; echo "$((r - l))x$((b - t))"; }
size_is() { [[ $(size_of "$1") == "$2" ]]; }
e2e_check "dragged out of its area, the window is 640 x 480 again" e2e_wait_until 3000 size_is "$win" 640x480
e2e_log "after the drag out: $(snap_rect "$win")"

# [Shift] pressed only after the drag began: the overlay shows from then on, and the release
# with [Shift] held fits the window.
e2e_xdotool mousemove 1400 400 sleep 0.1
read -r l t r b <<<"$(snap_rect "$win")"
e2e_xdotool mousemove $((l + 300)) $((t + 12)) sleep 0.1 mousedown 1 sleep 0.1
snap_drag_to 2500 300
e2e_check "no overlay while [Shift] is up" _snap_overlays_are ""
e2e_xdotool keydown shift
snap_drag_to 2600 320
e2e_check "[Shift] pressed during the drag shows the overlay of the monitor under the cursor" \
  snap_overlays_become "$SNAP_MONITOR2"
snap_release_button
snap_release_shift
e2e_check "the release with [Shift] held fits the window into the upper row there" \
  snap_rect_becomes "$win" "1920 0 3200 512"
e2e_end

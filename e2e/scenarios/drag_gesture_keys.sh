#!/usr/bin/env bash
# The keys of a [Shift]-drag on two monitors, the left one in two columns (pattern 1), the right
# one in two rows (pattern 2), pressed through SendInput while the button and [Shift] are held:
# [Page Down] shows the next pattern and the window goes into that pattern's area, "SetPattern"
# staying; [Page Up] goes back to the previous one; [Enter] applies the pattern shown, which is
# stored and which the monitor shows from then on.
source "$(dirname "$0")/../lib/harness.sh"
source "$E2E_LIB/quadrelle.sh"
source "$(dirname "$0")/snap_common.bash"
snap_begin drag_gesture_keys dual

VK_PAGE_UP=0x21 VK_PAGE_DOWN=0x22 VK_RETURN=0x0D
snap_write_config "[Monitor1]" "SetPattern=1" "[Monitor2]" "SetPattern=2"
snap_trace_on
win=$(snap_test_window GestureKeysTarget --x=200 --y=200 --width=640 --height=480)
e2e_require "a resizable test window" test -n "$win"
e2e_require "the program starts" snap_start_program 2
set_pattern_of_monitor1() { e2e_ini_get "$(q_config_file)" Monitor1 SetPattern; }
# key_outcomes OUTCOME: how many keys of the drags so far had that outcome.
key_outcomes() { tr -d '\r' <"$E2E_OUT/trace.txt" | grep -c " hook key: $1"; }
key_outcomes_are() { [[ $(key_outcomes "$1") == "$2" ]]; }
# press_during_drag VK OUTCOME COUNT: the key, and the trace's count of OUTCOME reaching COUNT.
press_during_drag() {
  e2e_driver key --vk="$1" >/dev/null && e2e_wait_until 3000 key_outcomes_are "$2" "$3"
}
# drag_from_title: the press on the window's title with [Shift] held, its overlay shown.
drag_from_title() {
  local l t r b
  read -r l t r b <<<"$(snap_rect "$win")"
  snap_press_title $((l + 300)) $((t + 12))
  snap_overlays_become "$SNAP_MONITOR1"
}

# [Page Down]: pattern 2 (two rows) on the left monitor; released in its upper row.
e2e_require "the overlay shows" drag_from_title
snap_drag_to 500 300
e2e_check "[Page Down] turned to the next pattern" press_during_drag $VK_PAGE_DOWN PatternTurned 1
e2e_screenshot page-down
snap_release_button
snap_release_shift
e2e_check "the window goes into the upper row of the pattern shown" snap_rect_becomes "$win" "0 0 1920 540"
e2e_equal "\"SetPattern\" of the monitor is still 1" 1 "$(set_pattern_of_monitor1)"

# [Page Down] twice (three columns), then [Page Up]: two rows again; released in the lower row.
e2e_require "the overlay shows again" drag_from_title
snap_drag_to 1500 800
e2e_check "[Page Down] to pattern 2" press_during_drag $VK_PAGE_DOWN PatternTurned 2
e2e_check "[Page Down] to pattern 3" press_during_drag $VK_PAGE_DOWN PatternTurned 3
e2e_check "[Page Up] back to pattern 2" press_during_drag $VK_PAGE_UP PatternTurned 4
snap_release_button
snap_release_shift
e2e_check "the window goes into the lower row of the pattern shown" snap_rect_becomes "$win" "0 540 1920 1080"
e2e_equal "\"SetPattern\" of the monitor is still 1" 1 "$(set_pattern_of_monitor1)"

# [Enter] applies the pattern shown: two rows are stored for the left monitor.
e2e_require "the overlay shows a third time" drag_from_title
snap_drag_to 500 300
e2e_check "[Page Down] to pattern 2" press_during_drag $VK_PAGE_DOWN PatternTurned 5
e2e_check "[Enter] applied it" press_during_drag $VK_RETURN PatternApplied 1
snap_release_button
snap_release_shift
e2e_check "the window goes into the upper row" snap_rect_becomes "$win" "0 0 1920 540"
e2e_check "\"SetPattern\" of the monitor is 2 now" e2e_wait_until 3000 eval '[[ $(set_pattern_of_monitor1) == 2 ]]'
e2e_equal "the right monitor keeps its own" 2 "$(e2e_ini_get "$(q_config_file)" Monitor2 SetPattern)"

# The monitor shows the applied pattern from then on, without any key.
e2e_require "a plain drag shows the overlay" drag_from_title
snap_drag_to 1500 800
snap_release_button
snap_release_shift
e2e_check "and fits into the applied pattern's lower row" snap_rect_becomes "$win" "0 540 1920 1080"
e2e_end

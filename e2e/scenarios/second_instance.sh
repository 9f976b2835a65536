#!/usr/bin/env bash
# A second start ends at once, without any window, while the first keeps running with its
# tray icon and its hooks.
source "$(dirname "$0")/../lib/harness.sh"
source "$E2E_LIB/quadrelle.sh"
e2e_begin second_instance desktop

e2e_require "the first instance starts" q_start
first_pid=$Q_PID
e2e_require "its tray icon appears" q_wait_tray_icon
windows_before=$(e2e_driver windows --exe="$Q_EXE" | e2e_field hwnd | sort)

e2e_require "the second instance starts" q_start
second_pid=$Q_PID
# Watch for visible windows of the program for as long as the second instance lives.
: >"$E2E_OUT/visible-during-second.txt"
while e2e_process_running "$second_pid"; do
  q_visible_windows >>"$E2E_OUT/visible-during-second.txt"
done
e2e_check "the second instance ends within 5 s" e2e_wait_process_exit "$second_pid" 5000
e2e_equal "it ends cleanly (exit status 0)" 0 "${E2E_EXIT_STATUS:-still running}"
e2e_equal "no window was visible while it ran" "" "$(cat "$E2E_OUT/visible-during-second.txt")"

e2e_check "the first instance is still running" e2e_process_running "$first_pid"
e2e_equal "one process of the program is left" 1 "$(q_process_count)"
e2e_equal "the first instance's windows are unchanged" "$windows_before" \
  "$(e2e_driver windows --exe="$Q_EXE" | e2e_field hwnd | sort)"
e2e_equal "one tray icon of the program" 1 "$(e2e_driver tray-icons --tip="$Q_TIP" | grep -c '^tip=')"
e2e_check "the first instance still answers its tray icon" q_open_tray_menu
e2e_check "its menu closes with [Esc]" q_dismiss_tray_menu

# The first instance's hooks still see the input: [Shift] held and a press on a title bar
# show the overlay; releasing both hides it again.
window=$(q_test_window Dragged --x=300 --y=200 --width=600 --height=400)
e2e_require "a test window is shown" test -n "$window"
read -r left top right bottom < <(e2e_driver rect "$window")
e2e_driver key --vk=160 --down
e2e_xdotool mousemove $((left + 200)) $((top + 10)) sleep 0.1 mousedown 1
e2e_check "a [Shift]-press on its title bar shows the overlay" e2e_wait_until 3000 q_some_overlay_visible
e2e_xdotool mouseup 1
e2e_driver key --vk=160 --up
e2e_check "releasing [Shift] hides it" e2e_wait_until 3000 q_no_overlay_visible

e2e_end

#!/usr/bin/env bash
# A second start ends at once, without any window of its own, while the first keeps running with
# its tray icon and its hooks. It asks the first to open its "Pattern Settings" dialog, which
# the first does whenever a double click on its tray icon would: not while an overlay is shown.
source "$(dirname "$0")/../lib/harness.sh"
source "$E2E_LIB/quadrelle.sh"
e2e_begin second_instance desktop

e2e_require "the first instance starts" q_start
first_pid=$Q_PID
e2e_require "its tray icon appears" q_wait_tray_icon
# The first instance's windows, without the monitor number marks that opening Pattern Settings
# adds.
own_windows() { e2e_driver windows --exe="$Q_EXE" | grep -v $'\tclass=OmbrelQuadrelleMonitorNumber\t' | e2e_field hwnd | sort; }
windows_before=$(own_windows)
first_windows_pid=$(e2e_driver windows --exe="$Q_EXE" | e2e_field pid | head -n 1)
# Visible windows of the program that belong to another process than the first instance.
second_instance_windows() { q_visible_windows | grep -Pv "\tpid=$first_windows_pid\t"; }

e2e_require "the second instance starts" q_start
second_pid=$Q_PID
# Watch for visible windows of the second instance for as long as it lives.
: >"$E2E_OUT/visible-during-second.txt"
while e2e_process_running "$second_pid"; do
  second_instance_windows >>"$E2E_OUT/visible-during-second.txt"
done
e2e_check "the second instance ends within 5 s" e2e_wait_process_exit "$second_pid" 5000
e2e_equal "it ends cleanly (exit status 0)" 0 "${E2E_EXIT_STATUS:-still running}"
e2e_equal "no window of its own was visible while it ran" "" "$(cat "$E2E_OUT/visible-during-second.txt")"

dialog=$(q_dialog "$Q_MAIN_TITLE" --visible --wait=5000 | head -n 1)
e2e_check "the first instance opens its pattern settings" test -n "$dialog"
e2e_check "the dialog comes to the front" q_becomes_foreground "$dialog"
e2e_screenshot second-start-opens-pattern-settings

e2e_require "a third start while the dialog is open" q_start
e2e_check "it ends within 5 s too" e2e_wait_process_exit "$Q_PID" 5000
e2e_equal "with status 0" 0 "${E2E_EXIT_STATUS:-still running}"
e2e_equal "still one pattern settings dialog, still visible" "$dialog" "$(q_dialog "$Q_MAIN_TITLE" --visible)"
e2e_check "the Close button closes the dialog into the hint message" q_click_control "$dialog" $Q_SETTINGS_CLOSE
hint=$(q_dialog "$Q_HINT_TITLE" --visible --wait=5000)
e2e_check "the hint message is shown" test -n "$hint"
e2e_check "its OK button closes it" q_click_control "$hint" $Q_HINT_OK
e2e_check "the dialog is hidden again" q_dialog_gone "$Q_MAIN_TITLE"

e2e_check "the first instance is still running" e2e_process_running "$first_pid"
e2e_equal "one process of the program is left" 1 "$(q_process_count)"
e2e_equal "the first instance's windows are unchanged" "$windows_before" "$(own_windows)"
e2e_equal "one tray icon of the program" 1 "$(e2e_driver tray-icons --tip="$Q_TIP" | grep -c '^tip=')"
e2e_check "the first instance still answers its tray icon" q_open_tray_menu
e2e_check "its menu closes with [Esc]" q_dismiss_tray_menu

# The first instance's hooks still see the input: [Shift] held and a press on a title bar
# show the overlay; releasing both hides it again.
window=$(q_test_window Dragged --x=300 --y=200 --width=600 --height=400)
e2e_require "a test window is shown" test -n "$window"
q_shift_press_title "$window"
e2e_check "a [Shift]-press on its title bar shows the overlay" e2e_wait_until 3000 q_some_overlay_visible
q_shift_release
e2e_check "releasing [Shift] hides it" e2e_wait_until 3000 q_no_overlay_visible

# While an overlay is shown (as during an edit or the registration mode) a second start opens
# nothing: [Shift] held and the button held down on a title bar keep the overlay up.
# The release with [Shift] held fitted the window: its title bar is where the press reads it now.
q_shift_press_title "$window"
e2e_require "an overlay is shown again" e2e_wait_until 3000 q_some_overlay_visible
e2e_require "a start while the overlay is shown" q_start
e2e_check "it ends within 5 s" e2e_wait_process_exit "$Q_PID" 5000
e2e_equal "with status 0" 0 "${E2E_EXIT_STATUS:-still running}"
sleep 0.5
e2e_equal "the pattern settings dialog stays hidden" "" "$(q_dialog "$Q_MAIN_TITLE" --visible)"
q_shift_release
e2e_check "a round trip through the first instance's messages" q_sync
e2e_equal "the pattern settings dialog is still hidden" "" "$(q_dialog "$Q_MAIN_TITLE" --visible)"

e2e_end

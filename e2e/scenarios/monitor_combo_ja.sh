#!/usr/bin/env bash
# The Japanese monitor items of Pattern Settings on two monitors: the number, the name Wine gives
# the monitor and its size, in the Japanese form; the open list shows every item whole.
export E2E_LANG=ja_JP.UTF-8
source "$(dirname "$0")/../lib/harness.sh"
source "$E2E_LIB/quadrelle.sh"
source "$(dirname "$0")/snap_common.bash"
q_language japanese
snap_begin monitor_combo_ja dual

snap_write_config "[Option]" "IsHideMessage=1" "[Monitor1]" "SetPattern=1" "[Monitor2]" "SetPattern=7"
e2e_require "the program starts with one grid window per monitor" snap_start_program 2
first_pid=$Q_PID
e2e_require "a second start opens Pattern Settings" q_start
e2e_wait_process_exit "$Q_PID" 5000
dialog=$(q_dialog "$Q_MAIN_TITLE" --visible --wait=5000)
e2e_require "the dialog is shown" test -n "$dialog"
e2e_equal "the first item in Japanese" "モニター1 — Display1、1920×1080" "$(q_control_text "$dialog" $Q_SETTINGS_MONITOR_COMBO)"
e2e_check "the list opens" q_click_control "$dialog" $Q_SETTINGS_MONITOR_COMBO
e2e_check "and drops down" e2e_driver find --exe="$Q_EXE" --class=ComboLBox --visible --wait=3000 >/dev/null
e2e_screenshot_around monitor-combo-ja "$(e2e_driver window "$dialog" | e2e_field rect)" 40
e2e_key Escape
e2e_wine taskkill /IM "$Q_EXE" /F >/dev/null 2>&1
e2e_check "the program is ended (its tray is out of reach in this mode)" e2e_wait_process_exit "$first_pid" 5000
e2e_end

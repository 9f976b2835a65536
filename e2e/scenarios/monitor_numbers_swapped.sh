#!/usr/bin/env bash
# The two monitors swap their display numbers while the program is not running (Wine then names
# the smaller one \\.\DISPLAY1), as swapped cables do across a restart. Wine reports no identity
# for its monitors (no EDID ids, no EDID; what it does report is kept in display-targets-*.txt),
# so everything works by display number as before: monitor 2's pattern and its registration go
# with the number to the other monitor, the monitor items follow the new sizes, and Config.ini is
# not touched. Pictures: the monitor combo box open, before and after.
# (While Wine's server runs, Wine 8 here refuses the mode change that would make it read a layout
# whose first monitor is another one, so the swap happens between two runs of the server.)
source "$(dirname "$0")/../lib/harness.sh"
source "$E2E_LIB/quadrelle.sh"
source "$(dirname "$0")/snap_common.bash"
snap_begin monitor_numbers_swapped dual

config=$(q_config_file)
snap_write_config "[Monitor1]" "SetPattern=1" "[Monitor2]" "SetPattern=7" \
  "[QTESTWIN]" "RegistMonitor=2" "RegistPattern=7" "RegistArea=0" "RegistURL=" "SpecifyURL=0"
cp "$config" "$E2E_OUT/Config-before.ini"
tests_exe=$E2E_BIN/../tests/win32/quadrelle_ui_tests.exe

# display_targets NAME: what Wine tells about the monitors behind its displays.
display_targets() {
  e2e_wine "$tests_exe" --gtest_filter='Win32MonitorIdentitySource.Every*' >"$E2E_OUT/display-targets-$1.txt" 2>&1
}
no_identity() { grep -q 'display targets' "$E2E_OUT/display-targets-$1.txt" && ! grep -q 'identity "[^"]' "$E2E_OUT/display-targets-$1.txt"; }
_display1_is() { [[ $(e2e_driver monitors | grep -F 'DISPLAY1' | e2e_field rect) == "$1" ]]; }
# swap_numbers: the X monitors are made again with the 1280 x 1024 one first and on the left; Wine
# numbers them in list order (the first at the origin) when its server starts again, as the
# machine's start does.
swap_numbers() {
  WINEPREFIX="$E2E_PREFIX" timeout 10 wineserver -w 2>/dev/null
  xrandr --display "$E2E_DISPLAY" --delmonitor MonL >/dev/null 2>&1
  xrandr --display "$E2E_DISPLAY" --delmonitor MonR >/dev/null 2>&1
  xrandr --display "$E2E_DISPLAY" --setmonitor MonR 1280/339x1024/271+0+0 screen >/dev/null 2>&1
  xrandr --display "$E2E_DISPLAY" --setmonitor MonL 1920/508x1080/286+1280+0 none >/dev/null 2>&1
  # Wine takes the new layout at the first or second mode change that asks for none.
  local attempt
  for attempt in 1 2 3 4 5; do
    e2e_driver display-refresh >/dev/null
    e2e_wait_until 1000 _display1_is "0,0,1280,1024" && return 0
  done
  return 1
}
# monitor_items NAME: opens Pattern Settings by a second start, drops the monitor list down, takes
# the picture and prints the selected item's text; closes the dialog again.
monitor_items() {
  local dialog item
  q_start >/dev/null || return 1
  e2e_wait_process_exit "$Q_PID" 5000
  dialog=$(q_dialog "$Q_MAIN_TITLE" --visible --wait=5000)
  [[ -n $dialog ]] || return 1
  item=$(q_control_text "$dialog" $Q_SETTINGS_MONITOR_COMBO)
  q_click_control "$dialog" $Q_SETTINGS_MONITOR_COMBO >/dev/null
  e2e_driver find --exe="$Q_EXE" --class=ComboLBox --visible --wait=3000 >/dev/null || return 1
  e2e_screenshot_around "monitor-combo-$1" "$(e2e_driver window "$dialog" | e2e_field rect)" 160
  e2e_key Escape
  e2e_key Escape
  q_dialog_gone "$Q_MAIN_TITLE" >/dev/null
  echo "$item"
}
stop_program() {
  e2e_wine taskkill /IM qtestwin.exe /F >/dev/null 2>&1
  e2e_wine taskkill /IM "$Q_EXE" /F >/dev/null 2>&1
  e2e_wait_process_exit "$first_pid" 5000
}
config_unchanged() { cmp -s "$config" "$E2E_OUT/Config-before.ini"; }

e2e_check "Wine's display targets are read" display_targets before
e2e_check "Wine reports no identity for its monitors" no_identity before
e2e_require "the program starts with one grid window per monitor" snap_start_program 2
first_pid=$Q_PID
before=$(snap_test_window Before --x=100 --y=100 --width=500 --height=400)
e2e_require "a window of QTESTWIN goes into area 0 of monitor 2 (1920,0)-(3200,1024)" \
  snap_rect_becomes "$before" "1920 0 2560 512" 3000
e2e_equal "monitor 1's item shows its name and size" "Monitor1 — Display1, 1920×1080" "$(monitor_items before)"

e2e_check "the program is ended (its tray is out of reach in this mode)" stop_program

e2e_require "the monitors swap their numbers" swap_numbers
e2e_check "Wine still reports no identity" display_targets after
e2e_check "for either monitor" no_identity after
e2e_require "the program starts again with one grid window per monitor" snap_start_program 2
first_pid=$Q_PID
e2e_check "the grid windows cover the new layout" \
  e2e_wait_until 5000 eval '[[ $(e2e_driver windows --exe="$Q_EXE" --class="$SNAP_GRID_CLASS" | e2e_field rect | sort | tr "\n" " ") == "0,0,1280,1024 1280,0,3200,1080 " ]]'
after=$(snap_test_window After --x=100 --y=100 --width=400 --height=300)
e2e_check "by number: a new QTESTWIN window goes into area 0 of monitor 2, now (1280,0)-(3200,1080)" \
  snap_rect_becomes "$after" "1280 0 2240 540" 3000
e2e_equal "monitor 1's item shows the other monitor's size" "Monitor1 — Display1, 1280×1024" "$(monitor_items after)"
e2e_check "Config.ini is unchanged: no identity to record, nothing moved" config_unchanged
e2e_equal "no identity was written" "" "$(grep -c MonitorId "$config" | grep -v '^0$')"
e2e_check "the program is ended (its tray is out of reach in this mode)" stop_program
e2e_end

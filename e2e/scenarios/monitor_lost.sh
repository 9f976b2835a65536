#!/usr/bin/env bash
# A monitor going away deletes nothing. With registrations on both monitors, monitor 2 is removed
# (xrandr, then Wine is told and the program gets WM_DISPLAYCHANGE, as on a real display change)
# and added again: Config.ini is unchanged, a window of the application registered to monitor 2
# waits while the monitor is away and is placed into its area when it is back. The same when the
# program starts while monitor 2 is off. With "ResetOnMonitorLost"="1" the old reset still
# happens: the monitors' sections and every registration leave the file.
source "$(dirname "$0")/../lib/harness.sh"
source "$E2E_LIB/quadrelle.sh"
source "$(dirname "$0")/snap_common.bash"
snap_begin monitor_lost dual

AREA="1920 0 2560 512"  # area 0 of pattern 7 (quadrants) on monitor 2, (1920,0)-(3200,1024)
config=$(q_config_file)
snap_write_config "[Monitor1]" "SetPattern=7" "[Monitor2]" "SetPattern=7" \
  "[QTESTWIN]" "RegistMonitor=2" "RegistPattern=7" "RegistArea=0" "RegistURL=" "SpecifyURL=0" \
  "[NOTEPAD]" "RegistMonitor=1" "RegistPattern=7" "RegistArea=3" "RegistURL=" "SpecifyURL=0" \
  "[IEXPLORE0]" "RegistMonitor=2" "RegistPattern=7" "RegistArea=1" "RegistURL=http://intranet/" "SpecifyURL=1"
cp "$config" "$E2E_OUT/Config-before.ini"

monitor_count() { e2e_driver monitors | grep -c '^device='; }
_monitors_are() { [[ $(monitor_count) == "$1" ]]; }
_grid_windows_are() { [[ $(e2e_driver find --exe="$Q_EXE" --class="$SNAP_GRID_CLASS" | wc -l) == "$1" ]]; }
# set_monitors 1|2: the X monitors, then Wine and the program are told, as a real change does.
set_monitors() {
  if (($1 == 1)); then
    xrandr --display "$E2E_DISPLAY" --delmonitor MonR >/dev/null 2>&1
  else
    xrandr --display "$E2E_DISPLAY" --setmonitor MonR 1280/339x1024/271+1920+0 none >/dev/null 2>&1
  fi
  e2e_driver display-refresh >/dev/null
  e2e_wait_until 3000 _monitors_are "$1" || return 1
  e2e_driver broadcast 0x7E 32 $((1920 | 1080 << 16)) --exe="$Q_EXE" >/dev/null || true  # none before a start
}
# Wine's tray in this mode is a plain window at the top left, so the program is ended from outside.
stop_program() {
  e2e_wine taskkill /IM qtestwin.exe /F >/dev/null 2>&1
  e2e_wine taskkill /IM "$Q_EXE" /F >/dev/null 2>&1
  e2e_wait_process_exit "$Q_PID" 5000
}
config_unchanged() { cmp -s "$config" "$E2E_OUT/Config-before.ini"; }
# not_placed_during WINDOW MS: the window does not go into the area during the whole time.
not_placed_during() { ! e2e_wait_until "$2" _snap_rect_is "$1" "$AREA"; }

e2e_require "the program starts with one grid window per monitor" snap_start_program 2
first=$(snap_test_window First --x=100 --y=100 --width=500 --height=400)
e2e_require "a window of QTESTWIN goes into its area on monitor 2" snap_rect_becomes "$first" "$AREA" 3000

e2e_require "monitor 2 goes away" set_monitors 1
e2e_check "the grid windows are made for the one monitor left" e2e_wait_until 5000 _grid_windows_are 1
e2e_check "Config.ini is unchanged after the removal" config_unchanged
away=$(snap_test_window Away --x=200 --y=150 --width=400 --height=300)
e2e_require "a window of QTESTWIN opens while monitor 2 is away" test -n "$away"
e2e_check "it is not placed while its monitor is away" not_placed_during "$away" 1500

e2e_require "monitor 2 comes back" set_monitors 2
e2e_check "the grid windows are made for both monitors" e2e_wait_until 5000 _grid_windows_are 2
e2e_check "the waiting window is placed into its area on monitor 2" snap_rect_becomes "$away" "$AREA" 3000
back=$(snap_test_window Back --x=300 --y=200 --width=400 --height=300)
e2e_check "a new window of QTESTWIN goes there too" snap_rect_becomes "$back" "$AREA" 3000
e2e_check "Config.ini is still unchanged" config_unchanged
e2e_check "the program is ended (its tray is out of reach in this mode)" stop_program

# --- started while monitor 2 is off ---
e2e_require "monitor 2 is off before the start" set_monitors 1
e2e_require "the program starts with one grid window" snap_start_program 1
e2e_check "Config.ini is unchanged after the start" config_unchanged
early=$(snap_test_window Early --x=200 --y=150 --width=400 --height=300)
e2e_require "a window of QTESTWIN opens" test -n "$early"
e2e_check "it is not placed while monitor 2 is off" not_placed_during "$early" 1500
e2e_require "monitor 2 is switched on" set_monitors 2
e2e_check "the grid windows are made for both monitors" e2e_wait_until 5000 _grid_windows_are 2
e2e_check "the window is placed into its area on monitor 2" snap_rect_becomes "$early" "$AREA" 3000
e2e_check "Config.ini is unchanged" config_unchanged
e2e_check "the program is ended (its tray is out of reach in this mode)" stop_program

# --- the reset, asked for ---
printf '%s\r\n' "[Option]" "ResetOnMonitorLost=1" >>"$config"
e2e_require "the program starts with the reset asked for" snap_start_program 2
e2e_require "monitor 2 goes away" set_monitors 1
reset_done() { [[ -z $(e2e_ini_get "$config" QTESTWIN RegistMonitor) ]]; }
e2e_check "every registration leaves the file" e2e_wait_until 5000 reset_done
e2e_equal "NOTEPAD of the remaining monitor too" "" "$(e2e_ini_get "$config" NOTEPAD RegistMonitor)"
e2e_equal "and the browser's" "" "$(e2e_ini_get "$config" IEXPLORE0 RegistURL)"
e2e_equal "the remaining monitor gets pattern 0" "0" "$(e2e_ini_get "$config" Monitor1 SetPattern)"
e2e_equal "monitor 2's pattern is gone" "" "$(e2e_ini_get "$config" Monitor2 SetPattern)"
e2e_end

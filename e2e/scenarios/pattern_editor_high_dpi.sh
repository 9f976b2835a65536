#!/usr/bin/env bash
# At 144 DPI the editor's distances grow with the monitor's DPI: a divider drawn 60 pixels beside
# another (farther than 48, nearer than 72) snaps onto it, one 140 pixels away is added, and a
# press and release 5 pixels apart (less than the 6-pixel drag distance there) is a click.
source "$(dirname "$0")/../lib/harness.sh"
source "$E2E_LIB/quadrelle.sh"
source "$(dirname "$0")/patterns_common.bash"
pat_begin pattern_editor_high_dpi

# The desktop's DPI is read when Wine starts: set, then Wine and its taskbar start again.
e2e_wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f >>"$E2E_OUT/reg.log" 2>&1
WINEPREFIX="$E2E_PREFIX" wineserver -k 2>/dev/null
WINEPREFIX="$E2E_PREFIX" timeout 10 wineserver -w 2>/dev/null
e2e_require "Wine's taskbar is up again" e2e_driver find --class=Shell_TrayWnd --visible --wait=15000

pat_write_config "[Pattern8]" "PatternName=Half" "PatternData=(0.500,0.000,0.500,1.000)"
e2e_require "the program starts" q_start
e2e_require "its tray icon appears" q_wait_tray_icon
dialog=$(q_open_pattern_settings)
e2e_require "the pattern settings dialog opens" test -n "$dialog"
# The item's picture, above the middle of its bounds (its label takes their lower part).
center=$(pat_item "$dialog" 8 center)
e2e_click "${center%,*}" $((${center#*,} - 40))
e2e_check "selects pattern 8" e2e_wait_until 2000 eval '[[ $(pat_item "$dialog" 8 selected) == 1 ]]'
grid=$(pat_edit_selected "$dialog")
e2e_require "Edit shows the grid window" test -n "$grid"

pat_drag 1020 100 1021 900
pat_drag 1100 100 1101 900
pat_drag 400 300 405 300
pat_editor_menu 300 600
e2e_check "\"Save\" is chosen" q_choose_menu_item $PAT_CMD_SAVE
e2e_check "60 pixels beside the middle went onto it, 140 pixels is a divider, 5 pixels a click" \
  pat_ini_becomes Pattern8 PatternData "(0.500,0.000,0.500,1.000)(0.573,0.000,0.573,1.000)"

e2e_end

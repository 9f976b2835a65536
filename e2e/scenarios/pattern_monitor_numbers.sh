#!/usr/bin/env bash
# Pattern Settings on two monitors: when the dialog opens each monitor shows its number large in
# its middle, and the marks go after about two seconds; choosing monitor 2 in the monitor list
# shows "2" on monitor 2 alone. The marks never take the focus from the dialog.
source "$(dirname "$0")/../lib/harness.sh"
source "$E2E_LIB/quadrelle.sh"
source "$(dirname "$0")/patterns_common.bash"
e2e_begin pattern_monitor_numbers dual

MARK_CLASS=OmbrelQuadrelleMonitorNumber
marks() { e2e_driver windows --exe="$Q_EXE" --class="$MARK_CLASS" --visible | awk -F'\t' '{ t = ""; r = ""; for (i = 1; i <= NF; i++) { if ($i ~ /^title=/) t = substr($i, 7); if ($i ~ /^rect=/) r = substr($i, 6) } print t, r }' | sort; }
_marks_are() { [[ $(marks) == "$1" ]]; }
no_marks() { [[ -z $(marks) ]]; }

e2e_require "the program starts" q_start
e2e_require "its tray icon appears" q_wait_tray_icon
dialog=$(q_open_pattern_settings)
e2e_require "the pattern settings dialog opens" test -n "$dialog"
e2e_check "each monitor shows its number in its middle" e2e_wait_until 2000 _marks_are "1 825,405,1095,675
2 2432,384,2688,640"
e2e_screenshot monitor-numbers-on-open
e2e_check "the dialog keeps the focus" q_is_foreground "$dialog"
e2e_check "the numbers go after a moment" e2e_wait_until 4000 no_marks

e2e_check "the monitor list is opened" q_click_control "$dialog" $Q_SETTINGS_MONITOR_COMBO
e2e_check "which drops down" e2e_driver find --exe="$Q_EXE" --class=ComboLBox --visible --wait=3000
e2e_key Down Return
e2e_check "monitor 2 is chosen" e2e_wait_until 2000 eval '[[ $(q_control_text "$dialog" $Q_SETTINGS_MONITOR_COMBO) == Monitor2* ]]'
e2e_check "only monitor 2 shows its number" e2e_wait_until 2000 _marks_are "2 2432,384,2688,640"
e2e_screenshot monitor-number-chosen
e2e_check "the dialog still has the focus" q_is_foreground "$dialog"
e2e_check "the number goes again" e2e_wait_until 4000 no_marks

e2e_end

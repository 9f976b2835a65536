#!/usr/bin/env bash
# The rename in the pattern list: the dialog says the ten-character limit under the list, the
# field takes no more than ten characters while typing, and [Esc] cancels the rename only: the
# dialog stays open and nothing is written. [Enter] on the dropped-down monitor list closes the
# list and leaves the dialog open.
source "$(dirname "$0")/../lib/harness.sh"
source "$E2E_LIB/quadrelle.sh"
source "$(dirname "$0")/patterns_common.bash"
pat_begin pattern_rename_escape

pat_write_config "[Pattern8]" "PatternName=Eight" "PatternData=(0.250,0.000,0.250,1.000)"
e2e_require "the program starts" q_start
e2e_require "its tray icon appears" q_wait_tray_icon
dialog=$(q_open_pattern_settings)
e2e_require "the pattern settings dialog opens" test -n "$dialog"
e2e_equal "the limit is said under the list" "Rename a pattern of your own: double-click it (up to 10 characters)" \
  "$(q_control_text "$dialog" 1131)"
e2e_equal "no text of the dialog is cut off" "" "$(e2e_driver clipped-texts "$dialog" --font=Arial --points=9)"

label_field() { e2e_driver controls "$dialog" | grep -P '\tclass=Edit\t' | grep -P '\tvisible=1'; }
e2e_check "a double click on pattern 8" pat_double_click_item "$dialog" 8
e2e_check "starts its label edit" e2e_wait_until 3000 label_field
e2e_xdotool key ctrl+a
e2e_xdotool type --delay 30 "FifteenCharsXYZ"
e2e_equal "the field holds ten characters" FifteenCha "$(label_field | e2e_field title)"
e2e_screenshot rename-typed
e2e_key Escape
e2e_check "[Esc] ends the label edit" e2e_wait_until 3000 eval '! label_field'
e2e_check "the dialog stays open" q_dialog "$Q_MAIN_TITLE" --visible --wait=1000
q_sync
e2e_equal "the item keeps its name" Eight "$(pat_item "$dialog" 8 text)"
e2e_equal "nothing was written" Eight "$(pat_ini Pattern8 PatternName)"
e2e_check "the dialog is still open" q_dialog "$Q_MAIN_TITLE" --visible --wait=1000

# The monitor list dropped down and [Enter].
dialog=$(q_dialog "$Q_MAIN_TITLE" --visible | head -n 1)
e2e_check "a click opens the monitor list" q_click_control "$dialog" $Q_SETTINGS_MONITOR_COMBO
e2e_check "which drops down" e2e_driver find --exe="$Q_EXE" --class=ComboLBox --visible --wait=3000
e2e_key Return
e2e_check "[Enter] closes it" e2e_driver find --exe="$Q_EXE" --class=ComboLBox --visible --gone --wait=3000
e2e_check "the dialog stays open" q_dialog "$Q_MAIN_TITLE" --visible --wait=1000

e2e_end

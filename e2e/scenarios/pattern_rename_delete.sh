#!/usr/bin/env bash
# A double click on a user pattern renames it in place (a 15-character text keeps its first 10);
# a double click on a built-in pattern starts no label edit. Delete of a user pattern, after its
# question, renumbers the later patterns and every stored reference to them: the monitor's
# "SetPattern", that of a monitor not connected now, and the registrations.
source "$(dirname "$0")/../lib/harness.sh"
source "$E2E_LIB/quadrelle.sh"
source "$(dirname "$0")/patterns_common.bash"
pat_begin pattern_rename_delete

pat_write_config "[Monitor1]" "SetPattern=10" "[Monitor5]" "SetPattern=11" \
  "[Pattern8]" "PatternName=Eight" "PatternData=(0.250,0.000,0.250,1.000)" \
  "[Pattern9]" "PatternName=Nine" "PatternData=(0.300,0.000,0.300,1.000)" \
  "[Pattern10]" "PatternName=Ten" "PatternData=(0.400,0.000,0.400,1.000)" \
  "[Pattern11]" "PatternName=Eleven" "PatternData=(0.500,0.000,0.500,1.000)" \
  "[NOTEPAD]" "RegistMonitor=1" "RegistPattern=11" "RegistArea=1" \
  "[CALC]" "RegistMonitor=1" "RegistPattern=9" "RegistArea=0"
e2e_require "the program starts" q_start
e2e_require "its tray icon appears" q_wait_tray_icon
dialog=$(q_open_pattern_settings)
e2e_require "the pattern settings dialog opens" test -n "$dialog"
e2e_equal "twelve patterns" 12 "$(pat_item_count "$dialog")"

label_edit_open() { e2e_driver controls "$dialog" | grep -qP '\tclass=Edit\t.*\tvisible=1|\tvisible=1\t[^\n]*\tclass=Edit\t'; }
e2e_check "a double click on a built-in pattern" pat_double_click_item "$dialog" 2
sleep 0.5
e2e_check "starts no label edit" eval '! label_edit_open'

e2e_check "a double click on pattern 8" pat_double_click_item "$dialog" 8
e2e_check "starts its label edit" e2e_wait_until 3000 label_edit_open
e2e_xdotool type --delay 30 "FifteenCharsXYZ"
e2e_key Return
e2e_check "the name is written with its first ten characters" pat_ini_becomes Pattern8 PatternName FifteenCha
e2e_equal "the item shows it" FifteenCha "$(pat_item "$dialog" 8 text)"

e2e_require "[Down] moves the selection to pattern 9" pat_select_by_key "$dialog" 6 Down 9
e2e_check "Delete is enabled" pat_enabled_becomes "$dialog" $PAT_DELETE 1
e2e_check "Delete is clicked" q_click_control "$dialog" $PAT_DELETE
box=$(q_dialog "$Q_HINT_TITLE" --visible --wait=5000 | head -n 1)
e2e_require "the question comes" test -n "$box"
e2e_check "it asks" eval 'e2e_driver controls "$box" | grep -q "title=All the screens with this pattern applied will be undivided. Do you delete?"'
e2e_check "Yes" q_click_control "$box" 6
e2e_check "the question closes" q_dialog_gone "$Q_HINT_TITLE"
e2e_check "the data of 10 moved to 9" pat_ini_becomes Pattern9 PatternName Ten
e2e_equal "and of 11 to 10" Eleven "$(pat_ini Pattern10 PatternName)"
e2e_equal "pattern 11 is gone" "" "$(pat_ini Pattern11 PatternName)"
e2e_equal "the monitor on 10 stores 9" 9 "$(pat_ini Monitor1 SetPattern)"
e2e_equal "the monitor not connected, on 11, stores 10" 10 "$(pat_ini Monitor5 SetPattern)"
e2e_equal "the registration on 11 stores 10" 10 "$(pat_ini NOTEPAD RegistPattern)"
e2e_equal "the registration on 9 is gone" "" "$(pat_ini CALC RegistPattern)"
e2e_equal "eleven items" 11 "$(pat_item_count "$dialog")"
e2e_equal "the applied pattern's item, now 9, is framed" "Ten 21 1" \
  "$(pat_item "$dialog" 9 text) $(pat_item "$dialog" 9 image) $(pat_item "$dialog" 9 selected)"

e2e_end

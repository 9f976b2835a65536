#!/usr/bin/env bash
# "Save as" with eleven patterns: the name dialog says its limit, refuses an empty name with a
# message and stays open, and holds no more than ten typed characters; once saved, the twelfth
# pattern is the selected item of the list, scrolled into view, when the dialog comes back.
source "$(dirname "$0")/../lib/harness.sh"
source "$E2E_LIB/quadrelle.sh"
source "$(dirname "$0")/patterns_common.bash"
pat_begin pattern_save_as_selected

pat_write_config "[Monitor1]" "SetPattern=1" \
  "[Pattern8]" "PatternName=Eight" "PatternData=(0.250,0.000,0.250,1.000)" \
  "[Pattern9]" "PatternName=Nine" "PatternData=(0.300,0.000,0.300,1.000)" \
  "[Pattern10]" "PatternName=Ten" "PatternData=(0.000,0.400,1.000,0.400)"
e2e_require "the program starts" q_start
e2e_require "its tray icon appears" q_wait_tray_icon
dialog=$(q_open_pattern_settings)
e2e_require "the pattern settings dialog opens" test -n "$dialog"
e2e_equal "eleven patterns" 11 "$(pat_item_count "$dialog")"

grid=$(pat_start_editing "$dialog" 3)
e2e_require "Edit on three columns" test -n "$grid"
pat_drag 100 700 1000 710
pat_editor_menu 400 300
e2e_check "\"Save as\" is chosen" q_choose_menu_item $PAT_CMD_SAVE_AS
name_dialog=$(q_dialog "Save as" --visible --wait=5000 | head -n 1)
e2e_require "the name dialog opens" test -n "$name_dialog"
e2e_equal "it says how long a name may be" "Up to 10 characters" "$(q_control_text "$name_dialog" 1130)"
e2e_check "OK with no name" q_click_control "$name_dialog" $PAT_NAME_OK
box=$(q_dialog "$Q_HINT_TITLE" --visible --wait=5000 | head -n 1)
e2e_require "is refused with a message" test -n "$box"
e2e_check "that asks for a name" eval 'e2e_driver controls "$box" | grep -q "title=Enter a name for the pattern\."'
e2e_screenshot name-refused
e2e_key Return
e2e_check "the message closes" q_dialog_gone "$Q_HINT_TITLE"
e2e_check "the name dialog stays open" q_dialog "Save as" --visible --wait=1000
e2e_equal "nothing was written" "" "$(pat_ini Pattern11 PatternName)"
e2e_xdotool type --delay 40 "TwelveLetter"
e2e_equal "the field holds ten characters" TwelveLett "$(q_control_text "$name_dialog" $PAT_NAME_EDIT)"
e2e_check "OK" q_click_control "$name_dialog" $PAT_NAME_OK
e2e_check "the pattern is written" pat_ini_becomes Pattern11 PatternName TwelveLett

dialog=$(q_dialog "$Q_MAIN_TITLE" --visible --wait=5000 | head -n 1)
e2e_require "the pattern settings dialog is back" test -n "$dialog"
e2e_equal "twelve items" 12 "$(pat_item_count "$dialog")"
e2e_equal "the new pattern is selected" "TwelveLett 1 1" \
  "$(pat_item "$dialog" 11 text) $(pat_item "$dialog" 11 selected) $(pat_item "$dialog" 11 focused)"
e2e_equal "the applied one is not" 0 "$(pat_item "$dialog" 1 selected)"
read -r list_left list_top list_right list_bottom <<<"$(e2e_driver controls "$dialog" | grep -P "^id=$PAT_LIST\t" | e2e_field rect | tr ',' ' ')"
center=$(pat_item "$dialog" 11 center)
e2e_check "and scrolled into view" eval '((${center%,*} > list_left && ${center%,*} < list_right && ${center#*,} > list_top && ${center#*,} < list_bottom))'
e2e_screenshot_around saved-pattern-selected "$(e2e_driver windows --exe="$Q_EXE" --class='#32770' --title="$Q_MAIN_TITLE" --visible | e2e_field rect)"
e2e_check "Apply is offered for it" pat_enabled_becomes "$dialog" $PAT_APPLY 1

e2e_end

#!/usr/bin/env bash
# The divider editor on the user's patterns: "Save" over a pattern that the monitor applies and
# that has a registration writes its new divider text, drops the registration, and the next
# Shift-drag snaps into the new areas; [Esc] during a drag asks, then ends the edit and discards
# it; with six dividers a seventh cannot be started (the hint bar says why) and a click without
# dragging adds nothing; a pattern
# emptied of its dividers is not saved (message 106) and the edit goes on.
source "$(dirname "$0")/../lib/harness.sh"
source "$E2E_LIB/quadrelle.sh"
source "$(dirname "$0")/snap_common.bash"
source "$(dirname "$0")/patterns_common.bash"
pat_begin pattern_editor_rules

six="(0.100,0.000,0.100,1.000)(0.200,0.000,0.200,1.000)(0.300,0.000,0.300,1.000)(0.400,0.000,0.400,1.000)(0.500,0.000,0.500,1.000)(0.600,0.000,0.600,1.000)"
pat_write_config "[Monitor1]" "SetPattern=8" \
  "[Pattern8]" "PatternName=Left" "PatternData=(0.250,0.000,0.250,1.000)" \
  "[Pattern9]" "PatternName=Six" "PatternData=$six" \
  "[NOTEPAD]" "RegistMonitor=1" "RegistPattern=8" "RegistArea=0"
win=$(snap_test_window RulesTarget --x=200 --y=200 --width=640 --height=480)
e2e_require "the program starts" q_start
e2e_require "its tray icon appears" q_wait_tray_icon
dialog=$(q_open_pattern_settings)
e2e_require "the pattern settings dialog opens" test -n "$dialog"
e2e_equal "the applied user pattern is selected and framed" "1 19" \
  "$(pat_item "$dialog" 8 selected) $(pat_item "$dialog" 8 image)"
e2e_equal "Delete is enabled for it" 1 "$(pat_enabled "$dialog" $PAT_DELETE)"

# "Save" over pattern 8: its divider moved from a quarter to three quarters of the width.
grid=$(pat_start_editing "$dialog" 8)
e2e_require "Edit shows the grid window" test -n "$grid"
pat_drag 480 500 1440 500
pat_editor_menu 300 300
e2e_equal "both saves are offered for a user pattern" "0 0" \
  "$(q_menu_grayed $PAT_CMD_SAVE_AS) $(q_menu_grayed $PAT_CMD_SAVE)"
e2e_check "\"Save\" is chosen" q_choose_menu_item $PAT_CMD_SAVE
e2e_check "the new divider text is written" pat_ini_becomes Pattern8 PatternData "(0.750,0.000,0.750,1.000)"
e2e_equal "the name stays" Left "$(pat_ini Pattern8 PatternName)"
e2e_equal "the registration of the pattern is gone" "" "$(pat_ini NOTEPAD RegistPattern)"
e2e_check "the grid window is hidden" pat_no_grid_visible
dialog=$(q_dialog "$Q_MAIN_TITLE" --visible --wait=5000 | head -n 1)
e2e_require "the pattern settings dialog is back" test -n "$dialog"

# [Esc] while a divider is dragged.
grid=$(pat_start_editing "$dialog" 8)
e2e_require "Edit shows the grid window again" test -n "$grid"
e2e_xdotool mousemove 1440 500 sleep 0.1 mousedown 1 sleep 0.1 mousemove 900 500 sleep 0.1 mousemove 600 500 sleep 0.2
e2e_key Escape
box=$(q_dialog "$Q_HINT_TITLE" --visible --wait=5000 | head -n 1)
e2e_require "[Esc] asks whether to discard the moved divider" test -n "$box"
e2e_xdotool mouseup 1
e2e_check "Yes" q_click_control "$box" 6
e2e_check "[Esc] ends the edit: the grid window is hidden" pat_no_grid_visible
e2e_check "the pattern settings dialog is back" q_dialog "$Q_MAIN_TITLE" --visible --wait=5000
e2e_equal "nothing was saved" "(0.750,0.000,0.750,1.000)" "$(pat_ini Pattern8 PatternData)"

# The monitor applies pattern 8: a Shift-drag snaps into its new right area.
dialog=$(q_dialog "$Q_MAIN_TITLE" --visible | head -n 1)
e2e_check "the pattern settings dialog is closed" pat_close_settings "$dialog"
e2e_require "a Shift-drag shows the overlay" pat_shift_drag "$win" 1700 500
e2e_check "the window fills the area right of the moved divider" snap_rect_becomes "$win" "1440 0 1920 1060" 3000
snap_release_shift

# Six dividers: no seventh, and a click adds nothing.
dialog=$(q_open_pattern_settings)
e2e_require "the dialog opens again" test -n "$dialog"
e2e_require "[Down] moves the selection to the pattern of six dividers" pat_select_by_key "$dialog" 6 Down 9
grid=$(pat_edit_selected "$dialog")
e2e_require "Edit on it" test -n "$grid"
pat_drag 1700 100 1705 900
bar=$(pat_hint_bar)
e2e_equal "the hint bar says why no seventh divider came" \
  "Six dividers is the limit: select one and press [Delete] before drawing another." \
  "$(q_control_text "$bar" $PAT_HINT_BAR_TEXT)"
e2e_screenshot editor-divider-limit
e2e_xdotool mousemove 1800 300 sleep 0.1 click 1 sleep 0.2
e2e_equal "the next click shows the usual hints again" "Drag: draw a divider" \
  "$(q_control_text "$bar" $PAT_HINT_BAR_TEXT | cut -c1-20)"
pat_editor_menu 1800 600
e2e_check "\"Save\" is chosen" q_choose_menu_item $PAT_CMD_SAVE
e2e_check "the edit ends" pat_no_grid_visible
e2e_equal "the six dividers are saved as they were" "$six" "$(pat_ini Pattern9 PatternData)"

# An edit that leaves no divider is not saved.
dialog=$(q_dialog "$Q_MAIN_TITLE" --visible --wait=5000 | head -n 1)
grid=$(pat_start_editing "$dialog" 8)
e2e_require "Edit on pattern 8 once more" test -n "$grid"
e2e_xdotool mousemove 1440 500 sleep 0.1 click 1 sleep 0.2
e2e_key Delete
pat_editor_menu 300 300
e2e_check "\"Save\" is chosen" q_choose_menu_item $PAT_CMD_SAVE
box=$(q_dialog "$Q_HINT_TITLE" --visible --wait=5000 | head -n 1)
e2e_require "a message comes" test -n "$box"
e2e_check "it says the pattern was not saved" eval 'e2e_driver controls "$box" | grep -q "title=Failed to save the pattern\."'
e2e_screenshot empty-save-refused
e2e_key Return
e2e_check "the message closes" q_dialog_gone "$Q_HINT_TITLE"
e2e_check "the edit goes on" eval '[[ -n $(pat_visible_grid 500) ]]'
e2e_equal "the pattern is kept" "(0.750,0.000,0.750,1.000)" "$(pat_ini Pattern8 PatternData)"
e2e_key Escape
box=$(q_dialog "$Q_HINT_TITLE" --visible --wait=5000 | head -n 1)
e2e_require "[Esc] asks, the divider being deleted" test -n "$box"
e2e_check "Yes" q_click_control "$box" 6
e2e_check "[Esc] ends it" pat_no_grid_visible

e2e_end

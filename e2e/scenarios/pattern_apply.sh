#!/usr/bin/env bash
# The pattern settings dialog opened from the tray shows every pattern as a thumbnail, the
# monitor's applied pattern selected and framed, and Apply disabled; another item selected and
# applied is written as the monitor's "SetPattern", the frame moves to it and Apply is disabled
# again. Built-in patterns cannot be deleted. The list and the editor on pattern 7 are the
# README's pictures.
source "$(dirname "$0")/../lib/harness.sh"
source "$E2E_LIB/quadrelle.sh"
source "$(dirname "$0")/patterns_common.bash"
pat_begin pattern_apply

pat_write_config "[Monitor1]" "SetPattern=7" \
  "[Pattern8]" "PatternName=Work" "PatternData=(0.600,0.000,0.600,1.000)(0.000,0.500,0.600,0.500)(0.600,0.350,1.000,0.350)"
e2e_require "the program starts" q_start
e2e_require "its tray icon appears" q_wait_tray_icon
dialog=$(q_open_pattern_settings)
e2e_require "the pattern settings dialog opens" test -n "$dialog"

e2e_equal "nine thumbnails, pattern 7 selected in its framed picture, the user's with the User picture" \
  "0:0:0 1:1:0 2:2:0 3:3:0 4:4:0 5:5:0 6:6:0 7:16:1 8:18:0 " "$(pat_item_summary "$dialog")"
e2e_equal "the items' names" "None Pattern1 Pattern2 Pattern3 Pattern4 Pattern5 Pattern6 Pattern7 Work" \
  "$(pat_items "$dialog" | e2e_field text | tr '\n' ' ' | sed 's/ $//')"
e2e_equal "Apply is disabled for the applied pattern" 0 "$(pat_enabled "$dialog" $PAT_APPLY)"
e2e_equal "Delete is disabled for a built-in pattern" 0 "$(pat_enabled "$dialog" $PAT_DELETE)"
e2e_equal "Edit is enabled: there is room for a new pattern" 1 "$(pat_enabled "$dialog" $PAT_EDIT)"
e2e_screenshot_around pattern-list-en "$(e2e_driver windows --exe="$Q_EXE" --class='#32770' --title="$Q_MAIN_TITLE" --visible | e2e_field rect)"

e2e_check "a click selects pattern 3" pat_click_item "$dialog" 3
e2e_check "Apply is enabled for it" pat_enabled_becomes "$dialog" $PAT_APPLY 1
e2e_check "Apply is clicked" q_click_control "$dialog" $PAT_APPLY
e2e_check "\"SetPattern\" = 3 is written" pat_ini_becomes Monitor1 SetPattern 3
e2e_equal "the frame moved to pattern 3, which stays selected" \
  "0:0:0 1:1:0 2:2:0 3:12:1 4:4:0 5:5:0 6:6:0 7:7:0 8:18:0 " "$(pat_item_summary "$dialog")"
e2e_check "Apply is disabled again" pat_enabled_becomes "$dialog" $PAT_APPLY 0

e2e_check "a click on empty space below the items" eval 'read -r l t r b < <(q_rect "$(e2e_driver controls "$dialog" | grep -P "^id=$PAT_LIST\t" | e2e_field hwnd)") && e2e_click $(( l + 20 )) $(( b - 10 ))'
e2e_check "disables Edit" pat_enabled_becomes "$dialog" $PAT_EDIT 0

grid=$(pat_start_editing "$dialog" 8)
e2e_require "Edit on the user pattern shows its grid window" test -n "$grid"
e2e_wait_until 3000 pat_hint_bar >/dev/null
e2e_screenshot editor-en
e2e_screenshot_around editor-hint-bar-en "$(e2e_driver rect "$(pat_hint_bar)" | tr ' ' ',')" 6
e2e_key Escape
e2e_check "[Esc] without a change ends the edit at once" pat_no_grid_visible
e2e_check "the dialog is shown again" q_dialog "$Q_MAIN_TITLE" --visible --wait=5000

e2e_end

#!/usr/bin/env bash
# A display change while the divider editor's menu or its name dialog is open: the program keeps
# running, the grid window under the menu stays until the menu has closed, and then the rebuild
# ends the edit without saving (the new grid windows hidden, no hint bar). The name dialog is
# cancelled by the change itself.
source "$(dirname "$0")/../lib/harness.sh"
source "$E2E_LIB/quadrelle.sh"
source "$(dirname "$0")/patterns_common.bash"
pat_begin pattern_editor_display_change

display_change() { e2e_driver broadcast 0x7E 32 $((1920 | 1080 << 16)) --exe="$Q_EXE" >/dev/null; }
no_hint_bar() { ! pat_hint_bar >/dev/null; }

pat_open_editor 7
pat_drag 300 200 305 900

pat_editor_menu 1500 600
e2e_require "the editor's menu is open" test -s "$E2E_OUT/menu.txt"
e2e_check "a display change reaches the program" display_change
sleep 1
e2e_check "the program still runs" e2e_process_running "$Q_PID"
e2e_check "the grid window under the menu is still there" eval '[[ -n $(pat_visible_grid 500) ]]'
e2e_key Escape
e2e_check "the menu closes" q_menu_closed
e2e_check "then the rebuild ends the edit: no grid window is visible" pat_no_grid_visible 5000
e2e_check "the hint bar is gone" e2e_wait_until 3000 no_hint_bar
e2e_check "the program still runs after the rebuild" e2e_process_running "$Q_PID"
e2e_equal "nothing was saved" "" "$(pat_ini Pattern8 PatternData)"

dialog=$(q_open_pattern_settings)
e2e_require "the pattern settings dialog opens again" test -n "$dialog"
grid=$(pat_start_editing "$dialog" 7)
e2e_require "a new edit starts on the new grid window" test -n "$grid"
pat_editor_menu 1500 600
e2e_check "\"Save as\" is chosen" q_choose_menu_item $PAT_CMD_SAVE_AS
e2e_require "the name dialog opens" q_dialog "Save as" --visible --wait=5000
e2e_check "a display change" display_change
e2e_check "cancels the name dialog" q_dialog_gone "Save as"
e2e_check "and the rebuild ends the edit" pat_no_grid_visible 5000
e2e_check "the program still runs" e2e_process_running "$Q_PID"
e2e_equal "nothing was saved" "" "$(pat_ini Pattern8 PatternData)"

e2e_end

#!/usr/bin/env bash
# The divider editor with a drag distance of 16 pixels set in the system: a press and release
# 10 pixels apart is a click and adds no divider; a divider drawn 10 pixels beside another snaps
# onto it and adds nothing, while one drawn well apart is added; the right-click menu opens with
# its top-left corner at the cursor; [Esc] with changes asks first, and "No" keeps the edit.
source "$(dirname "$0")/../lib/harness.sh"
source "$E2E_LIB/quadrelle.sh"
source "$(dirname "$0")/patterns_common.bash"
pat_begin pattern_editor_click_and_snap

e2e_wine reg add 'HKCU\Control Panel\Desktop' /v DragWidth /t REG_SZ /d 16 /f >/dev/null 2>&1
e2e_wine reg add 'HKCU\Control Panel\Desktop' /v DragHeight /t REG_SZ /d 16 /f >/dev/null 2>&1
pat_write_config "[Pattern8]" "PatternName=Half" "PatternData=(0.500,0.000,0.500,1.000)"
pat_open_editor 8

pat_drag 400 300 410 310
pat_drag 1500 200 1490 212
pat_drag 970 100 972 900
pat_drag 1300 100 1302 900
e2e_screenshot editor-click-and-snap

e2e_xdotool mousemove 300 300
pat_editor_menu 300 300
read -r menu_left menu_top _ <<<"$(q_menu_rect | tr ',' ' ')"
e2e_check "the menu's top-left corner is at the cursor" eval '((menu_left >= 300 && menu_left <= 310 && menu_top >= 300 && menu_top <= 310))'
e2e_check "\"Save\" is chosen" q_choose_menu_item $PAT_CMD_SAVE
e2e_check "the clicks added nothing, the divider beside the middle one went onto it" \
  pat_ini_becomes Pattern8 PatternData "(0.500,0.000,0.500,1.000)(0.677,0.000,0.677,1.000)"

# [Esc] after a change asks; "No" goes on with the edit.
dialog=$(q_dialog "$Q_MAIN_TITLE" --visible --wait=5000 | head -n 1)
grid=$(pat_start_editing "$dialog" 8)
e2e_require "Edit once more" test -n "$grid"
pat_drag 1300 500 1600 500
e2e_key Escape
box=$(q_dialog "$Q_HINT_TITLE" --visible --wait=5000 | head -n 1)
e2e_require "[Esc] asks" test -n "$box"
e2e_check "whether to discard the changes" eval 'e2e_driver controls "$box" | grep -q "title=Discard the changes to this pattern?"'
e2e_check "No" q_click_control "$box" 7
e2e_check "the question closes" q_dialog_gone "$Q_HINT_TITLE"
e2e_check "the edit goes on" eval '[[ -n $(pat_visible_grid 500) ]]'
e2e_key Escape
box=$(q_dialog "$Q_HINT_TITLE" --visible --wait=5000 | head -n 1)
e2e_require "[Esc] asks again" test -n "$box"
e2e_check "Yes" q_click_control "$box" 6
e2e_check "the edit ends" pat_no_grid_visible
e2e_equal "nothing was saved" "(0.500,0.000,0.500,1.000)(0.677,0.000,0.677,1.000)" "$(pat_ini Pattern8 PatternData)"

e2e_end

#!/usr/bin/env bash
# Edit on "None" shows the monitor's grid window for drawing with the hint bar at its bottom-left
# corner and hides the pattern settings; a vertical and a horizontal divider drawn with the mouse
# and "Save as" with a name make a new pattern: its "PatternN" section holds the name and the
# divider text, the list shows it, and once applied a Shift-drag fits a window into one of its
# areas.
source "$(dirname "$0")/../lib/harness.sh"
source "$E2E_LIB/quadrelle.sh"
source "$(dirname "$0")/snap_common.bash"
source "$(dirname "$0")/patterns_common.bash"
pat_begin pattern_editor_save_as

win=$(snap_test_window EditorTarget --x=200 --y=200 --width=640 --height=480)
e2e_require "the test window is shown" test -n "$win"
e2e_require "the program starts" q_start
e2e_require "its tray icon appears" q_wait_tray_icon
dialog=$(q_open_pattern_settings)
e2e_require "the pattern settings dialog opens" test -n "$dialog"

grid=$(pat_start_editing "$dialog" 0)
e2e_require "Edit on \"None\" shows the grid window" test -n "$grid"
e2e_equal "it covers the monitor" "0 0 1920 1080" "$(q_rect "$grid")"
e2e_check "the pattern settings dialog is hidden" q_dialog_gone "$Q_MAIN_TITLE"
e2e_wait_until 3000 pat_hint_bar >/dev/null
bar=$(pat_hint_bar)
e2e_require "the hint bar is shown" test -n "$bar"
read -r bar_left bar_top bar_right bar_bottom < <(q_rect "$bar")
e2e_equal "at the monitor's bottom-left corner" "0 1080" "$bar_left $bar_bottom"
e2e_equal "with how to draw, move, delete and save, and the limit" \
  'Drag: draw a divider   Drag a divider: move it   Click it, then [Delete]: delete it\nRight-click: save   [Esc]: cancel   At most six dividers' \
  "$(q_control_text "$bar" $PAT_HINT_BAR_TEXT)"
e2e_equal "the hint bar's text is not cut off" "" "$(e2e_driver clipped-texts "$bar" --font=Arial --points=9)"

pat_drag 960 100 965 900
pat_drag 1000 500 1800 510
e2e_screenshot editor-two-dividers
# The bar is light where the grid window would be black: it stays above it after the clicks.
e2e_equal "the hint bar is still seen after the clicks" 1 \
  "$(convert "$E2E_OUT/editor-two-dividers.png" -crop "$((bar_right - bar_left))x$((bar_bottom - bar_top))+$bar_left+$bar_top" \
    -format "%[fx:mean>0.5]" info:)"
e2e_click $((bar_left + 20)) $((bar_top + 5))
sleep 0.3
e2e_equal "a click on the hint bar leaves the grid window active" "$grid" "$(e2e_driver foreground | e2e_field hwnd)"
pat_editor_menu 400 300
e2e_equal "the menu of a built-in pattern: \"Save as\" only" \
  "$PAT_CMD_SAVE_AS grayed=0 default=0 S&ave as
separator
$PAT_CMD_SAVE grayed=1 default=0 &Save
separator
$PAT_CMD_CANCEL grayed=0 default=0 &Cancel" "$(q_menu_summary)"
e2e_check "\"Save as\" is chosen" q_choose_menu_item $PAT_CMD_SAVE_AS
name_dialog=$(q_dialog "Save as" --visible --wait=5000 | head -n 1)
e2e_require "the name dialog opens" test -n "$name_dialog"
e2e_xdotool type --delay 40 "Halves"
e2e_check "OK is clicked" q_click_control "$name_dialog" $PAT_NAME_OK
e2e_check "the name is written" pat_ini_becomes Pattern8 PatternName Halves
e2e_equal "with the divider text" "(0.500,0.000,0.500,1.000)(0.500,0.463,1.000,0.463)" "$(pat_ini Pattern8 PatternData)"
e2e_check "the grid window is hidden" pat_no_grid_visible
dialog=$(q_dialog "$Q_MAIN_TITLE" --visible --wait=5000 | head -n 1)
e2e_require "the pattern settings dialog is back" test -n "$dialog"
e2e_equal "the list shows the new pattern with its own picture" "Halves 18" \
  "$(pat_items "$dialog" | grep -P '^index=8\t' | awk -F'\t' '{ sub("text=", "", $2); sub("image=", "", $3); print $2, $3 }')"

e2e_equal "the new pattern is selected" 1 "$(pat_item "$dialog" 8 selected)"
e2e_check "and applied" eval 'pat_enabled_becomes "$dialog" $PAT_APPLY 1 && q_click_control "$dialog" $PAT_APPLY'
e2e_check "\"SetPattern\" = 8" pat_ini_becomes Monitor1 SetPattern 8
e2e_check "the pattern settings dialog is closed" pat_close_settings "$dialog"
e2e_require "a Shift-drag shows the overlay" pat_shift_drag "$win" 1500 800
e2e_check "the window fills the new pattern's lower right area" snap_rect_becomes "$win" "960 500 1920 1060" 3000
snap_release_shift

e2e_end

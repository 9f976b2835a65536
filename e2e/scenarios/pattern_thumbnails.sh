#!/usr/bin/env bash
# The user's patterns show their own dividers in the list: two patterns of the same name with
# different dividers have different pictures, and after "Save" the edited pattern's picture is
# made again, here equal to that of the pattern whose dividers it now has.
source "$(dirname "$0")/../lib/harness.sh"
source "$E2E_LIB/quadrelle.sh"
source "$(dirname "$0")/patterns_common.bash"
pat_begin pattern_thumbnails

pat_write_config "[Pattern8]" "PatternName=Same" "PatternData=(0.250,0.000,0.250,1.000)" \
  "[Pattern9]" "PatternName=Same" "PatternData=(0.750,0.000,0.750,1.000)"
e2e_require "the program starts" q_start
e2e_require "its tray icon appears" q_wait_tray_icon
dialog=$(q_open_pattern_settings)
e2e_require "the pattern settings dialog opens" test -n "$dialog"

# pat_item_picture DIALOG ITEM NAME: the item's picture and label, cut from a screenshot.
pat_item_picture() {
  local center x y
  center=$(pat_item "$1" "$2" center)
  [[ -n $center ]] || return 1
  x=${center%,*} y=${center#*,}
  e2e_screenshot "$3-screen" || return 1
  convert "$E2E_OUT/$3-screen.png" -crop "72x72+$((x - 36))+$((y - 48))" +repage "$E2E_OUT/$3.png"
}
# pat_pictures_differ A B: the number of pixels that differ between the two cut pictures.
pat_picture_difference() { compare -metric AE "$E2E_OUT/$1.png" "$E2E_OUT/$2.png" null: 2>&1 | cut -d' ' -f1; }

# Both user patterns in view and neither selected, so that only the pictures could differ.
pat_show_user_items() { pat_select_by_key "$1" 6 Down 9 && pat_select_item "$1" 5 && sleep 0.3; }
e2e_require "the list shows both user patterns" pat_show_user_items "$dialog"
e2e_check "the picture of pattern 8" pat_item_picture "$dialog" 8 item8
e2e_check "the picture of pattern 9" pat_item_picture "$dialog" 9 item9
e2e_screenshot_around pattern-list-user-pictures "$(e2e_driver windows --exe="$Q_EXE" --class='#32770' --title="$Q_MAIN_TITLE" --visible | e2e_field rect)"
difference=$(pat_picture_difference item8 item9)
e2e_check "the two user patterns look different ($difference pixels)" eval '((difference > 100))'

grid=$(pat_start_editing "$dialog" 8)
e2e_require "Edit on pattern 8" test -n "$grid"
pat_drag 480 500 1440 500
pat_editor_menu 300 300
e2e_check "\"Save\" is chosen" q_choose_menu_item $PAT_CMD_SAVE
e2e_check "its dividers are those of pattern 9 now" pat_ini_becomes Pattern8 PatternData "(0.750,0.000,0.750,1.000)"
dialog=$(q_dialog "$Q_MAIN_TITLE" --visible --wait=5000 | head -n 1)
e2e_require "the pattern settings dialog is back" test -n "$dialog"
e2e_require "the list shows both user patterns again" pat_show_user_items "$dialog"
e2e_check "the picture of pattern 8 again" pat_item_picture "$dialog" 8 item8-saved
e2e_check "the picture of pattern 9 again" pat_item_picture "$dialog" 9 item9-saved
e2e_equal "pattern 8's picture is made again: it is pattern 9's" 0 "$(pat_picture_difference item8-saved item9-saved)"

e2e_end

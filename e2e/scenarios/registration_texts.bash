# The texts of the registration dialogs in one user-interface language, with the screenshots
# of the README: registration mode with the registered names in the areas and the registration
# dialog, the selection dialog and the URL entry dialog. Sourced by registration_texts_en.sh and
# registration_texts_ja.sh after they chose the language (REG_LANG english|japanese). Nothing
# is changed, and nothing may be written.
source "$(dirname "$0")/../lib/harness.sh"
source "$E2E_LIB/quadrelle.sh"
source "$(dirname "$0")/snap_common.bash"
source "$(dirname "$0")/registration_common.bash"
q_language "$REG_LANG"
case $REG_LANG in
  english)
    tag=en
    TX_REG_TITLE="Register Software"
    TX_REG="-1=Setting: $REG_DELETE=&Delete $REG_CHANGE=C&hange $REG_CLOSE=&Close"
    TX_SELECT_TITLE="Select Software"
    TX_SELECT="-1=Select Software $SEL_REGISTER=&Register $SEL_UNREGISTER=&Unregister $SEL_SPECIFY_URL=Specify URL $SEL_ADD=&Add $SEL_URL_DELETE=&Delete $SEL_CLOSE=&Close"
    TX_URL_LINES=$'The whole browser (IEXPLORE) has already been registered in another layout area.\nSpecify a URL to register its pages in this layout area; it applies in every supported browser.\nURL:'
    TX_BROWSER_ENTRY="Browser pages (IEXPLORE)"
    TX_URL_BUTTONS="$Q_IDOK=&OK $Q_IDCANCEL=&Cancel"
    TX_UNREGISTERED="Unregistered"
    TX_MOVE="Do you want to cancel the setting of [WORDPAD] set in another layout area and re-set in the current layout area?"
    TX_DELETE="Do you want to delete the software setting?"
    ;;
  japanese)
    tag=ja
    TX_REG_TITLE="ソフトウェアの登録"
    TX_REG="-1=設定： $REG_DELETE=削除(&D) $REG_CHANGE=変更(&H) $REG_CLOSE=閉じる(&C)"
    TX_SELECT_TITLE="ソフトウェアの選択"
    TX_SELECT="-1=ソフトウェアの選択 $SEL_REGISTER=登録(&R) $SEL_UNREGISTER=解除(&U) $SEL_SPECIFY_URL=URLを指定する $SEL_ADD=追加(&A) $SEL_URL_DELETE=削除(&D) $SEL_CLOSE=閉じる(&C)"
    TX_URL_LINES=$'ブラウザー全体 (IEXPLORE) は別領域ですでに登録されています。\nこの領域にはページのURLを指定して登録してください。URLは対応するどのブラウザーのページにも有効です。\nURL:'
    TX_BROWSER_ENTRY="Webページ (IEXPLORE)"
    TX_URL_BUTTONS="$Q_IDOK=OK $Q_IDCANCEL=キャンセル"
    TX_UNREGISTERED="登録なし"
    TX_MOVE="他の領域で設定している [WORDPAD] の設定を解除し、現在の領域に設定しますか?"
    TX_DELETE="ソフトウェアの設定を削除しますか?"
    ;;
esac
snap_begin "registration_texts_$tag" dual --compositor

# Monitor 1 in quadrants with names in three of them; the whole browser in area 1.
snap_write_config "[Monitor1]" "SetPattern=7" "[Monitor2]" "SetPattern=1" \
  "[WORDPAD]" "RegistMonitor=1" "RegistPattern=7" "RegistArea=3" "RegistURL=" "SpecifyURL=0" \
  "[IEXPLORE0]" "RegistMonitor=1" "RegistPattern=7" "RegistArea=1" "RegistURL=" "SpecifyURL=0" \
  "[MSPAINT]" "RegistMonitor=1" "RegistPattern=7" "RegistArea=1" "RegistURL=" "SpecifyURL=0" \
  "[CALC]" "RegistMonitor=1" "RegistPattern=7" "RegistArea=0" "RegistURL=" "SpecifyURL=0" \
  "[NOTEPAD]" "RegistMonitor=1" "RegistPattern=7" "RegistArea=0" "RegistURL=" "SpecifyURL=0"
config_before=$(md5sum <"$(q_config_file)")
e2e_require "the program starts with one hidden grid window per monitor" snap_start_program 2

# The texts of a dialog's controls with that id, "ID=text" each, in the order asked.
texts_of() {
  local dialog=$1 id out=() controls
  controls=$(e2e_driver controls "$dialog")
  for id in "${@:2}"; do out+=("$id=$(grep -P "^id=$id\t" <<<"$controls" | e2e_field title | head -n 1)"); done
  echo "${out[*]}"
}
# The dialog templates' static texts have the id -1.
statics_of() { e2e_driver controls "$1" | grep -P "^id=-1\t" | e2e_field title; }
# The static texts of a dialog that its controls cut off, one a line (none: empty).
clipped_texts_of() { e2e_driver clipped-texts "$1"; }
rect_of_title() { e2e_driver windows --exe="$Q_EXE" --title="$1" --visible | e2e_field rect | head -n 1; }

e2e_require "registration mode starts with the cursor on monitor 1" reg_start_mode 500 300
dialog=$(q_dialog "$TX_REG_TITLE" --visible --wait=5000 | head -n 1)
e2e_require "the registration dialog is titled \"$TX_REG_TITLE\"" test -n "$dialog"
e2e_equal "its label and buttons" "$TX_REG" "$(texts_of "$dialog" -1 $REG_DELETE $REG_CHANGE $REG_CLOSE)"
e2e_check "area 0's names" reg_setting_becomes "$dialog" 'NOTEPAD\nCALC\n'
e2e_equal "none of its texts is cut off" "" "$(clipped_texts_of "$dialog")"
e2e_click 1500 900  # area 2, the lower right quadrant, has nothing
e2e_check "an area without registrations shows \"$TX_UNREGISTERED\"" reg_setting_becomes "$dialog" "$TX_UNREGISTERED"
e2e_click 400 200
e2e_check "area 0 picked again" reg_setting_becomes "$dialog" 'NOTEPAD\nCALC\n'
sleep 0.3
e2e_screenshot_around "registration-mode-$tag" "0,0,1920,1080" 0

e2e_require "Change opens the selection dialog" q_click_control "$dialog" $REG_CHANGE
select=$(q_dialog "$TX_SELECT_TITLE" --visible --wait=5000 | head -n 1)
e2e_require "the selection dialog is titled \"$TX_SELECT_TITLE\"" test -n "$select"
e2e_equal "its label and buttons" "$TX_SELECT" "$(texts_of "$select" -1 $SEL_REGISTER $SEL_UNREGISTER $SEL_SPECIFY_URL $SEL_ADD $SEL_URL_DELETE $SEL_CLOSE)"
e2e_equal "its list: this area's names marked \"* \", other areas' \"! \"" \
  "! WORDPAD
$TX_BROWSER_ENTRY
! MSPAINT
* CALC
* NOTEPAD" "$(reg_combo_texts "$select" $SEL_APPLICATIONS)"
e2e_equal "none of its texts is cut off" "" "$(clipped_texts_of "$select")"
e2e_screenshot_around "selection-dialog-$tag" "$(rect_of_title "$TX_SELECT_TITLE")"

e2e_require "! WORDPAD is picked" reg_choose "$select" $SEL_APPLICATIONS 0
e2e_require "Register" q_click_control "$select" $SEL_REGISTER
box=$(reg_message_box)
e2e_require "the move question is asked" test -n "$box"
e2e_equal "in the user-interface language" "$TX_MOVE" "$(reg_message_text "$box")"
e2e_require "Cancel" q_click_control "$box" 2
e2e_check "the question goes" q_dialog_gone "$Q_HINT_TITLE"

e2e_require "the browsers' entry is picked" reg_choose "$select" $SEL_APPLICATIONS 1
e2e_require "Register" q_click_control "$select" $SEL_REGISTER
entry=$(q_dialog "$Q_HINT_TITLE" --visible --wait=5000 | head -n 1)
e2e_require "the URL entry dialog opens (the whole browser is in another area)" test -n "$entry"
e2e_equal "its texts" "$TX_URL_LINES" "$(statics_of "$entry")"
e2e_equal "its buttons" "$TX_URL_BUTTONS" "$(texts_of "$entry" $Q_IDOK $Q_IDCANCEL)"
e2e_equal "none of its texts is cut off" "" "$(clipped_texts_of "$entry")"
e2e_screenshot_around "url-entry-$tag" "$(rect_of_title "$Q_HINT_TITLE")"
e2e_require "OK with an empty field keeps it open" q_click_control "$entry" 1
sleep 0.3
e2e_check "it is still open" q_dialog "$Q_HINT_TITLE" --visible >/dev/null
e2e_require "Cancel" q_click_control "$entry" 2
e2e_check "the URL entry dialog goes" q_dialog_gone "$Q_HINT_TITLE"
e2e_equal "and nothing is registered" "$TX_BROWSER_ENTRY" "$(reg_combo_texts "$select" $SEL_APPLICATIONS | sed -n 2p)"

e2e_require "Close of the unchanged selection dialog" q_click_control "$select" $SEL_CLOSE
e2e_check "the selection dialog goes" q_dialog_gone "$TX_SELECT_TITLE"
e2e_require "Delete" q_click_control "$dialog" $REG_DELETE
box=$(reg_message_box)
e2e_require "the delete question is asked" test -n "$box"
e2e_equal "in the user-interface language" "$TX_DELETE" "$(reg_message_text "$box")"
e2e_require "Cancel" q_click_control "$box" 2
e2e_require "Close ends the mode" q_click_control "$dialog" $REG_CLOSE
e2e_check "the dialog is hidden" q_dialog_gone "$TX_REG_TITLE"
e2e_equal "nothing was written" "$config_before" "$(md5sum <"$(q_config_file)")"
e2e_end

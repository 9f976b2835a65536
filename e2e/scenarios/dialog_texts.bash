# The program's own dialogs in one user-interface language have no text cut off and no label
# touching its control, measured in each template's font: Pattern Settings, the name dialog of
# "Save as", the hint message and the About box. (The registration dialogs: registration_texts_*;
# the hint bar: pattern_editor_*.) Sourced by dialog_texts_en.sh and dialog_texts_ja.sh after
# they chose the language (DT_LANG english|japanese).
source "$(dirname "$0")/../lib/harness.sh"
source "$E2E_LIB/quadrelle.sh"
source "$(dirname "$0")/patterns_common.bash"
q_language "$DT_LANG"
case $DT_LANG in
  english) tag=en; DT_FONT=Arial; DT_NAME_TITLE="Save as" ;;
  japanese) tag=ja; DT_FONT="ＭＳ Ｐゴシック"; DT_NAME_TITLE="名前を付けて保存" ;;
esac
pat_begin "dialog_texts_$tag"
pat_write_config "[Monitor1]" "SetPattern=1"

# dialog_whole NAME HWND: no text of it is cut off or touches a control.
dialog_whole() {
  e2e_equal "no text of the $1 is cut off or touches a control" "" \
    "$(e2e_driver clipped-texts "$2" --font="$DT_FONT" --points=9)"
}
e2e_require "the program starts" q_start
e2e_require "its tray icon appears" q_wait_tray_icon
dialog=$(q_open_pattern_settings)
e2e_require "Pattern Settings opens" test -n "$dialog"
dialog_whole "Pattern Settings dialog" "$dialog"
e2e_screenshot_around "pattern-settings-$tag" "$(e2e_driver window "$dialog" | e2e_field rect)" 0

grid=$(pat_start_editing "$dialog" 0)
e2e_require "Edit on \"None\" shows the grid window" test -n "$grid"
pat_drag 960 100 965 900
e2e_require "the editor's menu opens" pat_editor_menu 400 300
e2e_check "\"Save as\" is chosen" q_choose_menu_item $PAT_CMD_SAVE_AS
name_dialog=$(q_dialog "$DT_NAME_TITLE" --visible --wait=5000 | head -n 1)
e2e_require "the name dialog opens" test -n "$name_dialog"
dialog_whole "name dialog" "$name_dialog"
e2e_xdotool type --delay 40 "Halves"
e2e_check "OK is clicked" q_click_control "$name_dialog" $PAT_NAME_OK
dialog=$(q_dialog "$Q_MAIN_TITLE" --visible --wait=5000 | head -n 1)
e2e_require "Pattern Settings is back" test -n "$dialog"
dialog_whole "Pattern Settings dialog with a pattern of the user's" "$dialog"

e2e_require "Close" q_click_control "$dialog" $Q_SETTINGS_CLOSE
hint=$(q_dialog "$Q_HINT_TITLE" --visible --wait=5000 | head -n 1)
e2e_require "the hint message is shown" test -n "$hint"
e2e_equal "it says to keep [Shift] held until the button is released" "$Q_HINT_TEXT" \
  "$(q_control_text "$hint" $Q_HINT_MESSAGE)"
dialog_whole "hint message" "$hint"
e2e_screenshot_around "hint-message-$tag" "$(e2e_driver window "$hint" | e2e_field rect)"
e2e_check "OK" q_click_control "$hint" $Q_HINT_OK

e2e_require "the About box opens" q_tray_command $Q_CMD_ABOUT
about=$(q_dialog "$Q_ABOUT_TITLE" --visible --wait=5000 | head -n 1)
e2e_require "it is shown" test -n "$about"
dialog_whole "About box" "$about"
e2e_end

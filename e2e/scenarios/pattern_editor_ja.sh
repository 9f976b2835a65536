#!/usr/bin/env bash
# Under a Japanese user interface the divider editor's hint bar, its menu, the name dialog with
# its refusal of an empty name, and the question of [Esc] show their Japanese texts; the pattern settings dialog's thumbnails and the editor with its
# dividers and hint bar are the README's pictures.
export E2E_LANG=ja_JP.UTF-8
source "$(dirname "$0")/../lib/harness.sh"
source "$E2E_LIB/quadrelle.sh"
source "$(dirname "$0")/patterns_common.bash"
q_language japanese
pat_begin pattern_editor_ja

# Written in the ANSI code page of a Japanese system, as an INI file without a byte-order mark is.
pat_write_config "[Monitor1]" "SetPattern=8" \
  "[Pattern8]" "PatternName=作業用" "PatternData=(0.600,0.000,0.600,1.000)(0.000,0.500,0.600,0.500)(0.600,0.350,1.000,0.350)"
iconv -f UTF-8 -t CP932 "$(q_config_file)" >"$E2E_OUT/Config-cp932.ini" && cp "$E2E_OUT/Config-cp932.ini" "$(q_config_file)"
e2e_require "the program starts" q_start
e2e_require "its tray icon appears" q_wait_tray_icon
dialog=$(q_open_pattern_settings)
e2e_require "the pattern settings dialog opens" test -n "$dialog"
e2e_equal "the user pattern's item, framed" "作業用 19" "$(pat_item "$dialog" 8 text) $(pat_item "$dialog" 8 image)"
e2e_screenshot_around pattern-list-ja "$(e2e_driver windows --exe="$Q_EXE" --class='#32770' --title="$Q_MAIN_TITLE" --visible | e2e_field rect)"

grid=$(pat_start_editing "$dialog" 8)
e2e_require "Edit shows the grid window" test -n "$grid"
e2e_wait_until 3000 pat_hint_bar >/dev/null
bar=$(pat_hint_bar)
e2e_require "the hint bar is shown" test -n "$bar"
e2e_equal "the hint bar's Japanese text" 'ドラッグ : セパレータを描く　セパレータをドラッグ : 移動　クリックして [Delete] : 削除\n右クリック : 保存　[Esc] : キャンセル　セパレータは6本まで' \
  "$(q_control_text "$bar" $PAT_HINT_BAR_TEXT)"
e2e_equal "the hint bar's text is not cut off" "" "$(e2e_driver clipped-texts "$bar" --font="ＭＳ Ｐゴシック" --points=9)"
e2e_screenshot editor-ja
e2e_screenshot_around editor-hint-bar-ja "$(e2e_driver rect "$bar" | tr ' ' ',')" 6

pat_editor_menu 1500 900
e2e_equal "the menu's Japanese items" \
  "$PAT_CMD_SAVE_AS grayed=0 default=0 名前を付けて保存(&A)
separator
$PAT_CMD_SAVE grayed=0 default=0 上書き保存(&S)
separator
$PAT_CMD_CANCEL grayed=0 default=0 キャンセル(&C)" "$(q_menu_summary)"
e2e_check "\"名前を付けて保存\" is chosen" q_choose_menu_item $PAT_CMD_SAVE_AS
name_dialog=$(q_dialog "名前を付けて保存" --visible --wait=5000 | head -n 1)
e2e_require "the name dialog opens with its Japanese title" test -n "$name_dialog"
e2e_equal "its buttons" "$PAT_NAME_OK=OK $PAT_NAME_CANCEL=キャンセル" "$(q_control_texts "$name_dialog" $PAT_NAME_OK $PAT_NAME_CANCEL)"
e2e_check "its label" eval 'e2e_driver controls "$name_dialog" | grep -q "title=分割パターン名"'
e2e_screenshot_around name-dialog-ja "$(e2e_driver windows --exe="$Q_EXE" --class='#32770' --title="名前を付けて保存" --visible | e2e_field rect)"
e2e_equal "it says how long a name may be" "10文字まで" "$(q_control_text "$name_dialog" 1130)"
e2e_check "OK without a name" q_click_control "$name_dialog" $PAT_NAME_OK
box=$(q_dialog "$Q_HINT_TITLE" --visible --wait=5000 | head -n 1)
e2e_require "is refused with a message" test -n "$box"
e2e_check "in Japanese" eval 'e2e_driver controls "$box" | grep -q "title=分割パターン名を入力してください。"'
e2e_key Return
e2e_check "the message closes" q_dialog_gone "$Q_HINT_TITLE"
e2e_check "the name dialog stays" q_dialog "名前を付けて保存" --visible --wait=1000
e2e_check "Cancel closes it" q_click_control "$name_dialog" $PAT_NAME_CANCEL
e2e_check "the name dialog is gone" q_dialog_gone "名前を付けて保存"
e2e_check "the edit goes on" eval '[[ -n $(pat_visible_grid 500) ]]'
pat_drag 300 600 305 900
e2e_key Escape
box=$(q_dialog "$Q_HINT_TITLE" --visible --wait=5000 | head -n 1)
e2e_require "[Esc] after a new divider asks" test -n "$box"
e2e_check "in Japanese" eval 'e2e_driver controls "$box" | grep -q "title=このパターンの変更を破棄しますか?"'
e2e_check "Yes" q_click_control "$box" 6
e2e_check "[Esc] ends the edit" pat_no_grid_visible

e2e_end

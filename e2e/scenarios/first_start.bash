# A first start, with no settings anywhere: both monitors get two columns (stored, so that the
# next start is no first start), and the tray icon shows one balloon in the user-interface
# language saying where the program lives, how to snap and how to open Pattern Settings; a click
# on the balloon opens Pattern Settings with the applied pattern selected. Sourced by
# first_start_en.sh and first_start_ja.sh after they chose the language (FS_LANG).
source "$(dirname "$0")/../lib/harness.sh"
source "$E2E_LIB/quadrelle.sh"
source "$(dirname "$0")/snap_common.bash"
source "$(dirname "$0")/patterns_common.bash"
q_language "$FS_LANG"
case $FS_LANG in
  english)
    tag=en
    TX_TEXT="Drag a window by its title bar with [Shift] held to snap it into an area.\nClick here, or double-click the tray icon, to open Pattern Settings."
    ;;
  japanese)
    tag=ja
    TX_TEXT="[Shift]キーを押しながらウィンドウのタイトルバーをドラッグすると、モニターの領域に収まります。\nここをクリックするか、通知領域のアイコンをダブルクリックすると「分割パターン設定」が開きます。"
    ;;
esac
snap_begin "first_start_$tag" dual

e2e_require "the program starts with one hidden grid window per monitor" snap_start_program 2
e2e_check "both monitors apply two columns, stored in Config.ini" \
  e2e_wait_until 3000 eval '[[ $(pat_ini Monitor1 SetPattern) == 1 && $(pat_ini Monitor2 SetPattern) == 1 ]]'
balloon=$(e2e_driver balloons --wait=8000 | head -n 1)
e2e_require "the tray icon shows a balloon" test -n "$balloon"
e2e_equal "its text (the title is in the screenshot)" "$TX_TEXT" "$(e2e_field text <<<"$balloon")"
e2e_screenshot_around "first-start-balloon-$tag" "$(e2e_field rect <<<"$balloon")" 40

# Wine's balloons tell their owner nothing when clicked: the shell's message that Windows sends
# for a click on the balloon (NIN_BALLOONUSERCLICK through the icon's callback message) is sent
# as the shell would.
hidden=$(q_dialog "$Q_MAIN_TITLE" --hidden | head -n 1)
e2e_require "the hidden main dialog is found" test -n "$hidden"
e2e_driver post "$hidden" 1031 0 0x405 >/dev/null
main=$(q_dialog "$Q_MAIN_TITLE" --visible --wait=5000 | head -n 1)
e2e_require "a click on the balloon opens Pattern Settings" test -n "$main"
e2e_check "with two columns selected for monitor 1" e2e_wait_until 2000 _pat_selected "$main" 1
e2e_end

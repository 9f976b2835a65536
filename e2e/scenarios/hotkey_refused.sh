#!/usr/bin/env bash
# A hotkey another program holds when the program starts: a balloon over the tray icon names it,
# once, a click on it opens the "Keyboard and Gestures" page (not Pattern Settings), and the other
# hotkeys work. On the desktop's one monitor (pattern 1, two columns), the tray's "Put Every
# Window Back" returns a window the hotkey fitted after it was moved away, and the "Keyboard and
# Gestures" page names the hotkey that is taken.
source "$(dirname "$0")/../lib/harness.sh"
source "$E2E_LIB/quadrelle.sh"
source "$(dirname "$0")/snap_common.bash"
snap_begin hotkey_refused desktop

VK_1=0x31 VK_2=0x32
hotkey() { e2e_driver chord --vk="$1" --win --ctrl --alt; }

snap_write_config "[Monitor1]" "SetPattern=1"
snap_trace_on
e2e_wine_background "$E2E_OUT/taker.log" "$E2E_BIN/qdriver.exe" take-hotkey --vk=$VK_1 --win --ctrl --alt --for=60000
e2e_require "another program takes Win+Ctrl+Alt+1" e2e_wait_until 10000 grep -q taken "$E2E_OUT/taker.log"
win=$(snap_test_window HotkeyTarget --x=200 --y=200 --width=640 --height=480)
e2e_require "a resizable test window" test -n "$win"
e2e_require "the program starts" snap_start_program 1
e2e_require "its tray icon appears" q_wait_tray_icon

balloons() { tr -d '\r' <"$E2E_OUT/trace.txt" | grep -c ' hotkeys refused: Win+Ctrl+Alt+1$'; }
told_once() { [[ $(balloons) == 1 ]]; }
e2e_check "the refusal of Win+Ctrl+Alt+1 is told" e2e_wait_until 5000 told_once
balloon=$(e2e_driver balloons --wait=5000)
e2e_log "balloon: $balloon"
# Wine's balloon gives its text to other processes but not its title: the screenshot shows it.
e2e_equal "a balloon over the tray names the hotkey" "${Q_HOTKEYS_REFUSED_TEXT}Win+Ctrl+Alt+1" \
  "$(e2e_field text <<<"$balloon")"
e2e_screenshot refused-balloon

# A click on the balloon opens the page where the key is changed. Wine's balloons tell their
# owner nothing when clicked: the shell's message for it is sent as the shell would.
hidden=$(q_dialog "$Q_MAIN_TITLE" --hidden | head -n 1)
e2e_require "the hidden main dialog is found" test -n "$hidden"
e2e_driver post "$hidden" 1031 0 0x405 >/dev/null
page=$(q_dialog "$Q_KEYBOARD_TITLE" --visible --wait=5000)
e2e_check "a click on the balloon opens \"$Q_KEYBOARD_TITLE\"" test -n "$page"
e2e_check "and not Pattern Settings" eval '[[ -z $(q_dialog "$Q_MAIN_TITLE" --visible) ]]'
e2e_screenshot balloon-click-page
if [[ -n $page ]]; then
  e2e_key Escape
  e2e_require "[Esc] closes the page" q_dialog_gone "$Q_KEYBOARD_TITLE"
fi

q_activate "$win"
hotkey $VK_2
e2e_check "Win+Ctrl+Alt+2 still works" snap_rect_becomes "$win" "960 0 1920 1060"
hotkey $VK_1
sleep 0.5
e2e_equal "Win+Ctrl+Alt+1 is the other program's" "960 0 1920 1060" "$(snap_rect "$win")"

# Moved away by another program (as after a display change), not dragged by the user.
e2e_driver move "$win" 100 100 740 580 >/dev/null
e2e_require "the window was moved away" e2e_wait_until 3000 q_rect_differs "$win" "960 0 1920 1060"
e2e_require "\"$Q_MENU_PUT_BACK\" is chosen" q_tray_command $Q_CMD_PUT_BACK
e2e_check "the window is back in its area" snap_rect_becomes "$win" "960 0 1920 1060"

# The Keyboard and Gestures page names it too.
e2e_require "\"$Q_MENU_KEYBOARD_AND_GESTURES\" is chosen" q_tray_command "$Q_CMD_KEYBOARD_AND_GESTURES"
page=$(q_dialog "$Q_KEYBOARD_TITLE" --visible --wait=5000)
e2e_require "the page is shown" test -n "$page"
status=$(q_control_text "$page" "$(q_id IDC_HOTKEY_STATUS)")
e2e_log "page status: $status"
e2e_check "its status names the hotkey another program holds" eval '[[ $status == *"Win+Ctrl+Alt+1"* ]]'
e2e_key Escape
e2e_check "[Esc] closes the page" q_dialog_gone "$Q_KEYBOARD_TITLE"
e2e_equal "the balloon was told once in all" 1 "$(balloons)"
e2e_end

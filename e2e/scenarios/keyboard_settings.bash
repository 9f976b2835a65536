# The "Keyboard and Gestures" page, shared by the English and the Japanese scenario: reached from
# the tray, it shows the stored hotkeys with nothing cut off or touching a control in the
# template's font; a hotkey typed into a field is written under its key when the field is left
# and works at once; the restore-size box and the overlay key are written as they change, and
# the hint message then names the key chosen; [Esc] closes it. Sourced after harness.sh,
# quadrelle.sh and q_language; keyboard_settings_run NAME FONT runs it (FONT: the template's).

keyboard_settings_run() {
  local page controls area1_edit area2_edit settings hint
  local font=$2
  e2e_begin "$1" desktop
  e2e_wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
  mkdir -p "$(q_config_folder)"
  printf '%s\r\n' "[Monitor1]" "SetPattern=1" "[Option]" "HotkeyArea9=Shift+9" >"$(q_config_file)"
  e2e_require "the program starts" q_start
  e2e_require "its tray icon appears" q_wait_tray_icon
  e2e_require "\"$Q_MENU_KEYBOARD_AND_GESTURES\" is chosen" q_tray_command "$Q_CMD_KEYBOARD_AND_GESTURES"
  page=$(q_dialog "$Q_KEYBOARD_TITLE" --visible --wait=5000)
  e2e_require "the page is shown" test -n "$page"
  e2e_equal "the stored and the default hotkeys are shown" \
    "$(q_id IDC_HOTKEY_AREA1)=Win+Ctrl+Alt+1 $(q_id IDC_HOTKEY_AREA9)=Shift+9 $(q_id IDC_HOTKEY_RIGHT)=Win+Ctrl+Alt+Right $(q_id IDC_HOTKEY_FRONT1)= $(q_id IDC_HOTKEY_PUT_BACK)=Win+Ctrl+Alt+Home" \
    "$(q_control_texts "$page" "$(q_id IDC_HOTKEY_AREA1)" "$(q_id IDC_HOTKEY_AREA9)" "$(q_id IDC_HOTKEY_RIGHT)" "$(q_id IDC_HOTKEY_FRONT1)" "$(q_id IDC_HOTKEY_PUT_BACK)")"
  e2e_check "the unreadable hand-edited text is named" \
    eval '[[ $(q_control_text "$page" "$(q_id IDC_HOTKEY_STATUS)") == *"Shift+9"* ]]'
  e2e_equal "the restore-size box is ticked" 1 "$(e2e_driver check "$page" "$(q_id IDC_RESTORE_SIZE_CHECK)")"
  e2e_equal "none of its texts is cut off or touches a control" "" \
    "$(e2e_driver clipped-texts "$page" --font="$font" --points=9)"
  e2e_screenshot_around keyboard-settings "$(e2e_driver window "$page" | e2e_field rect)"

  # A new hotkey for bringing area 1's window to the front, typed and left.
  keyboard_settings_click_control "$page" "$(q_id IDC_HOTKEY_FRONT1)"
  e2e_xdotool type --delay 30 'ctrl+alt+f'
  keyboard_settings_click_control "$page" "$(q_id IDC_HOTKEY_FRONT2)"
  e2e_check "leaving the field writes it in its written form" \
    e2e_wait_until 3000 keyboard_settings_stored HotkeyFront1 "Ctrl+Alt+F"
  e2e_equal "the field shows the written form" "Ctrl+Alt+F" "$(q_control_text "$page" "$(q_id IDC_HOTKEY_FRONT1)")"
  # [Enter] takes the field too, and the page stays.
  keyboard_settings_click_control "$page" "$(q_id IDC_HOTKEY_FRONT2)"
  e2e_xdotool type --delay 30 'win+alt+2'
  e2e_key Return
  e2e_check "[Enter] writes the field being edited" e2e_wait_until 3000 keyboard_settings_stored HotkeyFront2 "Win+Alt+2"
  e2e_check "and leaves the page open" test -n "$(q_dialog "$Q_KEYBOARD_TITLE" --visible)"
  keyboard_settings_click_control "$page" "$(q_id IDC_RESTORE_SIZE_CHECK)"
  e2e_check "unticking the restore-size box writes it" e2e_wait_until 3000 keyboard_settings_stored RestoreSizeOnDragOut 0
  # The overlay key's list: [Shift], [Ctrl], [Alt].
  keyboard_settings_click_control "$page" "$(q_id IDC_OVERLAY_KEY_COMBO)"
  sleep 0.3
  e2e_key Down
  e2e_key Return
  e2e_check "choosing [Ctrl] writes it" e2e_wait_until 3000 keyboard_settings_stored OverlayKey Ctrl
  e2e_equal "\"SetPattern\" and the hand-edited text stay" "1 Shift+9" \
    "$(keyboard_settings_value SetPattern) $(keyboard_settings_value HotkeyArea9)"
  e2e_key Escape
  e2e_check "[Esc] closes the page" q_dialog_gone "$Q_KEYBOARD_TITLE"

  # The hint shown when Pattern Settings close tells to hold the key now set.
  settings=$(q_open_pattern_settings)
  e2e_require "Pattern Settings open" test -n "$settings"
  e2e_key Escape
  hint=$(q_dialog "$Q_HINT_TITLE" --visible --wait=5000 | head -n 1)
  e2e_require "closing them brings up the hint" test -n "$hint"
  e2e_equal "the hint names [Ctrl] where it named [Shift]" "${Q_HINT_TEXT//\[Shift\]/[Ctrl]}" \
    "$(q_control_text "$hint" "$Q_HINT_MESSAGE")"
  e2e_equal "no text of the hint is cut off or touches a control" "" \
    "$(e2e_driver clipped-texts "$hint" --font="$font" --points=9)"
  e2e_screenshot_around hint-ctrl "$(e2e_driver window "$hint" | e2e_field rect)"
  q_click_control "$hint" "$Q_HINT_OK"
  e2e_check "OK closes the hint" q_dialog_gone "$Q_HINT_TITLE"
  e2e_check "the program still runs" e2e_process_running "$Q_PID"
  e2e_end
}

# keyboard_settings_click_control DIALOG ID: a click in the middle of the control.
keyboard_settings_click_control() {
  local center
  center=$(e2e_driver controls "$1" | grep -P "^id=$2\t" | e2e_field center)
  e2e_click "${center%,*}" "${center#*,}"
}
keyboard_settings_value() { tr -d '\r' <"$(q_config_file)" | sed -n "s/^$1=//p" | head -n 1; }
keyboard_settings_stored() { [[ $(keyboard_settings_value "$1") == "$2" ]]; }

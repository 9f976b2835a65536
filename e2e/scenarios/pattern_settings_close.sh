#!/usr/bin/env bash
# "&Pattern Settings" shows the dialog; [Enter] does not end it; [Esc] and its Close button
# hide it again through the hint message. Ticking "Do not show this message again." and leaving with [Esc] instead of OK
# writes nothing, so the hint comes again.
source "$(dirname "$0")/../lib/harness.sh"
source "$E2E_LIB/quadrelle.sh"
e2e_begin pattern_settings_close desktop

e2e_require "the program starts" q_start
e2e_require "its tray icon appears" q_wait_tray_icon

dialog=$(q_open_pattern_settings)
e2e_require "\"$Q_MENU_PATTERN_SETTINGS\" shows the pattern settings dialog" test -n "$dialog"
e2e_check "the dialog is the foreground window" \
  q_becomes_foreground "$dialog"
e2e_screenshot pattern-settings
e2e_equal "the dialog's monitor label and item, and its buttons" "$Q_SETTINGS_TEXTS" \
  "$(q_control_texts "$dialog" $Q_SETTINGS_CONTROLS)"

# [Enter] never ends the dialog: it has no OK button.
e2e_key Return
q_sync
e2e_check "[Enter] leaves the dialog open" q_dialog "$Q_MAIN_TITLE" --visible >/dev/null
e2e_check "and brings no hint" eval '[[ -z $(q_dialog "$Q_HINT_TITLE" --visible) ]]'
e2e_check "a click on its title bar brings it to the front again" q_activate "$dialog"

# [Esc]: the hint message, then the dialog hides.
e2e_key Escape
hint=$(q_dialog "$Q_HINT_TITLE" --visible --wait=5000)
e2e_require "[Esc] brings up the hint message" test -n "$hint"
e2e_equal "the hint's text" "$Q_HINT_TEXT" "$(q_control_text "$hint" $Q_HINT_MESSAGE)"
e2e_equal "the check box's text" "$Q_HINT_CHECK_TEXT" "$(q_control_text "$hint" $Q_HINT_DO_NOT_SHOW)"
e2e_check "the check box starts unticked" eval '! q_checked "$hint" $Q_HINT_DO_NOT_SHOW'
e2e_screenshot_around hint-message "$(e2e_driver windows --exe="$Q_EXE" --class='#32770' --title="$Q_HINT_TITLE" --visible | e2e_field rect)"
e2e_check "the pattern settings dialog stays up behind the hint" q_dialog "$Q_MAIN_TITLE" --visible >/dev/null
e2e_check "OK closes the hint" q_click_control "$hint" $Q_HINT_OK
e2e_check "the hint is gone" q_dialog_gone "$Q_HINT_TITLE"
e2e_check "the pattern settings dialog is hidden" q_dialog_gone "$Q_MAIN_TITLE"
e2e_check "its window still exists" q_dialog "$Q_MAIN_TITLE" --hidden >/dev/null
e2e_check "the program still runs" e2e_process_running "$Q_PID"

# The Close button, the box ticked, and [Esc] on the hint.
dialog=$(q_open_pattern_settings)
e2e_require "the dialog opens again" test -n "$dialog"
e2e_check "its Close button is clicked" q_click_control "$dialog" $Q_SETTINGS_CLOSE
hint=$(q_dialog "$Q_HINT_TITLE" --visible --wait=5000)
e2e_require "Close brings up the hint message" test -n "$hint"
e2e_check "a click ticks \"$Q_HINT_CHECK_TEXT\"" q_click_control "$hint" $Q_HINT_DO_NOT_SHOW
e2e_check "the box is ticked" e2e_wait_until 2000 q_checked "$hint" $Q_HINT_DO_NOT_SHOW
e2e_key Escape
e2e_check "[Esc] closes the hint" q_dialog_gone "$Q_HINT_TITLE"
e2e_check "and the dialog" q_dialog_gone "$Q_MAIN_TITLE"
e2e_equal "nothing was written" "" "$(e2e_ini_get "$(q_config_file)" Option IsHideMessage)"

# So the hint comes again.
dialog=$(q_open_pattern_settings)
e2e_require "the dialog opens a third time" test -n "$dialog"
e2e_key Escape
hint=$(q_dialog "$Q_HINT_TITLE" --visible --wait=5000)
e2e_check "the hint comes again" test -n "$hint"
[[ -n $hint ]] && q_click_control "$hint" $Q_HINT_OK
e2e_check "and goes with OK, the dialog with it" q_dialog_gone "$Q_MAIN_TITLE"

e2e_end

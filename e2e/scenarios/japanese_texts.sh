#!/usr/bin/env bash
# Under a Japanese user-interface language the program shows its Japanese texts: tray menu,
# pattern settings dialog, hint message and About box.
export E2E_LANG=ja_JP.UTF-8
source "$(dirname "$0")/../lib/harness.sh"
source "$E2E_LIB/quadrelle.sh"
q_language japanese
e2e_begin japanese_texts desktop

e2e_require "the program starts" q_start
e2e_require "its tray icon appears with the same tip" q_wait_tray_icon

e2e_require "the tray menu opens" q_open_tray_menu
e2e_equal "the Japanese menu entries" \
  "$(q_expected_tray_menu)" "$(q_menu_summary)"
q_point_at_menu_item $Q_CMD_PATTERN_SETTINGS
e2e_screenshot_around tray-menu-ja "$(q_menu_rect)" 40
e2e_check "[Esc] closes the menu" q_dismiss_tray_menu

dialog=$(q_open_pattern_settings)
e2e_check "the pattern settings dialog is titled \"$Q_MAIN_TITLE\"" test -n "$dialog"
e2e_screenshot pattern-settings-ja
e2e_equal "the dialog's monitor label and item, and its buttons" "$Q_SETTINGS_TEXTS" \
  "$(q_control_texts "$dialog" $Q_SETTINGS_CONTROLS)"
e2e_key Escape
hint=$(q_dialog "$Q_HINT_TITLE" --visible --wait=5000)
e2e_require "the hint message is shown" test -n "$hint"
e2e_equal "the hint's Japanese text" "$Q_HINT_TEXT" "$(q_control_text "$hint" $Q_HINT_MESSAGE)"
e2e_equal "the check box's Japanese text" "$Q_HINT_CHECK_TEXT" "$(q_control_text "$hint" $Q_HINT_DO_NOT_SHOW)"
e2e_screenshot_around hint-message-ja "$(e2e_driver window "$hint" | e2e_field rect)"
e2e_equal "none of the hint's texts is cut off" "" "$(e2e_driver clipped-texts "$hint")"
e2e_check "OK closes the hint" q_click_control "$hint" $Q_HINT_OK
e2e_check "the dialog hides" q_dialog_gone "$Q_MAIN_TITLE"

e2e_require "the About entry is chosen" q_tray_command $Q_CMD_ABOUT
about=$(q_dialog "$Q_ABOUT_TITLE" --visible --wait=5000)
e2e_check "the About box is titled \"$Q_ABOUT_TITLE\"" test -n "$about"
if [[ -n $about ]]; then
  q_controls "$about" >/dev/null
  e2e_check "it shows \"$Q_VERSION_LINE\"" grep -qP "\ttitle=\Q$Q_VERSION_LINE\E\t" "$E2E_OUT/controls.txt"
  e2e_equal "none of its texts is cut off" "" "$(e2e_driver clipped-texts "$about")"
  e2e_screenshot_around about-box-ja "$(e2e_driver window "$about" | e2e_field rect)"
fi

e2e_end

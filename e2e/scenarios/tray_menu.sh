#!/usr/bin/env bash
# The tray menu: its entries in order, the default item, and which entries are grayed while
# the pattern settings dialog, the About box or a snapping overlay is shown; a double click on
# the icon.
source "$(dirname "$0")/../lib/harness.sh"
source "$E2E_LIB/quadrelle.sh"
e2e_begin tray_menu desktop

e2e_require "the program starts" q_start
e2e_require "its tray icon appears" q_wait_tray_icon

e2e_require "a right click on the icon opens the menu" q_open_tray_menu
e2e_equal "the entries, with \"$Q_MENU_PATTERN_SETTINGS\" the default and nothing grayed" \
  "$(q_expected_tray_menu)" "$(q_menu_summary)"
q_point_at_menu_item $Q_CMD_PATTERN_SETTINGS
e2e_screenshot_around tray-menu "$(q_menu_rect)" 40
e2e_check "[Esc] closes the menu" q_dismiss_tray_menu

# While the pattern settings dialog is shown.
dialog=$(q_open_pattern_settings)
e2e_require "\"$Q_MENU_PATTERN_SETTINGS\" shows the pattern settings dialog" test -n "$dialog"
e2e_require "the menu opens again" q_open_tray_menu
e2e_equal "with the dialog shown: settings and registration grayed, About and Exit not" \
  "1 1 0 0" "$(q_menu_grayed $Q_CMD_PATTERN_SETTINGS) $(q_menu_grayed $Q_CMD_SOFTWARE_REGISTRATION) $(q_menu_grayed $Q_CMD_ABOUT) $(q_menu_grayed $Q_CMD_EXIT)"
e2e_check "[Esc] closes the menu" q_dismiss_tray_menu
e2e_check "the Close button closes the dialog into the hint message" q_click_control "$dialog" $Q_SETTINGS_CLOSE
hint=$(q_dialog "$Q_HINT_TITLE" --visible --wait=5000)
e2e_check "the hint message is shown" test -n "$hint"
e2e_check "its OK button closes it" q_click_control "$hint" $Q_HINT_OK
e2e_check "the dialog is hidden again" q_dialog_gone "$Q_MAIN_TITLE"

# While the About box is shown.
e2e_require "\"$Q_MENU_ABOUT\" is chosen" q_tray_command $Q_CMD_ABOUT
about=$(q_dialog "$Q_ABOUT_TITLE" --visible --wait=5000)
e2e_require "the About box is shown" test -n "$about"
e2e_require "the menu opens again" q_open_tray_menu
e2e_equal "with the About box shown: only About grayed" \
  "0 0 1 0" "$(q_menu_grayed $Q_CMD_PATTERN_SETTINGS) $(q_menu_grayed $Q_CMD_SOFTWARE_REGISTRATION) $(q_menu_grayed $Q_CMD_ABOUT) $(q_menu_grayed $Q_CMD_EXIT)"
e2e_check "[Esc] closes the menu" q_dismiss_tray_menu
e2e_check "the About box's OK closes it" q_click_control "$about" $Q_ABOUT_OK
e2e_check "the About box is gone" q_dialog_gone "$Q_ABOUT_TITLE"

# While a snapping overlay is shown: [Shift] held and the button held down on a title bar. The
# drag holds the mouse, so the menu is asked for as the tray icon's right click would.
window=$(q_test_window Dragged --x=300 --y=200 --width=600 --height=400)
e2e_require "a test window is shown" test -n "$window"
q_shift_press_title "$window"
e2e_require "a [Shift]-press on the title bar shows an overlay" e2e_wait_until 3000 q_some_overlay_visible
main=$(q_dialog "$Q_MAIN_TITLE" --hidden)
# open_menu_by_message: the tray icon's right click as its message; asked again when a busy
# machine let the drag's start take the first one.
open_menu_by_message() {
  local attempt
  for attempt in 1 2 3; do
    e2e_driver post "$main" "$(q_message_id kTrayCallbackMessage)" 0 0x205 >/dev/null
    e2e_driver menu --exe="$Q_EXE" --wait=2000 >"$E2E_OUT/menu.txt" && return 0
  done
  return 1
}
e2e_require "the menu opens over the overlay" open_menu_by_message
e2e_equal "with an overlay shown: settings and registration grayed, About and Exit not" \
  "1 1 0 0" "$(q_menu_grayed $Q_CMD_PATTERN_SETTINGS) $(q_menu_grayed $Q_CMD_SOFTWARE_REGISTRATION) $(q_menu_grayed $Q_CMD_ABOUT) $(q_menu_grayed $Q_CMD_EXIT)"
e2e_check "[Esc] closes the menu" q_dismiss_tray_menu
q_shift_release
e2e_check "the overlay is gone once [Shift] and the button are up" e2e_wait_until 3000 q_no_overlay_visible
e2e_driver close "$window"

# A double click on the icon opens the pattern settings dialog in front.
center=$(e2e_driver tray-icons --tip="$Q_TIP" | e2e_field center | head -n 1)
e2e_double_click "${center%,*}" "${center#*,}"
dialog=$(q_dialog "$Q_MAIN_TITLE" --visible --wait=5000)
e2e_check "a double click on the icon shows the pattern settings dialog" test -n "$dialog"
e2e_check "the dialog is the foreground window" \
  q_becomes_foreground "$dialog"

e2e_end

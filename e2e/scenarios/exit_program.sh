#!/usr/bin/env bash
# "&Exit" ends the process and removes the tray icon, also while the hint message is open.
source "$(dirname "$0")/../lib/harness.sh"
source "$E2E_LIB/quadrelle.sh"
e2e_begin exit_program desktop

e2e_require "the program starts" q_start
e2e_require "its tray icon appears" q_wait_tray_icon
e2e_require "\"$Q_MENU_EXIT\" is chosen" q_tray_command $Q_CMD_EXIT
e2e_check "the process ends within 10 s" e2e_wait_process_exit "$Q_PID" 10000
e2e_equal "it ends cleanly (exit status 0)" 0 "${E2E_EXIT_STATUS:-still running}"
e2e_check "the tray icon is removed" q_wait_tray_icon_gone
e2e_equal "no process of the program is left" 0 "$(q_process_count)"

# Again, with the hint message open: it disappears with the program.
e2e_require "the program starts again" q_start
e2e_require "its tray icon appears" q_wait_tray_icon
dialog=$(q_open_pattern_settings)
e2e_require "the pattern settings dialog opens" test -n "$dialog"
e2e_key Escape
e2e_require "the hint message is shown" q_dialog "$Q_HINT_TITLE" --visible --wait=5000 >/dev/null
e2e_require "\"$Q_MENU_EXIT\" is chosen while the hint is open" q_tray_command $Q_CMD_EXIT
e2e_check "the process ends within 10 s" e2e_wait_process_exit "$Q_PID" 10000
e2e_equal "it ends cleanly (exit status 0)" 0 "${E2E_EXIT_STATUS:-still running}"
e2e_check "the hint message is gone" q_dialog_gone "$Q_HINT_TITLE"
e2e_check "the tray icon is removed" q_wait_tray_icon_gone
e2e_equal "no process of the program is left" 0 "$(q_process_count)"

e2e_end

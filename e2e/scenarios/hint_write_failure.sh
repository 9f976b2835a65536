#!/usr/bin/env bash
# When "IsHideMessage" cannot be written (here "Config.ini" is a folder, so no file can take
# its place), ticking the box and pressing OK says so with message 114 instead of claiming
# success, and the hint comes again next time.
source "$(dirname "$0")/../lib/harness.sh"
source "$E2E_LIB/quadrelle.sh"
e2e_begin hint_write_failure desktop

mkdir -p "$(q_config_file)"
e2e_require "the program starts" q_start
e2e_require "its tray icon appears" q_wait_tray_icon
dialog=$(q_open_pattern_settings)
e2e_require "the pattern settings dialog opens" test -n "$dialog"
e2e_key Escape
hint=$(q_dialog "$Q_HINT_TITLE" --visible --wait=5000 | head -n 1)
e2e_require "the hint message is shown" test -n "$hint"
e2e_check "a click ticks the box" q_click_control "$hint" $Q_HINT_DO_NOT_SHOW
e2e_check "the box is ticked" e2e_wait_until 2000 q_checked "$hint" $Q_HINT_DO_NOT_SHOW
e2e_check "OK is clicked" q_click_control "$hint" $Q_HINT_OK

# The message box has the program's caption too; it is the one that shows message 114.
save_failure_box() {
  local box
  for box in $(q_dialog "$Q_HINT_TITLE" --visible); do
    e2e_driver controls "$box" | grep -qP "\ttitle=\Q$Q_SAVE_FAILED_TEXT\E\t" && { echo "$box"; return 0; }
  done
  return 1
}
e2e_wait_until 5000 save_failure_box >/dev/null
box=$(save_failure_box)
e2e_require "the message \"$Q_SAVE_FAILED_TEXT\" is shown" test -n "$box"
e2e_check "its OK closes it" q_click_control "$box" 1
e2e_check "the hint and the dialog close" q_dialog_gone "$Q_MAIN_TITLE"

dialog=$(q_open_pattern_settings)
e2e_require "the dialog opens again" test -n "$dialog"
e2e_key Escape
hint=$(q_dialog "$Q_HINT_TITLE" --visible --wait=5000 | head -n 1)
e2e_check "the hint comes again: the setting stayed off" test -n "$hint"
[[ -n $hint ]] && q_click_control "$hint" $Q_HINT_OK
e2e_check "the program still runs" e2e_process_running "$Q_PID"

e2e_end

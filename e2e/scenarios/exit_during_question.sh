#!/usr/bin/env bash
# "&Exit" from the tray while the Delete question of Pattern Settings is open, and the installer's
# request to end while the divider editor's menu is open or while its [Esc] question asks whether
# to discard a change, end the program cleanly: the question or menu goes with the program,
# nothing is deleted or saved, and the process ends with status 0 instead of going on in freed
# parts of the main dialog.
source "$(dirname "$0")/../lib/harness.sh"
source "$E2E_LIB/quadrelle.sh"
source "$(dirname "$0")/patterns_common.bash"
pat_begin exit_during_question
# The heap fills freed blocks with a pattern (FLG_HEAP_ENABLE_FREE_CHECK), so that code going on
# in a freed object fails at once instead of by chance.
e2e_wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\Image File Execution Options\Quadrelle.exe' \
  /v GlobalFlag /t REG_DWORD /d 0x30 /f >/dev/null 2>&1

pat_write_config "[Monitor1]" "SetPattern=1" \
  "[Pattern8]" "PatternName=Eight" "PatternData=(0.250,0.000,0.250,1.000)" \
  "[Pattern9]" "PatternName=Nine" "PatternData=(0.300,0.000,0.300,1.000)"
settings_before=$(md5sum <"$(q_config_file)")
e2e_require "the program starts" q_start
e2e_require "its tray icon appears" q_wait_tray_icon
dialog=$(q_open_pattern_settings)
e2e_require "the pattern settings dialog opens" test -n "$dialog"
e2e_require "pattern 8 is selected" pat_click_item "$dialog" 8
e2e_check "Delete is enabled" pat_enabled_becomes "$dialog" $PAT_DELETE 1
e2e_require "Delete is clicked" q_click_control "$dialog" $PAT_DELETE
box=$(q_dialog "$Q_HINT_TITLE" --visible --wait=5000 | head -n 1)
e2e_require "the Delete question comes" test -n "$box"

e2e_require "\"$Q_MENU_EXIT\" is chosen while the question is open" q_tray_command $Q_CMD_EXIT
e2e_check "the process ends within 10 s" e2e_wait_process_exit "$Q_PID" 10000
e2e_equal "it ends cleanly (exit status 0)" 0 "${E2E_EXIT_STATUS:-still running}"
e2e_check "the question is gone" q_dialog_gone "$Q_HINT_TITLE"
e2e_check "the tray icon is removed" q_wait_tray_icon_gone
e2e_equal "no process of the program is left" 0 "$(q_process_count)"
e2e_equal "nothing was deleted" "$settings_before" "$(md5sum <"$(q_config_file)")"

# The installer's request to end, while the divider editor's menu is open on its grid window.
pat_open_editor 8 "the program starts again"
e2e_require "a divider is drawn" pat_drag 300 200 300 800
e2e_require "the editor's menu opens" pat_editor_menu 900 500
main=$(q_dialog "$Q_MAIN_TITLE" | head -n 1)
e2e_require "the installer's request to end is sent" e2e_driver post "$main" Ombrel.Quadrelle.Exit
e2e_check "the process ends within 10 s" e2e_wait_process_exit "$Q_PID" 10000
e2e_equal "it ends cleanly (exit status 0)" 0 "${E2E_EXIT_STATUS:-still running}"
e2e_equal "no process of the program is left" 0 "$(q_process_count)"
e2e_equal "nothing was saved" "$settings_before" "$(md5sum <"$(q_config_file)")"

# The installer's request to end while the editor asks on [Esc] whether to discard a change: the
# question runs from the main dialog's key handling in the message loop, outside any window's
# handler. (The grid window covers the tray icon while it is edited.)
pat_open_editor 8 "the program starts a third time"
e2e_require "a divider is drawn" pat_drag 300 200 300 800
e2e_key Escape
box=$(q_dialog "$Q_HINT_TITLE" --visible --wait=5000 | head -n 1)
e2e_require "[Esc] asks whether to discard the change" test -n "$box"
main=$(q_dialog "$Q_MAIN_TITLE" | head -n 1)
e2e_require "the installer's request to end is sent" e2e_driver post "$main" Ombrel.Quadrelle.Exit
e2e_check "the process ends within 10 s" e2e_wait_process_exit "$Q_PID" 10000
e2e_equal "it ends cleanly (exit status 0)" 0 "${E2E_EXIT_STATUS:-still running}"
e2e_check "the question is gone" q_dialog_gone "$Q_HINT_TITLE"
e2e_equal "no process of the program is left" 0 "$(q_process_count)"
e2e_equal "nothing was saved" "$settings_before" "$(md5sum <"$(q_config_file)")"
e2e_end

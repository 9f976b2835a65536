#!/usr/bin/env bash
# Ticking "Do not show this message again." and pressing OK writes "IsHideMessage"="1" beside
# the settings already in "Config.ini"; the hint does not come back, neither in this run nor
# after a restart.
source "$(dirname "$0")/../lib/harness.sh"
source "$E2E_LIB/quadrelle.sh"
e2e_begin hint_suppressed desktop

mkdir -p "$(q_config_folder)"
printf '%s\r\n' "[Monitor1]" "SetPattern=2" "[Pattern8]" "PatternData=(0.250,0.000,0.250,1.000)" \
  "PatternName=Quarter" >"$(q_config_file)"

e2e_require "the program starts" q_start
e2e_require "its tray icon appears" q_wait_tray_icon
dialog=$(q_open_pattern_settings)
e2e_require "the pattern settings dialog opens" test -n "$dialog"
e2e_key Escape
hint=$(q_dialog "$Q_HINT_TITLE" --visible --wait=5000)
e2e_require "[Esc] brings up the hint message" test -n "$hint"
e2e_check "a click ticks the box" q_click_control "$hint" $Q_HINT_DO_NOT_SHOW
e2e_check "the box is ticked" e2e_wait_until 2000 q_checked "$hint" $Q_HINT_DO_NOT_SHOW
e2e_check "OK closes the hint" q_click_control "$hint" $Q_HINT_OK
e2e_check "the hint is gone" q_dialog_gone "$Q_HINT_TITLE"
e2e_check "the dialog is hidden" q_dialog_gone "$Q_MAIN_TITLE"

hide_message_is_1() { [[ $(e2e_ini_get "$(q_config_file)" Option IsHideMessage) == 1 ]]; }
e2e_check "Config.ini has [Option] IsHideMessage=1" e2e_wait_until 3000 hide_message_is_1
e2e_equal "the settings that were there are kept" "2 (0.250,0.000,0.250,1.000) Quarter" \
  "$(e2e_ini_get "$(q_config_file)" Monitor1 SetPattern) $(e2e_ini_get "$(q_config_file)" Pattern8 PatternData) $(e2e_ini_get "$(q_config_file)" Pattern8 PatternName)"

# closes_without_hint HOW: the dialog hides without any hint. The hint is modal and comes
# before the dialog hides, so once the dialog is hidden a hint would already be visible.
closes_without_hint() {
  local dialog
  dialog=$(q_open_pattern_settings)
  [[ -n $dialog ]] || { e2e_log "the dialog did not open"; return 1; }
  if [[ $1 == escape ]]; then e2e_key Escape; else q_click_control "$dialog" $Q_SETTINGS_CLOSE; fi
  q_dialog_gone "$Q_MAIN_TITLE" || { e2e_log "the dialog did not close"; return 1; }
  [[ -z $(q_dialog "$Q_HINT_TITLE" --visible) ]]
}
e2e_check "[Esc] now closes the dialog without the hint" closes_without_hint escape
e2e_check "the Close button too" closes_without_hint close

e2e_require "\"$Q_MENU_EXIT\" ends the program" q_exit
e2e_require "the program starts again" q_start
e2e_require "its tray icon appears" q_wait_tray_icon
e2e_check "after the restart the dialog still closes without the hint" closes_without_hint close
e2e_check "the setting is kept" hide_message_is_1

e2e_end

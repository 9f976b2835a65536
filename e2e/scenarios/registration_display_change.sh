#!/usr/bin/env bash
# While the selection dialog is open, registration mode waits: moving the cursor to the other
# monitor changes nothing on the screen. A display change then ends the selection dialog without
# writing what was changed in it, and the rebuild that follows ends registration mode.
source "$(dirname "$0")/../lib/harness.sh"
source "$E2E_LIB/quadrelle.sh"
source "$(dirname "$0")/snap_common.bash"
source "$(dirname "$0")/registration_common.bash"
snap_begin registration_display_change dual

snap_write_config "[Monitor1]" "SetPattern=7" "[Monitor2]" "SetPattern=1" \
  "[NOTEPAD]" "RegistMonitor=1" "RegistPattern=7" "RegistArea=0" "RegistURL=" "SpecifyURL=0"
config_before=$(md5sum <"$(q_config_file)")
e2e_require "the program starts with one hidden grid window per monitor" snap_start_program 2

e2e_require "registration mode starts with the cursor on monitor 1" reg_start_mode 500 300
dialog=$(reg_dialog)
e2e_require "the registration dialog is shown" test -n "$dialog"
e2e_check "on monitor 1" snap_overlays_become "$SNAP_MONITOR1"
e2e_require "Change opens the selection dialog" q_click_control "$dialog" $REG_CHANGE
select=$(reg_selection_dialog)
e2e_require "the selection dialog is shown" test -n "$select"
e2e_require "* NOTEPAD is picked" reg_choose "$select" $SEL_APPLICATIONS 0
e2e_require "and unregistered" q_click_control "$select" $SEL_UNREGISTER
e2e_check "the list shows it unregistered" e2e_wait_until 2000 _reg_combo_selected_is "$select" $SEL_APPLICATIONS NOTEPAD

dialog_rect=$(q_rect "$dialog")
e2e_xdotool mousemove 2500 500 sleep 0.8
e2e_equal "moving the cursor to monitor 2 changes no grid window" "$SNAP_MONITOR1" "$(snap_visible_overlays)"
e2e_equal "and does not move the registration dialog" "$dialog_rect" "$(q_rect "$dialog")"

# 32 bits per pixel, 1920 x 1080, as the system sends it to every top-level window.
e2e_check "WM_DISPLAYCHANGE reaches the program's windows" \
  e2e_driver broadcast 0x7E 32 $((1920 | 1080 << 16)) --exe="$Q_EXE" >/dev/null
e2e_check "the selection dialog ends" q_dialog_gone "$REG_SELECT_TITLE"
e2e_check "registration mode ends: its dialog is hidden" q_dialog_gone "$REG_TITLE"
e2e_check "and no grid window is shown" snap_overlays_become "" 3000
e2e_equal "nothing of the selection dialog was written" "$config_before" "$(md5sum <"$(q_config_file)")"

e2e_require "registration mode starts again" reg_start_mode 500 300
dialog=$(reg_dialog)
e2e_check "and NOTEPAD is still registered to area 0" reg_setting_becomes "$dialog" 'NOTEPAD\n'
e2e_end

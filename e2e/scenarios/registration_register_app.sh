#!/usr/bin/env bash
# Registering software with the dialogs, by mouse and keyboard. In area 0 of monitor 2 (left
# column of two), Change opens the selection dialog; the running test application QTESTWIN is
# picked from the list and registered; CALC, registered to monitor 1, is registered here too,
# after the question whether it moves; Close writes both into Config.ini. After the mode, a new
# window of QTESTWIN is placed into that area, while its window that was open before stays.
source "$(dirname "$0")/../lib/harness.sh"
source "$E2E_LIB/quadrelle.sh"
source "$(dirname "$0")/snap_common.bash"
source "$(dirname "$0")/registration_common.bash"
snap_begin registration_register_app dual

AREA="1920 0 2560 1024"  # area 0 of two columns on the 1280 x 1024 monitor 2
snap_write_config "[Monitor1]" "SetPattern=7" "[Monitor2]" "SetPattern=1" \
  "[CALC]" "RegistMonitor=1" "RegistPattern=7" "RegistArea=3" "RegistURL=" "SpecifyURL=0"
e2e_require "the program starts with one hidden grid window per monitor" snap_start_program 2
early=$(snap_test_window Early --x=2700 --y=100 --width=400 --height=300)
e2e_require "a window of the test application runs" test -n "$early"
sleep 0.5  # a scan sees it and offers its name

e2e_require "registration mode starts with the cursor on monitor 2" reg_start_mode 2200 500
dialog=$(reg_dialog)
e2e_require "the registration dialog is shown" test -n "$dialog"
e2e_check "area 0 of monitor 2 has nothing yet" reg_setting_becomes "$dialog" "Unregistered"

e2e_require "Change opens the selection dialog" q_click_control "$dialog" $REG_CHANGE
select=$(reg_selection_dialog)
e2e_require "the selection dialog is shown" test -n "$select"
e2e_equal "it lists CALC as registered elsewhere, the running QTESTWIN and the browsers' pages" \
  $'! CALC\nQTESTWIN\n'"$REG_BROWSER_ENTRY" \
  "$(reg_combo_texts "$select" $SEL_APPLICATIONS)"

e2e_require "QTESTWIN is picked from the list" reg_choose "$select" $SEL_APPLICATIONS \
  "$(reg_index_of "$select" $SEL_APPLICATIONS QTESTWIN)"
e2e_require "Register" q_click_control "$select" $SEL_REGISTER
e2e_check "it is marked as registered here" e2e_wait_until 2000 _reg_combo_selected_is "$select" $SEL_APPLICATIONS "* QTESTWIN"
e2e_check "Register is disabled and Unregister enabled for it" \
  eval '! reg_enabled "$select" $SEL_REGISTER && reg_enabled "$select" $SEL_UNREGISTER'

e2e_require "CALC is picked" reg_choose "$select" $SEL_APPLICATIONS "$(reg_index_of "$select" $SEL_APPLICATIONS '! CALC')"
e2e_require "Register" q_click_control "$select" $SEL_REGISTER
box=$(reg_message_box)
e2e_require "a question is asked" test -n "$box"
e2e_equal "whether CALC moves here" \
  "Do you want to cancel the setting of [CALC] set in another layout area and re-set in the current layout area?" \
  "$(reg_message_text "$box")"
e2e_screenshot_around move-question "$(e2e_driver windows --exe="$Q_EXE" --title="$Q_HINT_TITLE" --visible | e2e_field rect | head -n 1)"
e2e_require "OK" q_click_control "$box" 1
e2e_check "CALC is marked as registered here" e2e_wait_until 2000 _reg_combo_selected_is "$select" $SEL_APPLICATIONS "* CALC"
e2e_equal "nothing is written before Close" "1" "$(reg_ini CALC RegistMonitor)"
e2e_screenshot_around selection-dialog "$(e2e_driver windows --exe="$Q_EXE" --title="$REG_SELECT_TITLE" --visible | e2e_field rect | head -n 1)"

e2e_require "Close" q_click_control "$select" $SEL_CLOSE
e2e_check "the selection dialog goes" q_dialog_gone "$REG_SELECT_TITLE"
e2e_equal "QTESTWIN's section has the monitor, pattern and area" "2 1 0" \
  "$(reg_ini QTESTWIN RegistMonitor) $(reg_ini QTESTWIN RegistPattern) $(reg_ini QTESTWIN RegistArea)"
e2e_equal "CALC's section has moved to them" "2 1 0" \
  "$(reg_ini CALC RegistMonitor) $(reg_ini CALC RegistPattern) $(reg_ini CALC RegistArea)"
e2e_check "the registration dialog shows both" reg_setting_becomes "$dialog" 'CALC\nQTESTWIN\n'

early_rect=$(snap_rect "$early")
e2e_require "Close ends the mode" q_click_control "$dialog" $REG_CLOSE
e2e_check "the dialog is hidden" q_dialog_gone "$REG_TITLE"
late=$(snap_test_window Late --x=100 --y=100 --width=500 --height=400)
e2e_require "a new window of QTESTWIN" test -n "$late"
e2e_check "is placed into the registered area" snap_rect_becomes "$late" "$AREA" 3000
e2e_equal "the window that was open during the mode stays where it was" "$early_rect" "$(snap_rect "$early")"
e2e_end

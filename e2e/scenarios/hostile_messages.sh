#!/usr/bin/env bash
# Lifecycle messages from another program do nothing: WM_INITDIALOG with a bogus lParam sent and
# posted to the main dialog and to the registration dialog, WM_DESTROY and WM_NCDESTROY posted
# and sent to the main dialog and to a grid window, WM_NCCREATE and WM_CREATE with a bogus lParam
# sent to the main dialog and to a grid window, WM_SETREDRAW(TRUE) posted and sent to a hidden
# grid window (which stays hidden), and WM_QUIT posted to the main dialog. Afterwards the program still runs, answers, and
# opens its dialog from the tray; "&Exit" still ends it cleanly, and it starts again (its
# single-instance mutex was released).
source "$(dirname "$0")/../lib/harness.sh"
source "$E2E_LIB/quadrelle.sh"
e2e_begin hostile_messages desktop

WM_CREATE=0x0001 WM_DESTROY=0x0002 WM_SETREDRAW=0x000B WM_QUIT=0x0012 WM_NCCREATE=0x0081 WM_NCDESTROY=0x0082 WM_INITDIALOG=0x0110
BOGUS=0x12345678

e2e_require "the program starts" q_start
e2e_require "its tray icon appears" q_wait_tray_icon
main=$(q_dialog "$Q_MAIN_TITLE" --hidden --wait=5000 | head -n 1)
e2e_require "the hidden main dialog is there" test -n "$main"
registration=$(q_dialog "Register Software" --hidden --wait=5000 | head -n 1)
e2e_require "the hidden registration dialog is there" test -n "$registration"
grid=$(e2e_driver find --exe="$Q_EXE" --title=GridWnd --wait=5000 | head -n 1)
e2e_require "a grid window is there" test -n "$grid"

# still_fine: the process runs, its main dialog answers within the time-out, the tray icon stays.
still_fine() {
  e2e_process_running "$Q_PID" && e2e_driver send "$main" 0 >/dev/null && q_wait_tray_icon 1000 &&
    [[ -n $(q_dialog "$Q_MAIN_TITLE" --hidden) ]]
}
# hostile WHAT COMMAND...: sends or posts, lets the program handle it, and checks it.
hostile() {
  local what=$1; shift
  e2e_driver "$@" >/dev/null
  sleep 0.3
  e2e_check "after $what the program still runs and answers" still_fine
}

hostile "WM_INITDIALOG with a bogus lParam sent to the main dialog" send "$main" $WM_INITDIALOG 0 $BOGUS
hostile "WM_INITDIALOG with a bogus lParam posted to the main dialog" post "$main" $WM_INITDIALOG 0 $BOGUS
hostile "WM_INITDIALOG with a bogus lParam sent to the registration dialog" send "$registration" $WM_INITDIALOG 0 $BOGUS
hostile "WM_INITDIALOG with a bogus lParam posted to the registration dialog" post "$registration" $WM_INITDIALOG 0 $BOGUS
hostile "a posted WM_DESTROY" post "$main" $WM_DESTROY
hostile "a posted WM_NCDESTROY" post "$main" $WM_NCDESTROY
hostile "a sent WM_DESTROY" send "$main" $WM_DESTROY
hostile "a sent WM_NCDESTROY" send "$main" $WM_NCDESTROY
hostile "a posted WM_CREATE" post "$main" $WM_CREATE
hostile "WM_NCCREATE with a bogus lParam sent to the main dialog" send "$main" $WM_NCCREATE 0 $BOGUS
hostile "WM_CREATE with a bogus lParam sent to the main dialog" send "$main" $WM_CREATE 0 $BOGUS
hostile "a posted WM_QUIT" post "$main" $WM_QUIT
hostile "WM_NCCREATE with a bogus lParam sent to a grid window" send "$grid" $WM_NCCREATE 0 $BOGUS
hostile "WM_CREATE with a bogus lParam sent to a grid window" send "$grid" $WM_CREATE 0 $BOGUS
hostile "WM_NCDESTROY posted to a grid window" post "$grid" $WM_NCDESTROY
hostile "WM_DESTROY sent to a grid window" send "$grid" $WM_DESTROY
e2e_equal "the grid window is the same" "$grid" "$(e2e_driver find --exe="$Q_EXE" --title=GridWnd | head -n 1)"
# The default handling of WM_SETREDRAW(TRUE) makes a window visible: the hidden grid window
# must not become a black window over the whole monitor.
hostile "WM_SETREDRAW(TRUE) posted to the hidden grid window" post "$grid" $WM_SETREDRAW 1
hostile "WM_SETREDRAW(TRUE) sent to the hidden grid window" send "$grid" $WM_SETREDRAW 1
e2e_check "the grid window stays hidden" q_no_overlay_visible

dialog=$(q_open_pattern_settings)
e2e_check "the pattern settings dialog opens from the tray" test -n "$dialog"
e2e_equal "it is the same dialog" "$main" "$dialog"
e2e_key Escape
hint=$(q_dialog "$Q_HINT_TITLE" --visible --wait=5000 | head -n 1)
[[ -n $hint ]] && q_click_control "$hint" $Q_HINT_OK
e2e_check "the dialog closes" q_dialog_gone "$Q_MAIN_TITLE"
e2e_check "\"&Exit\" ends the program cleanly" q_exit
e2e_check "its tray icon is gone" q_wait_tray_icon_gone
e2e_require "the program starts again" q_start
e2e_check "with its tray icon: the single-instance mutex was released" q_wait_tray_icon
e2e_check "\"&Exit\" ends it again" q_exit

e2e_end

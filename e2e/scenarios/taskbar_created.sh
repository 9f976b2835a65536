#!/usr/bin/env bash
# "TaskbarCreated": after a shell restart, which loses every icon, the program adds its icon
# again. Windows also broadcasts the message when it did not lose the icons (a change of the
# display scaling, a remote-desktop connection): then the icon is still there, and the program
# must keep running with it rather than take the failed re-add for a missing shell.
source "$(dirname "$0")/../lib/harness.sh"
source "$E2E_LIB/quadrelle.sh"
e2e_begin taskbar_created desktop

e2e_require "the program starts" q_start
e2e_require "its tray icon appears" q_wait_tray_icon
main=$(q_dialog "$Q_MAIN_TITLE" --hidden)
e2e_require "its main dialog is found" test -n "$main"

# A shell restart: the icon is gone, then every top-level window hears "TaskbarCreated".
e2e_require "the shell loses the icon" e2e_driver tray-delete "$main" 0
e2e_require "the icon is gone" q_wait_tray_icon_gone
e2e_check "\"TaskbarCreated\" reaches the program" e2e_driver broadcast TaskbarCreated --exe="$Q_EXE" >/dev/null
e2e_check "the icon is added again" q_wait_tray_icon 5000
e2e_check "its menu works" q_sync

# The same message while the icon is still there.
e2e_check "\"TaskbarCreated\" comes again" e2e_driver broadcast TaskbarCreated --exe="$Q_EXE" >/dev/null
e2e_check "the program keeps running" eval '! e2e_wait_process_exit "$Q_PID" 2000'
e2e_check "its icon is still there" q_wait_tray_icon 1000
e2e_check "and its menu still works" q_sync

e2e_end

#!/usr/bin/env bash
# The installer as a user runs it: the folder page proposes the user's own programs folder, the
# components page offers "Start with Windows" (on), Install, and the finish page starts the
# program, which then starts with Windows too. Then the uninstaller, the same way, while the
# program runs: it ends the program, and keeps the settings unless their removal is ticked.
source "$(dirname "$0")/../lib/harness.sh"
source "$E2E_LIB/quadrelle.sh"
e2e_begin installer_pages desktop

e2e_require "the installer is built ($Q_INSTALLER)" test -f "$Q_INSTALLER"
setup_exe=$(basename "$Q_INSTALLER")
e2e_require "its window opens" q_open_installer
setup=$Q_SETUP
setup_pid=$Q_SETUP_PID
# page_shows TEXT: a visible control of the setup window shows TEXT (the driver doubles
# backslashes); page_control TEXT: its record.
page_control() { e2e_driver controls "$setup" | grep -P "\tvisible=1\t" | grep -P "\ttitle=\Q$1\E\t"; }
page_shows() { [[ -n $(page_control "$1") ]]; }
page_shows_eventually() { e2e_wait_until 10000 page_shows "$1"; }
# page_whole NAME: no text of the page is cut or touches a control.
page_whole() { e2e_equal "no text of the $1 page is cut or touches a control" "" "$(e2e_driver clipped-texts "$setup")"; }

e2e_check "the first page chooses the folder" page_shows_eventually "Choose Install Location"
folder=$(q_windows_path "$(q_install_folder)")
e2e_check "it proposes the user's own programs folder" page_shows "${folder//\\/\\\\}"
page_whole folder
e2e_require "Next" q_click_control "$setup" 1
e2e_check "the second page chooses the components" page_shows_eventually "Choose Components"
e2e_screenshot_around installer-components "$(e2e_driver windows --exe="$setup_exe" --visible | e2e_field rect | head -n 1)" 0
page_whole components
e2e_require "Install" q_click_control "$setup" 1
e2e_check "the last page says it is done" page_shows_eventually "Completing Ombrel Quadrelle Setup"
e2e_equal "with \"Run Ombrel Quadrelle\" ticked" 1 "$(page_control "&Run Ombrel Quadrelle" | e2e_field checked)"
e2e_check "it says that the program lives in the tray and how to open its settings" \
  eval 'e2e_driver controls "$setup" | grep -P "\tvisible=1\t" | grep -qF "notification area (the tray)"'
page_whole finish
e2e_screenshot installer-finish
e2e_screenshot_around installer-finish-en "$(e2e_driver window "$setup" | e2e_field rect)" 0
e2e_require "Finish" q_click_control "$setup" 1
e2e_check "the installer ends" e2e_wait_process_exit "$setup_pid" 10000
e2e_equal "with status 0" 0 "${E2E_EXIT_STATUS:-still running}"
e2e_check "the program is started" q_wait_tray_icon 15000
e2e_equal "one process of it" 1 "$(q_process_count)"
e2e_equal "\"Start with Windows\" was on: the Run value starts the installed program" \
  "\"$(q_windows_path "$(q_install_folder)/Quadrelle.exe")\"" "$(q_run_value)"

# The uninstaller as a user runs it, while the program runs: its components page leaves the
# settings in place unless the user ticks their removal.
q_write_user_settings
settings_before=$(q_settings_checksum)
e2e_wine_background "$E2E_OUT/uninstall.log" "$(q_install_folder)/Uninstall.exe"
# It goes on from a copy of itself in the temporary folder, under another name.
uninstaller_window() {
  e2e_driver windows --class="#32770" --visible | grep -P "\ttitle=Ombrel Quadrelle Uninstall" | head -n 1
}
e2e_require "the uninstaller's window opens" e2e_wait_until 10000 eval '[[ -n $(uninstaller_window) ]]'
setup=$(uninstaller_window | e2e_field hwnd)
e2e_check "its first page confirms the removal" page_shows_eventually "Uninstall Ombrel Quadrelle"
page_whole "uninstaller's first"
e2e_require "Next" q_click_control "$setup" 1
e2e_check "the second page chooses what goes" page_shows_eventually "Choose Components"
e2e_screenshot_around uninstaller-components "$(uninstaller_window | e2e_field rect)" 0
e2e_check "it says no space is required" eval '! page_shows "Space required: 0.0 KB"'
page_whole "uninstaller's components"
e2e_require "Uninstall, with the settings left unticked" q_click_control "$setup" 1
e2e_check "the running program is ended" q_wait_tray_icon_gone 15000
e2e_check "the removal completes" page_shows_eventually "Uninstallation Complete"
e2e_require "Close" q_click_control "$setup" 1
e2e_check "the uninstall entry is removed" q_uninstall_entry_gone
e2e_check "the program's folder is removed" eval '[[ ! -e $(q_install_folder) ]]'
e2e_check "the Run value is removed" q_no_run_value
e2e_equal "Config.ini and ConfigRemote.ini are kept as they were" "$settings_before" "$(q_settings_checksum)"

e2e_end

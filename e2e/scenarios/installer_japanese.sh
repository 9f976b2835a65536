#!/usr/bin/env bash
# Under a Japanese user-interface language the installer speaks Japanese: its caption, its
# pages and its components ("Windows と同時に起動"). Cancelled, it installs nothing.
export E2E_LANG=ja_JP.UTF-8
source "$(dirname "$0")/../lib/harness.sh"
source "$E2E_LIB/quadrelle.sh"
e2e_begin installer_japanese desktop

e2e_require "the installer is built ($Q_INSTALLER)" test -f "$Q_INSTALLER"
setup_exe=$(basename "$Q_INSTALLER")
e2e_require "its window opens" q_open_installer
setup=$Q_SETUP
setup_pid=$Q_SETUP_PID
setup_window() { e2e_driver window "$setup"; }
e2e_equal "its caption is Japanese" "Ombrel Quadrelle セットアップ" "$(setup_window | e2e_field title | sed 's/ *$//')"
page_shows() { e2e_driver controls "$setup" | grep -P "\tvisible=1\t" | grep -qP "\ttitle=\Q$1\E\t"; }
e2e_check "the first page chooses the folder" e2e_wait_until 5000 page_shows "インストール先の選択"
e2e_require "次へ" q_click_control "$setup" 1
e2e_check "the second page chooses the components" e2e_wait_until 5000 page_shows "構成要素の選択"
e2e_screenshot_around installer-components-ja "$(setup_window | e2e_field rect)" 0
e2e_equal "no text of the page is cut or touches a control" "" \
  "$(e2e_driver clipped-texts "$setup" --font="MS UI Gothic" --points=9 | tee "$E2E_OUT/clipped-components.txt")"
e2e_require "キャンセル" q_click_control "$setup" 2
# The question is the setup's other visible dialog.
question_window() { e2e_driver windows --exe="$setup_exe" --class="#32770" --visible | grep -vP "^hwnd=$setup\t"; }
e2e_require "it asks whether to stop" e2e_wait_until 3000 eval '[[ -n $(question_window) ]]'
question=$(question_window | e2e_field hwnd | head -n 1)
e2e_require "はい" q_click_control "$question" 6
e2e_check "the installer ends" e2e_wait_process_exit "$setup_pid" 10000
e2e_check "nothing was installed" test ! -e "$(q_install_folder)"
e2e_check "no Run value was written" q_no_run_value

e2e_end

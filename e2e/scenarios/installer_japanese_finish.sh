#!/usr/bin/env bash
# The Japanese installer's and uninstaller's pages have no text cut off or touching its control,
# and the installer's last page
# says, in Japanese, that the program lives in the tray and how to open its settings.
export E2E_LANG=ja_JP.UTF-8
source "$(dirname "$0")/../lib/harness.sh"
source "$E2E_LIB/quadrelle.sh"
e2e_begin installer_japanese_finish desktop

e2e_require "the installer is built ($Q_INSTALLER)" test -f "$Q_INSTALLER"
e2e_require "its window opens" q_open_installer
setup=$Q_SETUP
page_shows() { e2e_driver controls "$setup" | grep -P "\tvisible=1\t" | grep -qP "\ttitle=\Q$1\E\t"; }
page_mentions() { e2e_driver controls "$setup" | grep -P "\tvisible=1\t" | grep -qF "$1"; }
# page_whole NAME: no text of the page is cut or touches a control (Japanese NSIS pages use
# MS UI Gothic at 9 points).
page_whole() {
  e2e_equal "no text of the $1 page is cut or touches a control" "" \
    "$(e2e_driver clipped-texts "$setup" --font="MS UI Gothic" --points=9)"
}
e2e_check "the first page chooses the folder" e2e_wait_until 5000 page_shows "インストール先の選択"
page_whole folder
e2e_require "次へ" q_click_control "$setup" 1
e2e_check "the second page chooses the components" e2e_wait_until 5000 page_shows "構成要素の選択"
page_whole components
e2e_require "インストール" q_click_control "$setup" 1
e2e_check "the last page says where the program lives" e2e_wait_until 10000 page_mentions "通知領域 (トレイ)"
e2e_check "and how to open its settings" page_mentions "「分割パターン設定」"
page_whole finish
e2e_screenshot_around installer-finish-ja "$(e2e_driver window "$setup" | e2e_field rect)" 0
e2e_require "完了" q_click_control "$setup" 1
e2e_check "the installer ends" e2e_wait_process_exit "$Q_SETUP_PID" 10000

# The uninstaller's pages in Japanese: it goes on from a copy of itself under another name.
e2e_wine_background "$E2E_OUT/uninstall.log" "$(q_install_folder)/Uninstall.exe"
uninstaller_window() {
  e2e_driver windows --class="#32770" --visible | grep -P "\ttitle=Ombrel Quadrelle アンインストール" | head -n 1
}
e2e_require "the uninstaller's window opens" e2e_wait_until 10000 eval '[[ -n $(uninstaller_window) ]]'
setup=$(uninstaller_window | e2e_field hwnd)
e2e_check "its first page confirms the removal" e2e_wait_until 5000 page_mentions "アンインストール"
e2e_screenshot_around uninstaller-confirm-ja "$(uninstaller_window | e2e_field rect)" 0
page_whole "uninstaller's first"
e2e_require "次へ" q_click_control "$setup" 1
e2e_check "the second page chooses what goes" e2e_wait_until 5000 page_shows "構成要素の選択"
page_whole "uninstaller's components"
e2e_screenshot_around uninstaller-components-ja "$(uninstaller_window | e2e_field rect)" 0
e2e_end

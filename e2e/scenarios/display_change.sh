#!/usr/bin/env bash
# A display change (WM_DISPLAYCHANGE, sent to every top-level window of the program as the
# system does) while the hint message and the About box are open: the hint message goes, the
# pattern settings dialog hides, the grid windows are made anew at the next scan tick, and the
# About box stays.
source "$(dirname "$0")/../lib/harness.sh"
source "$E2E_LIB/quadrelle.sh"
e2e_begin display_change desktop

e2e_require "the program starts" q_start
e2e_require "its tray icon appears" q_wait_tray_icon
grids_before=$(e2e_driver find --exe="$Q_EXE" --title=GridWnd --wait=5000)
e2e_require "it has its grid window" test -n "$grids_before"
# A first start stores the monitor's first pattern; nothing is written after that.
e2e_check "the first start's Config.ini is written" e2e_wait_until 3000 test -f "$(q_config_file)"
files_before=$(find "$E2E_APPDATA/Ombrel" -type f -exec md5sum {} + 2>/dev/null)

e2e_require "the About box opens" q_tray_command $Q_CMD_ABOUT
about=$(q_dialog "$Q_ABOUT_TITLE" --visible --wait=5000)
e2e_require "it is shown" test -n "$about"
dialog=$(q_open_pattern_settings)
e2e_require "the pattern settings dialog opens" test -n "$dialog"
e2e_key Escape
e2e_require "the hint message is shown" q_dialog "$Q_HINT_TITLE" --visible --wait=5000 >/dev/null

# 32 bits per pixel, 1920 x 1080.
e2e_check "WM_DISPLAYCHANGE reaches the program's windows" \
  e2e_driver broadcast 0x7E 32 $((1920 | 1080 << 16)) --exe="$Q_EXE" >/dev/null
e2e_check "the hint message goes" q_dialog_gone "$Q_HINT_TITLE"
e2e_check "the pattern settings dialog is hidden" q_dialog_gone "$Q_MAIN_TITLE"
grids_renewed() {
  local grids
  grids=$(e2e_driver find --exe="$Q_EXE" --title=GridWnd)
  [[ -n $grids && $grids != "$grids_before" ]]
}
e2e_check "the grid windows are made anew" e2e_wait_until 5000 grids_renewed
e2e_equal "the new grid window covers the monitor" "0,0,1920,1080" \
  "$(e2e_driver windows --exe="$Q_EXE" --title=GridWnd | e2e_field rect)"
e2e_check "and is hidden" q_no_overlay_visible
e2e_equal "the About box stays" "$about" "$(q_dialog "$Q_ABOUT_TITLE" --visible)"
e2e_check "the program still runs with its tray icon" q_wait_tray_icon 1000
e2e_equal "no file is written (the monitors are the same)" "$files_before" \
  "$(find "$E2E_APPDATA/Ombrel" -type f -exec md5sum {} + 2>/dev/null)"

e2e_end

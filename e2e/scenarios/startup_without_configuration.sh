#!/usr/bin/env bash
# A first start with no configuration anywhere: the program lives in the tray only, its main
# dialog exists but is hidden, and the one file it writes is Config.ini with the monitor's
# first pattern, two columns.
source "$(dirname "$0")/../lib/harness.sh"
source "$E2E_LIB/quadrelle.sh"
e2e_begin startup_without_configuration desktop

e2e_require "the program starts" q_start
e2e_require "a tray icon with the tip \"$Q_TIP\" appears" q_wait_tray_icon
tray_ms=$(( $(e2e_now_ms) - Q_START_MS ))
echo "start-up to tray icon: $tray_ms ms" >>"$E2E_OUT/timings.txt"
e2e_log "start-up to tray icon: $tray_ms ms"

e2e_check "the program is still running" e2e_process_running "$Q_PID"
e2e_check "the main dialog exists and is hidden" q_dialog "$Q_MAIN_TITLE" --hidden --wait=3000
e2e_check "no window of the program is visible" q_no_visible_window
e2e_equal "exactly one tray icon is the program's" 1 \
  "$(e2e_driver tray-icons --tip="$Q_TIP" | grep -c '^tip=')"

# A round trip through the tray menu shows that the program's message loop runs past its
# initialisation: whatever start-up writes has been written by then.
e2e_check "the tray menu opens" q_open_tray_menu
e2e_check "[Esc] closes it" q_dismiss_tray_menu
files=$(find "$E2E_APPDATA/Ombrel" -type f 2>/dev/null)
e2e_equal "the one file written under %APPDATA%\\Ombrel\\Quadrelle" "$(q_config_file)" "$files"
e2e_equal "it holds the monitor's pattern" 1 "$(e2e_ini_get "$(q_config_file)" Monitor1 SetPattern)"
e2e_screenshot desktop-after-start

e2e_end

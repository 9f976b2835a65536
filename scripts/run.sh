#!/usr/bin/env bash
# Builds Ombrel Quadrelle and starts it under Wine.
# - With a reachable X display ($DISPLAY): runs it there, in your Wine prefix ($WINEPREFIX or
#   ~/.wine), until it ends; its icon is in your desktop's tray.
# - Without one: starts a private virtual display with Wine's desktop, taskbar and tray
#   (1920x1080), runs the program in a prefix of its own (build/run-prefix, kept between runs),
#   saves a screenshot of the running program with its tray menu open, says where it is, and
#   keeps running until interrupted (Ctrl-C stops the program, its Wine and the display).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

"$root/scripts/setup-debian.sh"
"$root/scripts/build.sh" windows
bin="$root/build/windows/bin"
[[ -f $bin/Quadrelle.exe ]] || { echo "run: the build made no $bin/Quadrelle.exe" >&2; exit 1; }

if [[ -n ${DISPLAY:-} ]] && xdpyinfo >/dev/null 2>&1; then
  echo "Starting Ombrel Quadrelle on display $DISPLAY: its icon is in the tray. Choose Exit there to end it."
  WINEDEBUG=${WINEDEBUG:--all} exec wine "$bin/Quadrelle.exe"
fi

# The harness's functions report through their status; they do not run under errexit.
set +e
export QUADRELLE_BIN=$bin
source "$root/e2e/lib/harness.sh"
source "$root/e2e/lib/quadrelle.sh"
E2E_NAME=run
E2E_OUT="$root/build/run"
mkdir -p "$E2E_OUT"
trap 'e2e_teardown' EXIT
trap 'echo; echo "Stopping."; exit 0' INT TERM

e2e_ensure_prefix_template
E2E_PREFIX="$root/build/run-prefix"
if [[ ! -f $E2E_PREFIX/user.reg ]]; then
  rm -rf "$E2E_PREFIX"
  e2e_copy_prefix "$E2E_PREFIX"
  e2e_write_mode_registry desktop
fi
E2E_APPDATA="$E2E_PREFIX/drive_c/users/$(id -un)/AppData/Roaming"

e2e_start_xvfb 1920x1080x24 || { echo "run: no virtual display could be started" >&2; exit 1; }
q_start
if ! q_wait_tray_icon 30000; then
  echo "run: the program showed no tray icon; its output is in $E2E_OUT/program.log" >&2
  exit 1
fi
screenshot="$E2E_OUT/quadrelle-running.png"
if q_open_tray_menu; then
  q_point_at_menu_item "$Q_CMD_PATTERN_SETTINGS"
  e2e_screenshot quadrelle-running
  q_dismiss_tray_menu || true
else
  e2e_screenshot quadrelle-running
fi
cat <<TEXT
Ombrel Quadrelle runs on the private display $E2E_DISPLAY (Wine prefix $E2E_PREFIX).
Screenshot of the running program with its tray menu: $screenshot
Its settings: $(q_config_folder)
Press Ctrl-C to stop it.
TEXT
while e2e_process_running "$Q_PID"; do
  wait "$Q_PID" 2>/dev/null || true
done
echo "The program has ended."

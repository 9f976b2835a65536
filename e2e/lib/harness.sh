# The end-to-end harness: a private X display, a private Wine prefix, the program under test,
# waits on conditions, screenshots, checks, and a teardown that stops only what the test
# started. Sourced by every scenario:
#
#   source "$(dirname "$0")/../lib/harness.sh"
#   source "$E2E_LIB/quadrelle.sh"
#   e2e_begin my_scenario desktop      # or: dual|dual4k [--compositor] [--work-area=X,Y,W,H]
#   e2e_require "the program starts" q_start
#   e2e_check "the tray icon is shown" q_wait_tray_icon
#   e2e_end
#
# desktop: one 1920x1080 monitor inside Wine's virtual desktop "shell", with taskbar and tray
#          (E2E_DESKTOP_SIZE=WxH before sourcing this file gives another size).
# dual:    1920x1080 at (0,0) and 1280x1024 at (1920,0), Wine without virtual desktop, with
#          Wine drawing the captions itself (Decorated=N) so that title-bar drags reach hooks.
# dual4k:  as dual, with two 3840x2160 monitors side by side.
# --work-area: the X desktop's work area (_NET_WORKAREA, as a desktop panel along an edge sets
#          it), which Wine reads when it starts: each monitor's work area is its part of it.
#
# Environment: QUADRELLE_BIN (folder of Quadrelle.exe and the test tools, default
# build/windows/bin), E2E_OUT_ROOT (default e2e/out), E2E_LANG (locale of every Wine process of
# the test, default C.UTF-8), E2E_WINEDEBUG (default -all), E2E_DISPLAYS (the X display numbers
# the scenarios may take, FIRST-LAST, default 210-399: give each suite on one machine its own).

E2E_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
E2E_LIB="$E2E_ROOT/e2e/lib"
E2E_BIN=${QUADRELLE_BIN:-$E2E_ROOT/build/windows/bin}
E2E_OUT_ROOT=${E2E_OUT_ROOT:-$E2E_ROOT/e2e/out}
E2E_TEMPLATE=${E2E_PREFIX_TEMPLATE:-$E2E_ROOT/build/e2e-prefix-template}
E2E_LANG=${E2E_LANG:-C.UTF-8}
E2E_DISPLAYS=${E2E_DISPLAYS:-210-399}
if [[ -x /usr/lib/wine/wine64 ]]; then E2E_WINE=/usr/lib/wine/wine64; else E2E_WINE=wine; fi
# No .NET or Gecko installer at start-up; and shortcuts made inside the prefix (the installer's
# Start-menu entry) stay there instead of becoming menu entries of the machine's own user.
E2E_DLL_OVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

E2E_FAILURES=0
E2E_PIDS=()           # Linux pids of what this test started in the background
declare -gA E2E_PID_PROGRAMS=()  # the Windows program each of those runs
E2E_XVFB_PID=""
E2E_PREFIX=""
E2E_TMP=""
E2E_TORN_DOWN=0

# Progress and results go to standard error, so that a function's output stays its own.
E2E_DESKTOP_SIZE=${E2E_DESKTOP_SIZE:-1920x1080}

e2e_log() { printf '%s [%s] %s\n' "$(date +%H:%M:%S.%3N)" "${E2E_NAME:-e2e}" "$*" >&2; }

e2e_now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

# --- checks ---------------------------------------------------------------------------------

e2e_fail() {
  E2E_FAILURES=$((E2E_FAILURES + 1))
  e2e_log "FAIL: $*"
}

# e2e_check DESCRIPTION COMMAND...: runs the command; a non-zero status is a failure, and the
# scenario goes on.
e2e_check() {
  local description=$1; shift
  if "$@"; then e2e_log "ok: $description"; else e2e_fail "$description"; fi
}

# e2e_require DESCRIPTION COMMAND...: as e2e_check, but the scenario ends at a failure, for
# steps that the rest depends on.
e2e_require() {
  local description=$1; shift
  if "$@"; then
    e2e_log "ok: $description"
  else
    e2e_fail "$description (the scenario cannot go on)"
    e2e_end
  fi
}

# e2e_equal DESCRIPTION EXPECTED ACTUAL: compares two texts and shows both when they differ.
e2e_equal() {
  if [[ $2 == "$3" ]]; then
    e2e_log "ok: $1"
  else
    e2e_fail "$1"
    printf '  expected: %s\n  actual:   %s\n' "${2//$'\n'/$'\n            '}" "${3//$'\n'/$'\n            '}" >&2
  fi
}

# e2e_wait_until TIMEOUT_MS COMMAND...: polls the command every 50 ms until it succeeds; gives
# up early when the command reports status 2 (the condition can no longer come true).
e2e_wait_until() {
  local timeout=$1; shift
  local deadline=$(( $(e2e_now_ms) + timeout )) status
  while :; do
    "$@" && return 0
    status=$?
    ((status == 2)) && return 1
    (( $(e2e_now_ms) >= deadline )) && return 1
    sleep 0.05
  done
}

# --- the display ----------------------------------------------------------------------------

# Starts a private Xvfb on a free display number of E2E_DISPLAYS, as a direct child so that its
# pid is known and nothing else is ever stopped. Runners starting at the same moment may pick the
# same number: the display is ours only when its lock file names our server's pid.
e2e_start_xvfb() {
  local screen=$1 first last count offset number candidate
  if [[ ! $E2E_DISPLAYS =~ ^([0-9]+)-([0-9]+)$ ]] || ((BASH_REMATCH[2] < BASH_REMATCH[1])); then
    echo "E2E_DISPLAYS must be FIRST-LAST, such as 210-399, not '$E2E_DISPLAYS'" >&2
    return 1
  fi
  first=$((10#${BASH_REMATCH[1]})) last=$((10#${BASH_REMATCH[2]}))
  count=$((last - first + 1))
  offset=$(( ($$ + RANDOM) % count ))
  for candidate in $(seq 0 $((count - 1))); do
    number=$(( first + (offset + candidate) % count ))
    [[ -e /tmp/.X$number-lock || -e /tmp/.X11-unix/X$number ]] && continue
    Xvfb ":$number" -screen 0 "$screen" -noreset -nolisten tcp >"$E2E_OUT/xvfb.log" 2>&1 &
    E2E_XVFB_PID=$!
    if e2e_wait_until 10000 _e2e_display_ready "$number"; then
      E2E_DISPLAY=":$number"
      export DISPLAY=$E2E_DISPLAY
      return 0
    fi
    kill "$E2E_XVFB_PID" 2>/dev/null; wait "$E2E_XVFB_PID" 2>/dev/null
    E2E_XVFB_PID=""
  done
  return 1
}

# Our server runs, holds the display's lock and answers; fails at once when it has died.
_e2e_display_ready() {
  e2e_process_running "$E2E_XVFB_PID" || return 2
  [[ $(tr -d ' \n' 2>/dev/null <"/tmp/.X$1-lock") == "$E2E_XVFB_PID" ]] && xdpyinfo -display ":$1" >/dev/null 2>&1
}

e2e_set_up_two_monitors() {
  xrandr --setmonitor MonL 1920/508x1080/286+0+0 screen &&
    xrandr --setmonitor MonR 1280/339x1024/271+1920+0 none
}
e2e_set_up_two_4k_monitors() {
  xrandr --setmonitor MonL 3840/1016x2160/572+0+0 screen &&
    xrandr --setmonitor MonR 3840/1016x2160/572+3840+0 none
}

# --- the Wine prefix ------------------------------------------------------------------------

# The template prefix, made once and kept under build/ until the Wine version changes.
# Several runners may ask at once: the lock lets one build it and the others wait.
e2e_ensure_prefix_template() {
  local stamp
  stamp=$("$E2E_WINE" --version 2>/dev/null)
  mkdir -p "$(dirname "$E2E_TEMPLATE")"
  (
    flock 9
    if [[ -f $E2E_TEMPLATE/.e2e-complete && $(cat "$E2E_TEMPLATE/.e2e-complete") == "$stamp" ]]; then
      exit 0
    fi
    rm -rf "$E2E_TEMPLATE"
    echo "Making the Wine prefix template in $E2E_TEMPLATE (about 15 s, once)" >&2
    local status=0
    env -u DISPLAY WINEPREFIX="$E2E_TEMPLATE" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" \
      "$E2E_WINE" wineboot -i >"$E2E_TEMPLATE.log" 2>&1 || status=$?
    # A crash must end the process under test instead of opening Wine's crash dialog.
    env -u DISPLAY WINEPREFIX="$E2E_TEMPLATE" WINEDEBUG=-all \
      "$E2E_WINE" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f \
      >>"$E2E_TEMPLATE.log" 2>&1 || status=$?
    WINEPREFIX="$E2E_TEMPLATE" wineserver -w
    rm -f "$E2E_TEMPLATE/wineserver"
    if ((status != 0)) || [[ ! -f $E2E_TEMPLATE/user.reg ]]; then
      echo "Could not make the Wine prefix template; see $E2E_TEMPLATE.log" >&2
      exit 1
    fi
    echo "$stamp" >"$E2E_TEMPLATE/.e2e-complete"
  ) 9>"$E2E_TEMPLATE.lock"
}

# A private copy of the template. The large, never-written system folders are hard links;
# everything Wine or a program may write (registry, profiles, ini files) is a real copy.
e2e_copy_prefix() {
  local destination=$1 item
  mkdir -p "$destination/drive_c/windows"
  for item in "$E2E_TEMPLATE"/* "$E2E_TEMPLATE"/.update-timestamp; do
    [[ -e $item && $(basename "$item") != drive_c ]] && cp -a "$item" "$destination/"
  done
  for item in "$E2E_TEMPLATE"/drive_c/*; do
    [[ $(basename "$item") != windows ]] && cp -a "$item" "$destination/drive_c/"
  done
  for item in "$E2E_TEMPLATE"/drive_c/windows/*; do
    case $(basename "$item") in
      system32 | syswow64 | winsxs) cp -al "$item" "$destination/drive_c/windows/" ;;
      *) cp -a "$item" "$destination/drive_c/windows/" ;;
    esac
  done
}

# Registry settings of the display mode, written into the copy before any wineserver reads it.
e2e_write_mode_registry() {
  local stamp
  stamp=$(date +%s)
  case $1 in
    desktop)
      printf '\n[Software\\\\Wine\\\\Explorer] %s\n"Desktop"="shell"\n' "$stamp"
      printf '\n[Software\\\\Wine\\\\Explorer\\\\Desktops] %s\n"shell"="%s"\n' "$stamp" "$E2E_DESKTOP_SIZE"
      ;;
    dual | dual4k)
      printf '\n[Software\\\\Wine\\\\X11 Driver] %s\n"Decorated"="N"\n"UseXRandR"="N"\n' "$stamp"
      ;;
  esac >>"$E2E_PREFIX/user.reg"
}

# --- Wine processes -------------------------------------------------------------------------

# e2e_wine COMMAND...: runs a Wine program in the test's prefix and display and waits for it.
e2e_wine() {
  env DISPLAY="$E2E_DISPLAY" WINEPREFIX="$E2E_PREFIX" WINEDEBUG="${E2E_WINEDEBUG:--all}" \
    WINEDLLOVERRIDES="$E2E_DLL_OVERRIDES" LANG="$E2E_LANG" LC_ALL="$E2E_LANG" "$E2E_WINE" "$@"
}

# e2e_wine_background LOG COMMAND...: starts it in the background; its pid in E2E_LAST_PID is
# the pid of the Windows program itself (the subshell turns into it), so that its end, exit
# status and CPU time are the program's.
e2e_wine_background() {
  local log=$1; shift
  (exec env DISPLAY="$E2E_DISPLAY" WINEPREFIX="$E2E_PREFIX" WINEDEBUG="${E2E_WINEDEBUG:--all}" \
    WINEDLLOVERRIDES="$E2E_DLL_OVERRIDES" LANG="$E2E_LANG" LC_ALL="$E2E_LANG" "$E2E_WINE" "$@") >>"$log" 2>&1 &
  E2E_LAST_PID=$!
  E2E_PIDS+=("$E2E_LAST_PID")
  E2E_PID_PROGRAMS[$E2E_LAST_PID]=$(basename "${1//\\//}")
}

# qdriver with its arguments; its output on stdout, its exit status returned. A status qdriver
# never gives itself (Wine could not start it, or it crashed) is noted in driver.log.
e2e_driver() {
  local status=0
  e2e_wine "$E2E_BIN/qdriver.exe" "$@" 2>>"$E2E_OUT/driver.log" || status=$?
  ((status <= 2)) || printf '%s qdriver %s: ended with status %d\n' "$(date +%H:%M:%S.%3N)" "$*" "$status" >>"$E2E_OUT/driver.log"
  return "$status"
}

# e2e_process_running PID: the background process has not ended (a zombie has).
e2e_process_running() {
  local state
  state=$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null) || return 1
  [[ -n $state && $state != Z ]]
}

# e2e_wait_process_exit PID TIMEOUT_MS: waits for the end of a background process and leaves
# its exit status in E2E_EXIT_STATUS; fails when it is still running at the time-out.
e2e_wait_process_exit() {
  e2e_wait_until "$2" _e2e_process_ended "$1" || return 1
  E2E_EXIT_STATUS=0
  wait "$1" 2>/dev/null || E2E_EXIT_STATUS=$?
}
_e2e_process_ended() { ! e2e_process_running "$1"; }

# --- input and pictures ---------------------------------------------------------------------

e2e_xdotool() { DISPLAY=$E2E_DISPLAY xdotool "$@"; }
e2e_click() { e2e_xdotool mousemove "$1" "$2" sleep 0.05 click "${3:-1}"; }
e2e_right_click() { e2e_click "$1" "$2" 3; }
e2e_double_click() { e2e_xdotool mousemove "$1" "$2" sleep 0.05 click --repeat 2 --delay 80 1; }
# e2e_key NAME...: key presses through SendInput inside Wine. Wine's desktop window drops key
# events that xdotool sends through XTEST (an open popup menu never sees them), while the mouse
# from xdotool works.
e2e_key() {
  local name code
  for name in "$@"; do
    case $name in
      Escape) code=27 ;;
      Return) code=13 ;;
      space) code=32 ;;
      Tab) code=9 ;;
      Delete) code=46 ;;
      Left) code=37 ;;
      Up) code=38 ;;
      Right) code=39 ;;
      Down) code=40 ;;
      *) e2e_log "e2e_key: no virtual-key code for $name"; return 2 ;;
    esac
    e2e_driver key --vk=$code || return 1
  done
}

# e2e_screenshot NAME: the whole screen as $E2E_OUT/NAME.png.
e2e_screenshot() {
  import -display "$E2E_DISPLAY" -window root "$E2E_OUT/$1.png" 2>>"$E2E_OUT/driver.log" &&
    e2e_log "screenshot $E2E_OUT/$1.png"
}

# e2e_screenshot_around NAME LEFT,TOP,RIGHT,BOTTOM [MARGIN]: the part of the screen around a
# rectangle (a window's or a menu's), for pictures that show one thing.
e2e_screenshot_around() {
  local name=$1 margin=${3:-24} left top right bottom
  IFS=, read -r left top right bottom <<<"$2"
  left=$((left - margin < 0 ? 0 : left - margin))
  top=$((top - margin < 0 ? 0 : top - margin))
  right=$((right + margin))
  bottom=$((bottom + margin))
  import -display "$E2E_DISPLAY" -window root -crop "$((right - left))x$((bottom - top))+$left+$top" +repage \
    "$E2E_OUT/$name.png" 2>>"$E2E_OUT/driver.log" && e2e_log "screenshot $E2E_OUT/$name.png"
}

# e2e_field NAME: the value of the field NAME=... of each tab-separated record on stdin.
e2e_field() { awk -F'\t' -v key="$1=" '{ for (i = 1; i <= NF; i++) if (index($i, key) == 1) print substr($i, length(key) + 1) }'; }

# e2e_ini_get FILE SECTION KEY: a value as the private-profile functions read it.
e2e_ini_get() { python3 "$E2E_LIB/ini.py" get "$@"; }

# --- begin and end --------------------------------------------------------------------------

# e2e_begin NAME MODE [--compositor]: output folder, display, prefix, and Wine's desktop up.
e2e_begin() {
  E2E_NAME=$1
  local mode=$2 option
  E2E_OUT="$E2E_OUT_ROOT/$E2E_NAME"
  rm -rf "$E2E_OUT"
  mkdir -p "$E2E_OUT"
  trap 'e2e_teardown' EXIT
  trap 'e2e_fail "interrupted"; exit 130' INT TERM
  E2E_BEGIN_MS=$(e2e_now_ms)

  [[ -x $E2E_BIN/qdriver.exe ]] || { e2e_fail "no test tools in $E2E_BIN (build the Windows targets)"; e2e_end; }
  e2e_ensure_prefix_template || { e2e_fail "no Wine prefix template"; e2e_end; }
  E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/quadrelle-e2e-$E2E_NAME.XXXXXX")
  E2E_PREFIX="$E2E_TMP/prefix"
  e2e_copy_prefix "$E2E_PREFIX"
  e2e_write_mode_registry "$mode"

  case $mode in
    desktop) e2e_require "a private X display" e2e_start_xvfb "${E2E_DESKTOP_SIZE}x24" ;;
    dual)
      e2e_require "a private X display" e2e_start_xvfb 3200x1080x24
      e2e_require "two monitors on the display" e2e_set_up_two_monitors
      ;;
    dual4k)
      e2e_require "a private X display" e2e_start_xvfb 7680x2160x24
      e2e_require "two 4K monitors on the display" e2e_set_up_two_4k_monitors
      ;;
    *) e2e_fail "unknown mode $mode"; e2e_end ;;
  esac
  for option in "${@:3}"; do
    if [[ $option == --compositor ]]; then
      xcompmgr -d "$E2E_DISPLAY" >"$E2E_OUT/xcompmgr.log" 2>&1 &
      E2E_PIDS+=("$!")
    elif [[ $option == --work-area=* ]]; then
      e2e_require "the desktop's work area is set" \
        xprop -display "$E2E_DISPLAY" -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "${option#--work-area=}"
    fi
  done
  e2e_log "display $E2E_DISPLAY, prefix $E2E_PREFIX, mode $mode, locale $E2E_LANG"

  # Wine's server, and in desktop mode the shell with its taskbar, come up with the first program.
  local expected=1
  [[ $mode == dual* ]] && expected=2
  e2e_require "Wine reports $expected monitor(s)" _e2e_monitor_count_is "$expected"
  if [[ $mode == desktop ]]; then
    e2e_require "Wine's taskbar is up" e2e_driver find --class=Shell_TrayWnd --visible --wait=15000 >/dev/null
  fi
  E2E_APPDATA="$E2E_PREFIX/drive_c/users/$(id -un)/AppData/Roaming"
}

_e2e_monitor_count_is() {
  local monitors
  monitors=$(e2e_driver monitors) || return 1
  printf '%s\n' "$monitors" >"$E2E_OUT/monitors.txt"
  [[ $(printf '%s\n' "$monitors" | grep -c '^device=') == "$1" ]]
}

# Stops what this test started and nothing else: the Wine processes of its own prefix (through
# that prefix's wineserver), then the display and helpers by pid.
e2e_teardown() {
  ((E2E_TORN_DOWN)) && return 0
  E2E_TORN_DOWN=1
  if [[ -n $E2E_PREFIX && -d $E2E_PREFIX ]]; then
    WINEPREFIX="$E2E_PREFIX" wineserver -k 2>/dev/null || true
    WINEPREFIX="$E2E_PREFIX" timeout 10 wineserver -w 2>/dev/null || true
  fi
  local pid
  for pid in "${E2E_PIDS[@]}"; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  if [[ -n $E2E_XVFB_PID ]]; then
    kill "$E2E_XVFB_PID" 2>/dev/null || true
    wait "$E2E_XVFB_PID" 2>/dev/null || true
  fi
  if [[ -n $E2E_TMP && -d $E2E_TMP ]]; then
    # Keep the configuration the program left, for a look after a failure.
    if [[ -d $E2E_APPDATA/Ombrel ]]; then cp -a "$E2E_APPDATA/Ombrel" "$E2E_OUT/appdata-Ombrel" 2>/dev/null || true; fi
    rm -rf "$E2E_TMP"
  fi
  return 0
}

# What the screen, Wine's windows and processes looked like when a scenario failed.
_e2e_record_failure_state() {
  [[ -n $E2E_PREFIX && -n ${E2E_DISPLAY:-} ]] || return 0
  e2e_screenshot at-failure
  e2e_driver windows >"$E2E_OUT/windows-at-failure.txt"
  e2e_driver processes >"$E2E_OUT/processes-at-failure.txt"
  e2e_driver tray-icons >"$E2E_OUT/tray-at-failure.txt"
  # A Windows program of the test that is no longer running, with its exit status when the
  # scenario has not taken it already (127 then).
  local pid status
  for pid in "${!E2E_PID_PROGRAMS[@]}"; do
    e2e_process_running "$pid" && continue
    status=0
    wait "$pid" 2>/dev/null || status=$?
    e2e_log "${E2E_PID_PROGRAMS[$pid]} (pid $pid) had ended, with status $status"
  done
}

# Ends the scenario: teardown, one result line, and the exit status (0 only without failures).
e2e_end() {
  ((E2E_FAILURES == 0 || E2E_TORN_DOWN)) || _e2e_record_failure_state
  e2e_teardown
  local seconds
  seconds=$(awk -v ms=$(( $(e2e_now_ms) - ${E2E_BEGIN_MS:-$(e2e_now_ms)} )) 'BEGIN { printf "%.1f", ms / 1000 }')
  if ((E2E_FAILURES == 0)); then
    e2e_log "PASS ($seconds s)"
    exit 0
  fi
  e2e_log "FAIL: $E2E_FAILURES check(s) failed ($seconds s)"
  exit 1
}

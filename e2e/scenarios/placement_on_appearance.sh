#!/usr/bin/env bash
# A registered application's window is in its area as good as at once when it appears, not
# at the next scan-timer tick: QTESTWIN is registered to area 3 of pattern 7 on monitor 1, and
# each test window measures itself how long after it was shown its rectangle first was that
# area (qtestwin --report, timed inside Wine). A normal window, one that opens maximised, and
# one that opens while 100 windows of another application are on the screen must each be
# placed, within 100 ms (the median of five such windows); one that its application shows only three seconds after creating it,
# within 1.5 s (Wine does not report windows being shown).
source "$(dirname "$0")/../lib/harness.sh"
source "$E2E_LIB/quadrelle.sh"
source "$(dirname "$0")/snap_common.bash"
snap_begin placement_on_appearance dual

AREA="0,540,960,1080"  # area 3 of pattern 7 on the 1920 x 1080 monitor: its lower left quadrant
LIMIT_MS=100

snap_write_config "[Monitor1]" "SetPattern=3" "[Monitor2]" "SetPattern=0" \
  "[QTESTWIN]" "RegistMonitor=1" "RegistPattern=7" "RegistArea=3" "RegistURL=" "SpecifyURL=0"
e2e_require "the program starts with one hidden grid window per monitor" snap_start_program 2
sleep 0.5  # its first scan over the desktop is over

report="$E2E_TMP/placements.txt"
windows_path() { local path=${1//\//\\}; echo "Z:$path"; }
# placement_ms TITLE [qtestwin options...]: how long after being shown the window reports being
# placed (nothing when it was not placed within the report's wait).
placement_ms() {
  local title=$1; shift
  : >"$report"
  e2e_wine "$E2E_BIN/qtestwin.exe" --title="$title" --report="$(windows_path "$report")" --expect="$AREA" \
    --quit-after-report --report-wait=2000 "$@" >>"$E2E_OUT/testwin-$title.log" 2>&1
  local line
  line=$(head -n 1 "$report")
  e2e_log "$title: ${line:-no report}"
  [[ $line == shown_to_placed_ms=* ]] && echo "${line#*=}"
}
# placed_once_within TITLE [qtestwin options...]: the window reports being placed within LIMIT_MS.
placed_once_within() {
  local ms
  ms=$(placement_ms "$@") && awk -v ms="$ms" -v limit="$LIMIT_MS" 'BEGIN { exit !(ms < limit) }'
}
# placed_within TITLE [qtestwin options...]: windows opened one after another the same way are
# placed within LIMIT_MS, counted by the median of five: a moment the loaded machine gives
# another program does not decide, and a program that waited for its scan timer (every 200 ms)
# would miss the limit more often than a single window does.
placed_within() {
  local times=() attempt ms
  for attempt in 1 2 3 4 5; do
    ms=$(placement_ms "$@") || return 1
    times+=("$ms")
  done
  printf '%s\n' "${times[@]}" | sort -g | awk -v limit="$LIMIT_MS" 'NR == 3 { exit !($1 < limit) }'
}

e2e_check "a new window is in its area within $LIMIT_MS ms of being shown" \
  placed_within Plain --x=1200 --y=100 --width=500 --height=400
e2e_check "a window opening maximised is restored and in its area within $LIMIT_MS ms" \
  placed_within Maximised --x=1200 --y=100 --width=500 --height=400 --maximized

# Wine reports no shown windows: one created long before it is shown is found by the scans
# that look at hidden windows once a second.
LIMIT_MS=1500
e2e_check "a window shown three seconds after it was created is in its area within $LIMIT_MS ms" \
  placed_once_within Late --x=1200 --y=100 --width=500 --height=400 --show-after=3000 --report-wait=3000
LIMIT_MS=100

cp "$E2E_BIN/qtestwin.exe" "$E2E_TMP/qcrowd.exe"
e2e_wine_background "$E2E_OUT/crowd.log" "$E2E_TMP/qcrowd.exe" --title=Crowd --count=100 --x=1940 --y=20 \
  --width=240 --height=160
e2e_require "100 windows of another application" e2e_driver find --title="Crowd 100" --visible --wait=30000
sleep 0.5
e2e_check "with 100 other windows on the screen, a new window is in its area within $LIMIT_MS ms" \
  placed_within Crowded --x=1200 --y=100 --width=500 --height=400
e2e_end

#!/usr/bin/env bash
# Measures the running program under Wine (not a test: it passes or fails on nothing but the
# program starting), for one build or several side by side, on Wine's one-monitor desktop:
#   - start-up: time from start to tray icon, Wine already running;
#   - private memory after start-up (the Linux process's private pages: Private_Clean +
#     Private_Dirty of /proc/PID/smaps_rollup);
#   - idle CPU of the program and of its wineserver over a period, with 0, 50 and 300 windows
#     of another process on the screen (none of them registered), with 300 and 1,000 windows the
#     program has placed (a registered process's), and with 20,000 registrations, from the run
#     time the scheduler counts for all their threads;
#   - wake-ups of the user-interface thread a second over the same period (its context switches,
#     which the scheduler counts: every time the thread leaves its message loop's wait and
#     every call it then makes to the wineserver);
#   - the longest hold of the user-interface thread: WM_NULL sent to the main dialog every
#     2 ms for a period, with no other window and with the largest crowd (qdriver ping); at the
#     same time the same to the window of an idle test program, whose longest "hold" is what the
#     machine and Wine add on their own; also with the largest crowd of placed windows;
#   - time from a registered window being shown to being placed, measured inside Wine by the
#     window itself (qtestwin --report), with no other window and with the largest crowd.
#
#   - the same idle figures of minimal reference programs written for the comparison, side by
#     side with the program's: a tray program that does nothing (qreftray, in the cases of
#     unregistered windows) and an automatic placer (qrefplacer, in the cases of placed windows).
#
#   e2e/measure.sh [--program LABEL=FOLDER]... [--rounds N] [--idle S] [--hold S]
#                  [--placements N] [--crowds "0 50 300"] [--placed "300 1000"]
#                  [--registrations N] [--no-references] [--starts N] [--only LIST]
#
# FOLDER holds Quadrelle.exe and libparquetahook.dll (default: current=build/windows/bin); the
# test tools always come from QUADRELLE_BIN (default build/windows/bin). Every figure is taken
# for each program in turn, round after round, so that the machine's load falls on all alike.
# LIST: comma-separated of start,memory,cpu,hold,placement (default all). Each result is one
# line of e2e/out/measure/measurements.tsv; the medians over the rounds, one column a program,
# go to e2e/out/measure/summary.txt.
set -uo pipefail
programs=()
rounds=1
idle=60
hold=60
placements=15
crowds="0 50 300"
placed_crowds="300 1000"
registration_count=20000
references=1
starts=3
only="start,memory,cpu,hold,placement"
usage="usage: e2e/measure.sh [--program LABEL=FOLDER]... [--rounds N] [--idle S] [--hold S] [--placements N] [--crowds LIST] [--placed LIST] [--registrations N] [--no-references] [--starts N] [--only LIST]"
while (($#)); do
  case $1 in
    --program) programs+=("$2"); shift 2 ;;
    --rounds) rounds=$2; shift 2 ;;
    --idle) idle=$2; shift 2 ;;
    --hold) hold=$2; shift 2 ;;
    --placements) placements=$2; shift 2 ;;
    --crowds) crowds=$2; shift 2 ;;
    --placed) placed_crowds=$2; shift 2 ;;
    --registrations) registration_count=$2; shift 2 ;;
    --no-references) references=0; shift ;;
    --starts) starts=$2; shift 2 ;;
    --only) only=$2; shift 2 ;;
    *) echo "$usage" >&2; exit 2 ;;
  esac
done
source "$(dirname "$0")/lib/harness.sh"
source "$E2E_LIB/quadrelle.sh"
((${#programs[@]})) || programs=("current=$E2E_BIN")
largest=$(tr ' ' '\n' <<<"$crowds" | sort -n | tail -n 1)
largest_placed=$(tr ' ' '\n' <<<"$placed_crowds" | sort -n | tail -n 1)
wanted() { [[ ,$only, == *,$1,* ]]; }

e2e_begin measure desktop
e2e_wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
results="$E2E_OUT/measurements.tsv"
: >"$results"

# The registered application is QTESTWIN (area 3 of pattern 7: the lower left quadrant); the
# crowd is a copy of the test window under another name, which nothing registers.
# The placed crowd is a copy under a third name, registered to the same area.
mkdir -p "$(q_config_folder)"
registered_config() {
  printf '%s\r\n' "[Monitor1]" "SetPattern=7" "IsHideMessage=1" \
    "[QTESTWIN]" "RegistMonitor=1" "RegistPattern=7" "RegistArea=3" "RegistURL=" "SpecifyURL=0" \
    "[QPLACED]" "RegistMonitor=1" "RegistPattern=7" "RegistArea=3" "RegistURL=" "SpecifyURL=0"
}
registered_config >"$(q_config_file)"
# The same with COUNT more registrations of applications that never run.
many_registrations_config() {
  registered_config
  awk -v n="$1" 'BEGIN { for (i = 1; i <= n; i++) printf "[UNUSED%d]\r\nRegistMonitor=1\r\nRegistPattern=7\r\nRegistArea=%d\r\nRegistURL=\r\nSpecifyURL=0\r\n", i, i % 4 }'
}
cp "$E2E_BIN/qtestwin.exe" "$E2E_TMP/qcrowd.exe"
cp "$E2E_BIN/qtestwin.exe" "$E2E_TMP/qplaced.exe"
cp "$E2E_BIN/qtestwin.exe" "$E2E_TMP/qidle.exe"
# Where the program placed the crowd: the reference placer puts it there too.
placed_area="0,530,960,1060"
windows_path() { local path=${1//\//\\}; echo "Z:$path"; }

# record LABEL FIGURE VALUE
record() { printf '%s\t%s\t%s\n' "$1" "$2" "$3" | tee -a "$results" >&2; }

# Nanoseconds that all threads of a Linux process have run (the scheduler's own account, much
# finer than the clock ticks of /proc/PID/stat); printed as a float, since awk's %d may stop at
# 2^31.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ ns += $1 } END { printf "%.0f\n", ns }'; }

# The wineserver of this test's prefix: it works in a folder named after the prefix's device
# and inode.
# When all Wine processes of the prefix ended a moment ago, the old server may still be going
# away beside the new one: the youngest is the one that stays.
wineserver_pid() {
  local folder pid found="" newest=0 started
  folder=$(printf 'server-%x-%x' $(stat -c '%d %i' "$E2E_PREFIX"))
  for pid in $(pgrep -x wineserver64; pgrep -x wineserver); do
    [[ $(readlink "/proc/$pid/cwd") == */$folder ]] || continue
    started=$(awk '{ print $22 }' "/proc/$pid/stat" 2>/dev/null) || continue
    if ((started > newest)); then newest=$started; found=$pid; fi
  done
  [[ -n $found ]] && echo "$found"
}

private_kb() { awk '/^Private_(Clean|Dirty):/ { kb += $2 } END { print kb }' "/proc/$1/smaps_rollup"; }

# start_program FOLDER: Quadrelle from that folder; waits for its tray icon.
start_program() {
  Q_START_MS=$(e2e_now_ms)
  e2e_wine_background "$E2E_OUT/program.log" "$1/$Q_EXE"
  Q_PID=$E2E_LAST_PID
  q_wait_tray_icon && q_dialog "$Q_MAIN_TITLE" --hidden --wait=10000 >/dev/null
}

# start_crowd N [EXE]: N windows of one process (default: the unregistered one); waits until all
# are shown.
CROWD_PID=""
start_crowd() {
  CROWD_PID=""
  (($1 > 0)) || return 0
  e2e_wine_background "$E2E_OUT/crowd.log" "$E2E_TMP/${2:-qcrowd.exe}" --title=Crowd --count="$1" --x=40 --y=40 \
    --width=240 --height=160
  CROWD_PID=$E2E_LAST_PID
  e2e_driver find --title="Crowd $1" --visible --wait=30000 >/dev/null
}

# start_reference NAME ARGUMENTS...: one of the reference programs; Q_PID is its process.
start_reference() {
  local name=$1; shift
  e2e_wine_background "$E2E_OUT/reference-$name.log" "$E2E_BIN/$name.exe" "$@"
  Q_PID=$E2E_LAST_PID
  sleep 1
}
stop_reference() {
  kill "$Q_PID" 2>/dev/null
  e2e_wait_process_exit "$Q_PID" 10000
}

# Context switches of the process's first thread (the user-interface thread: Wine runs the
# program's main thread as the process's own).
ui_switches() { awk '/^(non)?voluntary_ctxt_switches:/ { n += $2 } END { print n + 0 }' "/proc/$1/task/$1/status"; }

# measure_idle LABEL SUFFIX: CPU of the process Q_PID and of the wineserver, and the wake-ups of
# its user-interface thread, over the idle period.
measure_idle() {
  local label=$1 suffix=$2 server p0 p1 s0 s1 w0 w1
  server=$(wineserver_pid)
  p0=$(cpu_ns "$Q_PID"); s0=$(cpu_ns "$server"); w0=$(ui_switches "$Q_PID")
  sleep "$idle"
  p1=$(cpu_ns "$Q_PID"); s1=$(cpu_ns "$server"); w1=$(ui_switches "$Q_PID")
  record "$label" "cpu_percent_$suffix" "$(awk -v t=$((p1 - p0)) -v s="$idle" 'BEGIN { printf "%.3f", 100 * t / 1e9 / s }')"
  record "$label" "wineserver_cpu_percent_$suffix" "$(awk -v t=$((s1 - s0)) -v s="$idle" 'BEGIN { printf "%.3f", 100 * t / 1e9 / s }')"
  record "$label" "ui_wakeups_per_s_$suffix" "$(awk -v n=$((w1 - w0)) -v s="$idle" 'BEGIN { printf "%.1f", n / s }')"
}

# measure_hold LABEL SUFFIX WINDOW: the longest hold of the window's thread, and at the same time
# that of an idle test program's window.
measure_hold() {
  local label=$1 suffix=$2 window=$3 idle_pid reference reference_ping line reference_line
  e2e_wine_background "$E2E_OUT/idle-window.log" "$E2E_TMP/qidle.exe" --title=IdleReference --x=1500 --y=700 \
    --width=200 --height=150
  idle_pid=$E2E_LAST_PID
  reference=$(e2e_driver find --title=IdleReference --visible --wait=10000 | head -n 1)
  e2e_driver ping "$reference" --for=$((hold * 1000)) --every=2 >"$E2E_TMP/reference-ping.txt" &
  reference_ping=$!
  line=$(e2e_driver ping "$window" --for=$((hold * 1000)) --every=2)
  wait "$reference_ping"
  reference_line=$(cat "$E2E_TMP/reference-ping.txt")
  kill "$idle_pid" 2>/dev/null
  e2e_wait_process_exit "$idle_pid" 10000
  record "$label" "hold_max_ms_$suffix" "$(e2e_field max_ms <<<"$line")"
  record "$label" "hold_idle_program_max_ms_$suffix" "$(e2e_field max_ms <<<"$reference_line")"
  local held idle_held
  held=$(e2e_field max_ms <<<"$line")
  idle_held=$(e2e_field max_ms <<<"$reference_line")
  record "$label" "hold_beyond_idle_program_ms_$suffix" \
    "$(awk -v a="$held" -v b="$idle_held" 'BEGIN { d = a - b; if (d < 0) d = 0; printf "%.1f", d }')"
  record "$label" "hold_detail_$suffix" "$line"
  record "$label" "hold_detail_idle_program_$suffix" "$reference_line"
}
# all_placed EXE RECT: every visible window of the process EXE is at RECT ("left,top,right,bottom").
# The idle period starts only then: the windows are placed one after the other, and whether the
# one looked at first is the last to be placed depends on the order the placer takes them in.
all_placed() {
  e2e_driver windows --exe="$1" --visible |
    awk -F'\t' -v at="rect=$2" '{ for (i = 1; i <= NF; i++) if ($i ~ /^rect=/ && $i != at) away++ } END { exit !(NR > 0 && away == 0) }'
}
# wait_all_placed LABEL: the crowd of qplaced.exe is all at placed_area (a minute at most).
wait_all_placed() {
  e2e_wait_until 60000 all_placed qplaced.exe "$placed_area" || e2e_log "$1: not every window of the crowd was placed"
}
stop_crowd() {
  [[ -n $CROWD_PID ]] || return 0
  kill "$CROWD_PID" 2>/dev/null
  e2e_wait_process_exit "$CROWD_PID" 20000
  CROWD_PID=""
}

# measure_placements LABEL CROWD: registered windows started one after the other, each timing
# itself from being shown to filling its area.
measure_placements() {
  local label=$1 crowd=$2 report="$E2E_TMP/placements.txt" i first area
  first=$(q_test_window Calibration --x=1100 --y=100 --width=400 --height=300)
  e2e_wait_until 3000 eval '[[ $(e2e_driver rect "$first") != "1100 100 1500 400" ]]'
  sleep 0.3
  area=$(e2e_driver rect "$first" | tr ' ' ',')
  e2e_driver close "$first"
  : >"$report"
  for ((i = 1; i <= placements; i++)); do
    e2e_wine "$E2E_BIN/qtestwin.exe" --title="Placed $i" --x=1100 --y=100 --width=400 --height=300 \
      --report="$(windows_path "$report")" --expect="$area" --report-wait=2000 --quit-after-report \
      >>"$E2E_OUT/placements.log" 2>&1
  done
  local values
  values=$(sed -n 's/^shown_to_placed_ms=//p' "$report" | sort -n | tr '\n' ' ')
  record "$label" "placement_ms_crowd$crowd" "$(awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)]; else print "none" }' \
    < <(tr ' ' '\n' <<<"$values" | sed '/^$/d'))"
  record "$label" "placement_all_ms_crowd$crowd" "${values:-none} (not placed: $(grep -c not_placed "$report"))"
}

for ((round = 1; round <= rounds; round++)); do
  for crowd in $crowds; do
    start_crowd "$crowd" || { e2e_fail "the crowd of $crowd windows did not show"; continue; }
    for entry in "${programs[@]}"; do
      label=${entry%%=*}
      folder=${entry#*=}
      e2e_require "$label starts" start_program "$folder"
      startup=$(( $(e2e_now_ms) - Q_START_MS ))
      if wanted start && [[ $crowd == 0 ]]; then record "$label" startup_ms "$startup"; fi
      sleep 3  # the first scans over the desktop are over
      if wanted memory && [[ $crowd == 0 ]]; then record "$label" private_kb_after_startup "$(private_kb "$Q_PID")"; fi
      if wanted cpu; then measure_idle "$label" "crowd$crowd"; fi
      if wanted hold && [[ $crowd == 0 || $crowd == "$largest" ]]; then
        measure_hold "$label" "crowd$crowd" "$(q_dialog "$Q_MAIN_TITLE" --hidden | head -n 1)"
      fi
      if wanted placement && [[ $crowd == 0 || $crowd == "$largest" ]]; then measure_placements "$label" "$crowd"; fi
      e2e_require "$label ends" q_exit
    done
    if ((references)) && wanted cpu && [[ $crowd == 0 || $crowd == "$largest" ]]; then
      start_reference qreftray
      measure_idle tray "crowd$crowd"
      stop_reference
    fi
    stop_crowd
  done
  # Windows the program placed: the crowd is there before it starts, and its first scan places
  # every one of them.
  for crowd in $placed_crowds; do
    wanted cpu || wanted hold || break
    for entry in "${programs[@]}"; do
      label=${entry%%=*}
      # A crowd of its own for each program: the windows another one placed are where it would
      # put them.
      start_crowd "$crowd" qplaced.exe || { e2e_fail "the crowd of $crowd placed windows did not show"; continue; }
      last=$(e2e_driver find --title="Crowd $crowd" | head -n 1)
      unplaced=$(e2e_driver rect "$last")
      e2e_require "$label starts" start_program "${entry#*=}"
      if e2e_wait_until 60000 eval '[[ -n $(e2e_driver rect "$last") && $(e2e_driver rect "$last") != "$unplaced" ]]'; then
        sleep 0.5
        placed_area=$(e2e_driver rect "$last" | tr ' ' ',')
        wait_all_placed "$label"
      else
        e2e_log "$label: the last window of the crowd was not placed"
      fi
      sleep 3
      if wanted cpu; then measure_idle "$label" "placed$crowd"; fi
      if wanted hold && [[ $crowd == "$largest_placed" ]]; then
        measure_hold "$label" "placed$crowd" "$(q_dialog "$Q_MAIN_TITLE" --hidden | head -n 1)"
      fi
      # A program kept busy by its windows may not get to the tray menu's "Exit" in time.
      q_exit || { e2e_log "$label: ended by force"; kill "$Q_PID" 2>/dev/null; e2e_wait_process_exit "$Q_PID" 10000; }
      stop_crowd
    done
    if ((references)); then
      start_crowd "$crowd" qplaced.exe || { e2e_fail "the crowd of $crowd placed windows did not show"; continue; }
      last=$(e2e_driver find --title="Crowd $crowd" | head -n 1)
      start_reference qrefplacer --exe=qplaced.exe --rect="$placed_area"
      e2e_wait_until 60000 eval '[[ $(e2e_driver rect "$last" | tr " " ",") == "$placed_area" ]]' ||
        e2e_log "placer: the last window of the crowd was not placed"
      wait_all_placed placer
      sleep 3
      if wanted cpu; then measure_idle placer "placed$crowd"; fi
      if wanted hold && [[ $crowd == "$largest_placed" ]]; then
        measure_hold placer "placed$crowd" "$(e2e_driver find --title="Reference placer" --hidden | head -n 1)"
      fi
      stop_reference
      stop_crowd
    fi
  done
  # Many registrations, no other window.
  if wanted cpu && ((registration_count > 0)); then
    many_registrations_config "$registration_count" >"$(q_config_file)"
    for entry in "${programs[@]}"; do
      label=${entry%%=*}
      e2e_require "$label starts with $registration_count registrations" start_program "${entry#*=}"
      sleep 3
      measure_idle "$label" "registrations$registration_count"
      q_exit || { e2e_log "$label: ended by force"; kill "$Q_PID" 2>/dev/null; e2e_wait_process_exit "$Q_PID" 10000; }
    done
    registered_config >"$(q_config_file)"
  fi
  if wanted start; then
    for entry in "${programs[@]}"; do
      label=${entry%%=*}
      for ((run = 1; run < starts; run++)); do
        e2e_require "$label starts" start_program "${entry#*=}"
        record "$label" startup_ms $(( $(e2e_now_ms) - Q_START_MS ))
        e2e_require "$label ends" q_exit
      done
    done
  fi
done

# The medians over the rounds, one column a program.
labels=$(for entry in "${programs[@]}"; do printf '%s ' "${entry%%=*}"; done)
((references)) && labels+="tray placer"
awk -F'\t' -v labels="$labels" '
  $2 !~ /detail|_all_/ { key = $2; seen[key] = 1; n = ++count[$1, key]; value[$1, key, n] = $3 }
  function median(label, key,   n, i, j, t, v) {
    n = count[label, key]
    if (!n) return "-"
    for (i = 1; i <= n; i++) v[i] = value[label, key, i]
    for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (v[j] + 0 < v[i] + 0) { t = v[i]; v[i] = v[j]; v[j] = t }
    if (n % 2) return v[(n + 1) / 2]
    return (v[n / 2] + v[n / 2 + 1]) / 2
  }
  # A figure of the program over that of the reference program in the same case, where above 0.
  function ratio(label, key,   v, r) {
    v = median(label, key); r = median("tray", key)
    if (r == "-") r = median("placer", key)
    if (v == "-" || r == "-" || r + 0 <= 0) return "-"
    return sprintf("%.1fx", v / r)
  }
  END {
    split(labels, names, " ")
    printf "%-44s", "figure (median)"
    for (i = 1; i in names; i++) printf "%16s", names[i]
    for (i = 1; i in names; i++) if (names[i] != "tray" && names[i] != "placer") printf "%16s", names[i] "/ref"
    printf "\n"
    for (key in seen) {
      row = sprintf("%-44s", key)
      for (i = 1; i in names; i++) row = row sprintf("%16s", median(names[i], key))
      for (i = 1; i in names; i++) if (names[i] != "tray" && names[i] != "placer") row = row sprintf("%16s", ratio(names[i], key))
      print row | "sort"
    }
    close("sort")
  }' "$results" | tee "$E2E_OUT/summary.txt"
e2e_end

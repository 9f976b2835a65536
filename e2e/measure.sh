#!/usr/bin/env bash
# Measures the running program under Wine (not a test: it passes or fails on nothing but the
# program starting): the time from start to tray icon over several starts with Wine already
# up, and the CPU time that the idle program and its wineserver use over 60 seconds.
#   e2e/measure.sh [--bin FOLDER] [--starts N] [--idle SECONDS]
# Results in e2e/out/measure/measurements.txt.
starts=5
idle=60
while (($#)); do
  case $1 in
    --bin) export QUADRELLE_BIN=$(cd "$2" && pwd); shift 2 ;;
    --starts) starts=$2; shift 2 ;;
    --idle) idle=$2; shift 2 ;;
    *) echo "usage: e2e/measure.sh [--bin FOLDER] [--starts N] [--idle SECONDS]" >&2; exit 2 ;;
  esac
done
source "$(dirname "$0")/lib/harness.sh"
source "$E2E_LIB/quadrelle.sh"
e2e_begin measure desktop
results="$E2E_OUT/measurements.txt"

# Clock ticks of user and system time of a Linux process.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# The wineserver of this test's prefix: it works in a folder named after the prefix's device
# and inode.
wineserver_pid() {
  local folder pid
  folder=$(printf 'server-%x-%x' $(stat -c '%d %i' "$E2E_PREFIX"))
  for pid in $(pgrep -x wineserver64; pgrep -x wineserver); do
    [[ $(readlink "/proc/$pid/cwd") == */$folder ]] && { echo "$pid"; return 0; }
  done
  return 1
}

times=()
for ((run = 1; run <= starts; run++)); do
  e2e_require "start $run" q_start
  e2e_require "tray icon $run" q_wait_tray_icon
  times+=($(( $(e2e_now_ms) - Q_START_MS )))
  if ((run < starts)); then e2e_require "exit $run" q_exit; fi
done
sorted=$(printf '%s\n' "${times[@]}" | sort -n | tr '\n' ' ')
median=$(printf '%s\n' "${times[@]}" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
echo "start-up to tray icon (ms, Wine running, $starts starts): $sorted median $median" | tee -a "$results"

hz=$(getconf CLK_TCK)
server=$(wineserver_pid)
program_before=$(cpu_ticks "$Q_PID")
server_before=$(cpu_ticks "$server")
sleep "$idle"  # the measured period itself
program_after=$(cpu_ticks "$Q_PID")
server_after=$(cpu_ticks "$server")
awk -v p=$((program_after - program_before)) -v s=$((server_after - server_before)) -v hz="$hz" -v t="$idle" \
  'BEGIN { printf "idle CPU over %d s: program %.2f s (%.2f %%), its wineserver %.2f s (%.2f %%)\n", t, p / hz, 100 * p / hz / t, s / hz, 100 * s / hz / t }' |
  tee -a "$results"
e2e_end

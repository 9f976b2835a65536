#!/usr/bin/env bash
# Runs every end-to-end scenario of the real program under Wine, several at once, each on its
# own X display and in its own Wine prefix, and prints one line per scenario.
#   e2e/run-all.sh [-j JOBS] [--bin FOLDER] [SCENARIO...]
# FOLDER holds Quadrelle.exe and the test tools (default build/windows/bin). Logs and
# screenshots go to e2e/out/<scenario>/, the whole log of a scenario to e2e/out/<scenario>.log.
# Exits non-zero when any scenario failed.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
# Each scenario needs little CPU and mostly waits on Wine; half the processors keeps them quick.
jobs=${E2E_JOBS:-$(( $(nproc) / 2 < 1 ? 1 : ($(nproc) / 2 > 8 ? 8 : $(nproc) / 2) ))}
# A scenario that runs longer than this has hung: it is stopped and counts as failed.
scenario_timeout=${E2E_SCENARIO_TIMEOUT:-240}
export QUADRELLE_BIN=${QUADRELLE_BIN:-$root/build/windows/bin}
out=${E2E_OUT_ROOT:-$here/out}
export E2E_OUT_ROOT=$out
selected=()

while (($#)); do
  case $1 in
    -j) jobs=$2; shift 2 ;;
    -j*) jobs=${1#-j}; shift ;;
    --bin) QUADRELLE_BIN=$(cd "$2" && pwd); shift 2 ;;
    -h | --help) sed -n '2,8p' "$0"; exit 0 ;;
    *) selected+=("$1"); shift ;;
  esac
done

for tool in Xvfb xdpyinfo xdotool xrandr import wineserver python3 flock strings iconv; do
  command -v "$tool" >/dev/null || { echo "e2e: $tool is missing (run scripts/setup-debian.sh)" >&2; exit 2; }
done

scenarios=()
if ((${#selected[@]})); then
  for name in "${selected[@]}"; do
    name=${name%.sh}
    [[ -f $here/scenarios/$name.sh ]] || { echo "e2e: no scenario $name" >&2; exit 2; }
    scenarios+=("$here/scenarios/$name.sh")
  done
else
  scenarios=("$here"/scenarios/*.sh)
fi

mkdir -p "$out"
# Build the template prefix once, before the scenarios start copying it.
source "$here/lib/harness.sh"
e2e_ensure_prefix_template || exit 2

# One scenario, stopped (and so torn down by its own trap) when the runner is stopped.
run_one() {
  local script=$1 name start status seconds child
  name=$(basename "$script" .sh)
  start=$(date +%s%N)
  timeout -k 20 "$scenario_timeout" bash "$script" >"$out/$name.log" 2>&1 &
  child=$!
  trap 'kill -TERM "$child" 2>/dev/null' TERM
  wait "$child"
  status=$?
  while kill -0 "$child" 2>/dev/null; do wait "$child"; status=$?; done
  ((status == 124)) && echo "stopped after ${scenario_timeout} s" >>"$out/$name.log"
  seconds=$(awk -v ns=$(( $(date +%s%N) - start )) 'BEGIN { printf "%.1f", ns / 1e9 }')
  if ((status == 0)); then
    printf 'PASS  %-34s %6s s\n' "$name" "$seconds"
  else
    printf 'FAIL  %-34s %6s s   (%s)\n' "$name" "$seconds" "${out#$root/}/$name.log"
    grep -E 'FAIL:|expected:|actual:' "$out/$name.log" | sed 's/^/        /' | head -n 12
  fi
  echo "$status" >"$out/$name.status"
}

stop_all() {
  trap - INT TERM
  echo "e2e: stopping the scenarios" >&2
  kill -TERM $(jobs -p) 2>/dev/null
  wait
  exit 130
}
trap stop_all INT TERM

began=$(date +%s%N)
for script in "${scenarios[@]}"; do
  while (($(jobs -rp | wc -l) >= jobs)); do wait -n; done
  run_one "$script" &
done
wait

failed=0
for script in "${scenarios[@]}"; do
  [[ $(cat "$out/$(basename "$script" .sh).status" 2>/dev/null) == 0 ]] || failed=$((failed + 1))
done
total=$(awk -v ns=$(( $(date +%s%N) - began )) 'BEGIN { printf "%.0f", ns / 1e9 }')
echo "e2e: ${#scenarios[@]} scenarios, $failed failed, ${total} s"
((failed == 0))

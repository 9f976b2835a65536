#!/usr/bin/env bash
# Measures the snapping's latencies under Wine (not a test: it passes or fails on nothing but the
# programs starting), for one build or several side by side and for a minimal reference snapper
# written for the comparison (qrefsnap: its own low-level hook and layered overlay, the fit once
# the move loop has ended, looked at every millisecond), on two monitors (1920x1080 and
# 1280x1024 to its right). The dragged window measures itself (qtestwin --snap-latency):
#   - from the button going up to the window fitted: median, 90th percentile and maximum;
#   - from the pointer crossing onto the second monitor to that monitor's overlay shown: median;
#   - from the button going up to the window's own move loop ended (WM_EXITSIZEMOVE), which no
#     snapper can be faster than.
#
#   e2e/measure-snap.sh [--program LABEL=FOLDER]... [--drags N] [--no-reference]
#
# FOLDER holds Quadrelle.exe and libparquetahook.dll (default: current=build/windows/bin); the
# test tools come from QUADRELLE_BIN (default build/windows/bin). Each drag's figures go to
# e2e/out/measure-snap/measurements.tsv, the summary, one column a program, to summary.txt.
set -uo pipefail
programs=()
drags=20
reference=1
usage="usage: e2e/measure-snap.sh [--program LABEL=FOLDER]... [--drags N] [--no-reference]"
while (($#)); do
  case $1 in
    --program) programs+=("$2"); shift 2 ;;
    --drags) drags=$2; shift 2 ;;
    --no-reference) reference=0; shift ;;
    *) echo "$usage" >&2; exit 2 ;;
  esac
done
source "$(dirname "$0")/lib/harness.sh"
source "$E2E_LIB/quadrelle.sh"
source "$(dirname "$0")/scenarios/snap_common.bash"
((${#programs[@]})) || programs=("current=$E2E_BIN")

snap_begin measure-snap dual
results="$E2E_OUT/measurements.tsv"
: >"$results"
snap_write_config "[Monitor1]" "SetPattern=7" "[Monitor2]" "SetPattern=1" "IsHideMessage=1"
SECOND_MONITOR_LEFT=1920

# measure_drags LABEL OVERLAY_CLASS: a window to drag, and $drags [Shift]-drags of it that cross
# onto the second monitor and back and are released over the first.
measure_drags() {
  local label=$1 report="$E2E_TMP/latency-$1.txt" win drag left top right bottom
  : >"$report"
  win=$(snap_test_window "Latency$label" --x=300 --y=300 --width=800 --height=600 \
    --snap-latency="$(q_windows_path "$report")" --overlay-class="$2" --second-monitor-left=$SECOND_MONITOR_LEFT)
  [[ -n $win ]] || { e2e_fail "$label: no window to drag"; return 1; }
  for ((drag = 1; drag <= drags; drag++)); do
    e2e_driver move "$win" 300 300 1100 900 >/dev/null 2>&1  # unfitted again, at the same place
    sleep 0.3
    read -r left top right bottom <<<"$(snap_rect "$win")"
    snap_press_title $((left + 300)) $((top + 12))
    sleep 0.3
    snap_drag_to 2500 500
    sleep 0.2
    snap_drag_to 500 300
    sleep 0.2
    snap_release_button
    sleep 0.6
    snap_release_shift
    sleep 0.3
  done
  e2e_driver close "$win" >/dev/null 2>&1
  sed -n 's/^\(release_to_fitted_ms\|release_to_move_loop_end_ms\|crossing_to_overlay_ms\)=/\1\t/p' "$report" |
    while IFS=$'\t' read -r figure value; do record "$label" "$figure" "$value"; done
}
record() { printf '%s\t%s\t%s\n' "$1" "$2" "$3" | tee -a "$results" >&2; }

labels=()
for entry in "${programs[@]}"; do
  label=${entry%%=*}
  labels+=("$label")
  e2e_wine_background "$E2E_OUT/program-$label.log" "${entry#*=}/$Q_EXE"
  Q_PID=$E2E_LAST_PID
  e2e_require "$label starts" e2e_driver find --exe="$Q_EXE" --class="$SNAP_GRID_CLASS" --count=2 --wait=15000
  sleep 2
  measure_drags "$label" "$SNAP_GRID_CLASS"
  e2e_driver close "$(q_dialog "$Q_MAIN_TITLE" --hidden)" >/dev/null 2>&1
  kill "$Q_PID" 2>/dev/null
  e2e_wait_process_exit "$Q_PID" 10000
done
if ((reference)); then
  labels+=(reference)
  e2e_wine_background "$E2E_OUT/reference.log" "$E2E_BIN/qrefsnap.exe"
  Q_PID=$E2E_LAST_PID
  sleep 2
  measure_drags reference QuadrelleReferenceOverlay
  kill "$Q_PID" 2>/dev/null
  e2e_wait_process_exit "$Q_PID" 10000
fi

# Median, 90th percentile and maximum of each figure, one column a program, and each program's
# over the reference's.
awk -F'\t' -v labels="${labels[*]}" '
  $3 != "none" { n = ++count[$1, $2]; value[$1, $2, n] = $3 + 0 }
  $3 == "none" { missed[$1, $2]++ }
  function sorted(label, key,   n, i, j, t) {
    n = count[label, key]
    for (i = 1; i <= n; i++) v[i] = value[label, key, i]
    for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (v[j] < v[i]) { t = v[i]; v[i] = v[j]; v[j] = t }
    return n
  }
  function at(label, key, q,   n) {
    n = sorted(label, key)
    if (!n) return "-"
    if (q == "max") return v[n]
    return v[int(q * (n - 1) + 1.5)]
  }
  END {
    split(labels, names, " ")
    printf "%-34s", "figure"
    for (i = 1; i in names; i++) printf "%12s", names[i]
    for (i = 1; i in names; i++) if (names[i] != "reference") printf "%14s", names[i] "/ref"
    printf "\n"
    split("release_to_fitted_ms:0.5 release_to_fitted_ms:0.9 release_to_fitted_ms:max release_to_move_loop_end_ms:0.5 release_to_move_loop_end_ms:0.9 crossing_to_overlay_ms:0.5", rows, " ")
    for (r = 1; r in rows; r++) {
      split(rows[r], part, ":")
      printf "%-34s", part[1] " " (part[2] == "0.5" ? "median" : part[2] == "0.9" ? "p90" : "max")
      for (i = 1; i in names; i++) printf "%12s", at(names[i], part[1], part[2])
      ref = at("reference", part[1], part[2])
      for (i = 1; i in names; i++) if (names[i] != "reference") {
        mine = at(names[i], part[1], part[2])
        printf "%14s", (mine == "-" || ref == "-" || ref <= 0) ? "-" : sprintf("%.2fx", mine / ref)
      }
      printf "\n"
    }
    for (i = 1; i in names; i++) for (key in missed) if (index(key, names[i] SUBSEP) == 1) {
      split(key, k, SUBSEP); printf "%s: %s not seen %d times\n", k[1], k[2], missed[key]
    }
  }' "$results" | tee "$E2E_OUT/summary.txt"
e2e_end

#!/usr/bin/env bash
# Measures (not a test: it fails only when the program does not run) what dragging a divider
# costs on one 3840 x 2160 monitor under Wine: the CPU time of the program and of the X server for a number of mouse moves while a divider of a six-divider pattern is
# dragged (four others attached to it follow), and while a new divider is drawn diagonally.
#   e2e/measure-editor.sh [STEPS]      results in e2e/out/measure_editor/editor-cost.txt
export E2E_DESKTOP_SIZE=${E2E_DESKTOP_SIZE:-3840x2160}
steps=${1:-400}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/harness.sh"
source "$E2E_LIB/quadrelle.sh"
source "$here/scenarios/patterns_common.bash"
pat_begin measure_editor

pat_write_config "[Monitor1]" "SetPattern=0" \
  "[Pattern8]" "PatternName=Six" \
  "PatternData=(0.500,0.000,0.500,1.000)(0.000,0.250,0.500,0.250)(0.000,0.750,0.500,0.750)(0.500,0.333,1.000,0.333)(0.500,0.666,1.000,0.666)(0.250,0.250,0.250,0.750)"
pat_open_editor 8
e2e_equal "the grid window covers the 4K monitor" "0 0 3840 2160" "$(e2e_driver rect "$grid")"

ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
measure() {  # LABEL XDOTOOL-MOVES...
  local label=$1 before_p before_x before_s start end
  shift
  before_p=$(ticks "$Q_PID"); before_x=$(ticks "$E2E_XVFB_PID")
  start=$(e2e_now_ms)
  e2e_xdotool "$@"
  sleep 0.5  # the last paints
  end=$(e2e_now_ms)
  local program=$(( ($(ticks "$Q_PID") - before_p) * 10 )) x=$(( ($(ticks "$E2E_XVFB_PID") - before_x) * 10 ))
  printf '%s: %d moves in %d ms; CPU ms: program %d, X server %d; per move: %s ms\n' \
    "$label" "$steps" $((end - start - 500)) "$program" "$x" \
    "$(awk -v p="$program" -v x="$x" -v n="$steps" 'BEGIN { printf "program %.2f, X server %.2f", p / n, x / n }')" |
    tee -a "$E2E_OUT/editor-cost.txt" >&2
}

moves=()
for ((i = 0; i < steps; i++)); do moves+=(mousemove $((i % 2 == 0 ? 1900 : 1940)) 100 sleep 0.01); done
e2e_xdotool mousemove 1920 100 sleep 0.1 mousedown 1 sleep 0.1
measure "dragging the middle divider (five lines move)" "${moves[@]}"
e2e_xdotool mouseup 1

# Room for a seventh: the short vertical divider goes first.
e2e_xdotool mousemove 960 1000 sleep 0.1 click 1 sleep 0.2
e2e_key Delete
moves=()
for ((i = 0; i < steps; i++)); do moves+=(mousemove $((3000 + i % 2 * 10)) 2000 sleep 0.01); done
e2e_xdotool mousemove 400 300 sleep 0.1 mousedown 1 sleep 0.1
measure "drawing a diagonal divider" "${moves[@]}"
e2e_xdotool mouseup 1
e2e_check "the program still runs" e2e_process_running "$Q_PID"
e2e_key Escape
e2e_end

# What the Shift-drag snapping scenarios share. Sourced after harness.sh and quadrelle.sh.
#
# Without a window manager on the test display, Wine waits up to two seconds for a manager that
# never answers whenever a managed window (a monitor-sized overlay counts as one) is hidden;
# Managed=N lets Wine handle every window itself, as Windows does.

SNAP_GRID_CLASS=OmbrelQuadrelleGridWnd
SNAP_MONITOR1="0,0,1920,1080"
SNAP_MONITOR2="1920,0,3200,1024"
# Extended style of an overlay shown for snapping: layered, mouse input passes through, tool
# window, topmost.
SNAP_OVERLAY_EXSTYLE=0x000800a8

# snap_begin NAME MODE [--compositor]
snap_begin() {
  e2e_begin "$@"
  e2e_wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
}

# snap_trace_on: the program started after this writes its developer trace to $E2E_OUT/trace.txt
# (through Wine's drive Z:, which is the Linux root).
snap_trace_on() {
  local path="$E2E_OUT/trace.txt"
  export QUADRELLE_TRACE="Z:${path//\//\\}"
}

# snap_write_config LINE...: Config.ini with these lines, before the program starts.
snap_write_config() {
  mkdir -p "$(q_config_folder)"
  printf '%s\r\n' "$@" >"$(q_config_file)"
}

# snap_start_program: starts Quadrelle and waits for its hidden grid windows (one a monitor).
snap_start_program() {
  q_start || return 1
  q_dialog "$Q_MAIN_TITLE" --hidden --wait=15000 >/dev/null || return 1
  e2e_driver find --exe="$Q_EXE" --class="$SNAP_GRID_CLASS" --count="$1" --wait=5000 >/dev/null
}

# snap_test_window TITLE [qtestwin options...]: starts a test window; prints its handle.
snap_test_window() {
  local title=$1; shift
  e2e_wine_background "$E2E_OUT/testwin-$title.log" "$E2E_BIN/qtestwin.exe" --title="$title" "$@"
  e2e_driver find --title="$title" --visible --wait=10000 | head -n 1
}

# The rectangles of the visible overlays, sorted, one a line.
snap_visible_overlays() {
  e2e_driver windows --exe="$Q_EXE" --class="$SNAP_GRID_CLASS" --visible 2>/dev/null | e2e_field rect | sort
}
_snap_overlays_are() { [[ $(snap_visible_overlays) == "$1" ]]; }
# snap_overlays_become EXPECTED [MS]: waits until exactly these overlays are visible ("" for none).
snap_overlays_become() { e2e_wait_until "${2:-3000}" _snap_overlays_are "$1"; }
# snap_no_overlay_during MS: no overlay becomes visible during the whole time.
snap_no_overlay_during() { ! e2e_wait_until "$1" _snap_some_overlay; }
_snap_some_overlay() { [[ -n $(snap_visible_overlays) ]]; }
snap_overlay_exstyle() {
  e2e_driver windows --exe="$Q_EXE" --class="$SNAP_GRID_CLASS" --visible | e2e_field exstyle | head -n 1
}

snap_rect() { q_rect "$1"; }
_snap_rect_is() { q_rect_is "$1" "$2"; }
# snap_rect_becomes WINDOW "LEFT TOP RIGHT BOTTOM" [MS]
snap_rect_becomes() { e2e_wait_until "${3:-3000}" _snap_rect_is "$1" "$2"; }

# snap_press_title X Y: [Shift] down, then the left button down at a point of a title bar.
snap_press_title() {
  e2e_xdotool mousemove "$1" "$2" sleep 0.1 keydown shift sleep 0.1 mousedown 1
}
# snap_drag_to X Y: moves the pointer there in eight steps from where it is.
snap_drag_to() {
  local from x y step
  from=$(e2e_xdotool getmouselocation --shell)
  x=$(sed -n 's/^X=//p' <<<"$from")
  y=$(sed -n 's/^Y=//p' <<<"$from")
  for step in 1 2 3 4 5 6 7 8; do
    e2e_xdotool mousemove $((x + ($1 - x) * step / 8)) $((y + ($2 - y) * step / 8)) sleep 0.04
  done
}
snap_release_button() { e2e_xdotool mouseup 1; }
# snap_drag_window WINDOW X Y [GRAB]: a whole [Shift]-drag of the window by its title bar, GRAB
# pixels right of its left edge (default 300), released with [Shift] held at (X, Y); [Shift] goes
# up afterwards. Fails when the press shows no overlay.
snap_drag_window() {
  local left top right bottom
  read -r left top right bottom <<<"$(snap_rect "$1")"
  snap_press_title $((left + ${4:-300})) $((top + 12))  # 300: clear of the Wine System Tray window
  e2e_wait_until 3000 _snap_some_overlay || return 1
  snap_drag_to "$2" "$3"
  snap_release_button
  snap_release_shift
}
snap_release_shift() { e2e_xdotool keyup shift; }
# One [Shift] key-down while [Shift] is held, as the keyboard's auto-repeat sends it.
snap_shift_repeat() { e2e_driver shift --for=0 >/dev/null; }

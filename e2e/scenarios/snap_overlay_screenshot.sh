#!/usr/bin/env bash
# The overlay during a [Shift]-drag, on a display with a compositing manager: the screen under
# it is darkened by half (alpha 128 over white gives mid grey), the dividers of pattern 7 show
# light. Leaves the picture of the first monitor as overlay-drag.png in the scenario's output.
source "$(dirname "$0")/../lib/harness.sh"
source "$E2E_LIB/quadrelle.sh"
source "$(dirname "$0")/snap_common.bash"
snap_begin snap_overlay_screenshot dual --compositor

snap_write_config "[Monitor1]" "SetPattern=7" "[Monitor2]" "SetPattern=3"
backdrop=$(snap_test_window Backdrop --x=80 --y=80 --width=1000 --height=700)
e2e_require "a backdrop window" test -n "$backdrop"
win=$(snap_test_window "Shift-drag me" --x=1100 --y=600 --width=560 --height=380)
e2e_require "a window to drag" test -n "$win"
e2e_require "the program starts with one hidden grid window per monitor" snap_start_program 2

# pixel X Y: the screen's colour there as "R,G,B" (0..255).
pixel() {
  import -display "$E2E_DISPLAY" -window root -crop "1x1+$1+$2" +repage -depth 8 txt:- 2>/dev/null |
    sed -n '2s/^[^(]*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p'
}
# grey_between LOW HIGH R,G,B: all three channels within the bounds.
channels_between() {
  local r g b
  IFS=, read -r r g b <<<"$3"
  ((r >= $1 && r <= $2 && g >= $1 && g <= $2 && b >= $1 && b <= $2))
}

e2e_equal "before the drag the backdrop's client area is white" "255,255,255" "$(pixel 400 400)"
snap_press_title 1300 612
e2e_require "the press shows the overlay of the first monitor" snap_overlays_become "$SNAP_MONITOR1"
snap_drag_to 1200 700
sleep 0.5
e2e_check "under the overlay white turns mid grey" channels_between 110 145 "$(pixel 400 400)"
e2e_check "a divider of pattern 7 shows light" channels_between 200 255 "$(pixel 960 300)"
e2e_screenshot_around overlay-drag 0,0,1920,1080 0
snap_release_button
snap_release_shift
e2e_check "the overlay goes with [Shift]" snap_overlays_become ""
e2e_end

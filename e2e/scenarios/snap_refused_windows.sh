#!/usr/bin/env bash
# Windows the snapping leaves alone show no overlay when dragged with [Shift]: a window without
# a sizing frame, a window of the class "eHome Render Window", and a window covering its whole
# monitor without a caption (a game or a video shown full-screen), pressed on its sizing frame. A resizable window in the same
# session shows that the drags do reach the program; a maximised one is restored and snapped
# like it.
source "$(dirname "$0")/../lib/harness.sh"
source "$E2E_LIB/quadrelle.sh"
source "$(dirname "$0")/snap_common.bash"
snap_begin snap_refused_windows dual

snap_write_config "[Monitor1]" "SetPattern=7" "[Monitor2]" "SetPattern=3"
snap_trace_on
e2e_require "the program starts with one hidden grid window per monitor" snap_start_program 2

# shift_drag_title WINDOW: a [Shift]-drag by the window's title bar, 12 pixels below its top.
shift_drag_title() {
  local left top right bottom
  read -r left top right bottom <<<"$(snap_rect "$1")"
  snap_press_title $(((left + right) / 2)) $((top + 12))
  snap_drag_to $(((left + right) / 2 + 120)) $((top + 60))
}
end_drag() {
  snap_release_button
  snap_release_shift
  sleep 0.2
}

resizable=$(snap_test_window Resizable --x=2100 --y=300 --width=500 --height=400)
shift_drag_title "$resizable"
e2e_require "a resizable window shows the overlay" snap_overlays_become "$SNAP_MONITOR2"
end_drag
e2e_require "which goes when [Shift] is released" snap_overlays_become ""
e2e_driver close "$resizable"

maximized=$(snap_test_window Maximized --maximized)
e2e_require "a maximised test window" test -n "$maximized"
shift_drag_title "$maximized"
e2e_check "a maximised window shows the overlay" snap_overlays_become "$SNAP_MONITOR1"
end_drag
e2e_check "and goes restored into the upper right quadrant, where the button went up" \
  snap_rect_becomes "$maximized" "960 0 1920 540"
maximized_style=$(e2e_driver window "$maximized" | e2e_field style)
e2e_equal "it is no longer maximised" 0 "$(( maximized_style & 0x01000000 ))"
e2e_driver close "$maximized"

fullscreen=$(snap_test_window FullScreen --popup --x=0 --y=0 --width=1920 --height=1080)
e2e_require "a full-screen test window" test -n "$fullscreen"
snap_press_title 2 540
snap_drag_to 40 560
e2e_check "pressed on its frame, a window covering its monitor shows no overlay" snap_no_overlay_during 1500
end_drag
e2e_check "because it is full-screen" grep -q 'hook mouse: FullScreenForeground' "$E2E_OUT/trace.txt"
e2e_driver close "$fullscreen"

dialog=$(snap_test_window DialogLike --dialog --x=300 --y=300 --width=500 --height=300)
shift_drag_title "$dialog"
e2e_check "a window without a sizing frame shows no overlay" snap_no_overlay_during 1500
end_drag
e2e_driver close "$dialog"

media=$(snap_test_window MediaCenter --class="eHome Render Window" --x=300 --y=300 --width=500 --height=300)
shift_drag_title "$media"
e2e_check "a window of the class \"eHome Render Window\" shows no overlay" snap_no_overlay_during 1500
end_drag
e2e_driver close "$media"

resizable=$(snap_test_window ResizableAgain --x=2100 --y=300 --width=500 --height=400)
shift_drag_title "$resizable"
e2e_check "a resizable window still shows the overlay afterwards" snap_overlays_become "$SNAP_MONITOR2"
end_drag
e2e_end

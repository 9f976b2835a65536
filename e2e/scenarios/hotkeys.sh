#!/usr/bin/env bash
# The hotkeys on two monitors, the left one in two columns, the right one in two rows, pressed
# through SendInput: Win+Ctrl+Alt+2 puts the foreground window into area 2 of its monitor,
# Win+Ctrl+Alt+Right takes it across to the area of the other monitor level with it, and Left
# brings it back; Win+Ctrl+Alt+Home (the hotkey of the tray's "Put Every Window Back") returns
# it to its area after it was moved away; a hotkey the configuration file sets brings the window
# last fitted into area 2 to the front.
source "$(dirname "$0")/../lib/harness.sh"
source "$E2E_LIB/quadrelle.sh"
source "$(dirname "$0")/snap_common.bash"
snap_begin hotkeys dual

VK_1=0x31 VK_2=0x32 VK_RIGHT=0x27 VK_LEFT=0x25 VK_HOME=0x24 VK_F2=0x71
hotkey() { e2e_driver chord --vk="$1" --win --ctrl --alt; }

# Bringing area 2's window to the front has no default key: the file gives it one.
snap_write_config "[Monitor1]" "SetPattern=1" "[Monitor2]" "SetPattern=2" "[Option]" "HotkeyFront2=Win+Ctrl+Alt+F2"
snap_trace_on
win=$(snap_test_window HotkeyTarget --x=200 --y=200 --width=640 --height=480)
e2e_require "a resizable test window" test -n "$win"
e2e_require "the program starts" snap_start_program 2

e2e_require "the test window is in front" q_becomes_foreground "$win"
hotkey $VK_2
e2e_check "Win+Ctrl+Alt+2 puts the window into area 2 of its monitor" snap_rect_becomes "$win" "960 0 1920 1080"
hotkey $VK_RIGHT
e2e_check "Win+Ctrl+Alt+Right takes it across to the lower row of the right monitor, level with it" \
  snap_rect_becomes "$win" "1920 512 3200 1024"
hotkey $VK_LEFT
e2e_check "Win+Ctrl+Alt+Left brings it back" snap_rect_becomes "$win" "960 0 1920 1080"
hotkey $VK_1
e2e_check "Win+Ctrl+Alt+1 puts it into area 1" snap_rect_becomes "$win" "0 0 960 1080"
hotkey $VK_2
e2e_require "and Win+Ctrl+Alt+2 into area 2 again" snap_rect_becomes "$win" "960 0 1920 1080"

# Moved away by another program (as after a display change), not dragged by the user.
e2e_driver move "$win" 100 100 740 580 >/dev/null
e2e_require "the window was moved away" e2e_wait_until 3000 q_rect_differs "$win" "960 0 1920 1080"
hotkey $VK_HOME
e2e_check "Win+Ctrl+Alt+Home puts the window back into its area" snap_rect_becomes "$win" "960 0 1920 1080"

# Another window in front: the hotkey from the file brings area 2's window back to the front.
other=$(snap_test_window HotkeyOther --x=300 --y=300 --width=400 --height=300)
e2e_require "another window is in front" q_becomes_foreground "$other"
hotkey $VK_F2
e2e_check "Win+Ctrl+Alt+F2 brings the window last fitted into area 2 to the front" \
  q_becomes_foreground "$win"
e2e_end

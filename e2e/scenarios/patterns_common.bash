# What the pattern settings and divider editor scenarios share. Sourced after harness.sh and
# quadrelle.sh.

PAT_LIST=$(q_id IDC_PATTERN_LIST)
PAT_APPLY=$Q_SETTINGS_APPLY
PAT_EDIT=$Q_SETTINGS_EDIT
PAT_DELETE=$Q_SETTINGS_DELETE
PAT_GRID_CLASS=OmbrelQuadrelleGridWnd
PAT_HINT_BAR_TEXT=$(q_id IDC_HINT_BAR_TEXT)
PAT_NAME_EDIT=$(q_id IDC_PATTERN_NAME_EDIT)
PAT_NAME_OK=$(q_id IDC_PATTERN_NAME_OK)
PAT_NAME_CANCEL=$(q_id IDC_PATTERN_NAME_CANCEL)
PAT_CMD_SAVE_AS=$(q_id ID_EDITOR_SAVE_AS)
PAT_CMD_SAVE=$(q_id ID_EDITOR_SAVE)
PAT_CMD_CANCEL=$(q_id ID_EDITOR_CANCEL)

# pat_begin NAME: a scenario on the one-monitor desktop, without waiting for a window manager.
pat_begin() {
  e2e_begin "$1" desktop
  e2e_wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
}

# pat_write_config LINE...: Config.ini with these lines, before the program starts.
pat_write_config() {
  mkdir -p "$(q_config_folder)"
  printf '%s\r\n' "$@" >"$(q_config_file)"
}

pat_ini() { e2e_ini_get "$(q_config_file)" "$1" "$2"; }
_pat_ini_is() { [[ $(pat_ini "$1" "$2") == "$3" ]]; }
# pat_ini_becomes SECTION KEY VALUE [MS]
pat_ini_becomes() { e2e_wait_until "${4:-3000}" _pat_ini_is "$1" "$2" "$3"; }

# The list view's items, one record each (index, text, image, selected, focused, center).
pat_items() { e2e_driver listview "$1" $PAT_LIST; }
pat_item() { pat_items "$1" | grep -P "^index=$2\t" | e2e_field "$3"; }
pat_item_count() { pat_items "$1" | grep -c '^index='; }
# The items as "index:image:selected" words, for comparing the whole list at once.
pat_item_summary() { pat_items "$1" | awk -F'\t' '{ split($1, i, "="); split($3, m, "="); split($4, s, "="); printf "%s:%s:%s ", i[2], m[2], s[2] }'; }
pat_click_item() {
  local center
  center=$(pat_item "$1" "$2" center)
  [[ -n $center ]] || return 1
  e2e_click "${center%,*}" "${center#*,}"
}
pat_double_click_item() {
  local center
  center=$(pat_item "$1" "$2" center)
  [[ -n $center ]] || return 1
  e2e_double_click "${center%,*}" "${center#*,}"
}

pat_enabled() { e2e_driver controls "$1" | grep -P "^id=$2\t" | e2e_field enabled; }
_pat_enabled_is() { [[ $(pat_enabled "$1" "$2") == "$3" ]]; }
# pat_enabled_becomes DIALOG ID 0|1
pat_enabled_becomes() { e2e_wait_until 3000 _pat_enabled_is "$1" "$2" "$3"; }

# The edited monitor's grid window, once it is shown for editing.
pat_visible_grid() { e2e_driver find --exe="$Q_EXE" --class="$PAT_GRID_CLASS" --visible --wait="${1:-5000}" | head -n 1; }
pat_no_grid_visible() { e2e_driver find --exe="$Q_EXE" --class="$PAT_GRID_CLASS" --visible --gone --wait="${1:-5000}" >/dev/null; }
# The hint bar: the program's visible dialog that holds the hint text control.
pat_hint_bar() {
  local hwnd
  for hwnd in $(e2e_driver find --exe="$Q_EXE" --class='#32770' --visible 2>/dev/null); do
    e2e_driver controls "$hwnd" | grep -qP "^id=$PAT_HINT_BAR_TEXT\t" && { echo "$hwnd"; return 0; }
  done
  return 1
}

# pat_drag X1 Y1 X2 Y2: the left button pressed at one point, moved in steps, released at the other.
pat_drag() {
  e2e_xdotool mousemove "$1" "$2" sleep 0.1 mousedown 1 sleep 0.1
  e2e_xdotool mousemove $(( ($1 + $3) / 2 )) $(( ($2 + $4) / 2 )) sleep 0.05 mousemove "$3" "$4" sleep 0.1 mouseup 1
  sleep 0.2
}

# pat_editor_menu X Y: a right click on the edited grid window; the open menu's items go to
# $E2E_OUT/menu.txt.
pat_editor_menu() {
  e2e_right_click "$1" "$2"
  e2e_driver menu --exe="$Q_EXE" --wait=5000 >"$E2E_OUT/menu.txt"
}

_pat_selected() { [[ $(pat_item "$1" "$2" selected) == 1 ]]; }
# pat_select_item DIALOG ITEM: clicks the item until it is the selected one.
pat_select_item() {
  local attempt
  for attempt in 1 2 3; do
    pat_click_item "$1" "$2" || return 1
    e2e_wait_until 1000 _pat_selected "$1" "$2" && return 0
  done
  return 1
}

# pat_select_by_key DIALOG FROM KEY TO: the item FROM clicked, then an arrow key moves the
# selection (and the view) to TO, as a user reaches an item scrolled out of sight.
pat_select_by_key() {
  pat_select_item "$1" "$2" || return 1
  e2e_key "$3" || return 1
  e2e_wait_until 2000 _pat_selected "$1" "$4"
}

# pat_edit_selected DIALOG: presses Edit for the selected item; prints the grid window.
pat_edit_selected() {
  pat_enabled_becomes "$1" $PAT_EDIT 1 || return 1
  q_click_control "$1" $PAT_EDIT || return 1
  pat_visible_grid
}

# pat_start_editing DIALOG ITEM: selects the item and presses Edit; prints the grid window.
pat_start_editing() {
  pat_select_item "$1" "$2" || return 1
  pat_enabled_becomes "$1" $PAT_EDIT 1 || return 1
  q_click_control "$1" $PAT_EDIT || return 1
  pat_visible_grid
}

# pat_open_editor ITEM [START-DESCRIPTION]: starts the program, opens Pattern Settings and edits
# the item; sets dialog and grid, and ends the scenario when a step fails.
pat_open_editor() {
  e2e_require "${2:-the program starts}" q_start
  e2e_require "its tray icon appears" q_wait_tray_icon
  dialog=$(q_open_pattern_settings)
  e2e_require "the pattern settings dialog opens" test -n "$dialog"
  grid=$(pat_start_editing "$dialog" "$1")
  e2e_require "Edit of pattern $1 shows its grid window" test -n "$grid"
}

# pat_close_settings DIALOG: Close, the hint message acknowledged; waits until the dialog hides.
pat_close_settings() {
  local hint
  q_click_control "$1" $Q_SETTINGS_CLOSE || return 1
  hint=$(q_dialog "$Q_HINT_TITLE" --visible --wait=5000)
  [[ -n $hint ]] && q_click_control "$hint" $Q_HINT_OK
  q_dialog_gone "$Q_MAIN_TITLE"
}

# pat_shift_drag WINDOW X Y: a Shift-drag of the window's title bar to the point, released with
# [Shift] still held and one key repeat, as the snapping needs (snap_common.bash); fails when no
# overlay shows.
pat_shift_drag() {
  local left top right bottom
  read -r left top right bottom <<<"$(snap_rect "$1")"
  snap_press_title $((left + 200)) $((top + 12))
  snap_overlays_become "$SNAP_MONITOR1" || return 1
  snap_drag_to "$2" "$3"
  snap_release_button
  snap_shift_repeat
}

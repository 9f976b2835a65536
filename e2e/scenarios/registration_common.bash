# What the registration-mode scenarios share. Sourced after harness.sh, quadrelle.sh and
# snap_common.bash.

REG_TITLE="Register Software"
# The software list shows the browsers' entry "IEXPLORE" under this label.
REG_BROWSER_ENTRY="Browser pages (IEXPLORE)"
REG_SELECT_TITLE="Select Software"
REG_SETTING_TEXT=$(q_id IDC_SETTING_TEXT)
REG_DELETE=$(q_id IDC_REGISTRATION_DELETE)
REG_CHANGE=$(q_id IDC_REGISTRATION_CHANGE)
REG_CLOSE=$Q_IDCANCEL
SEL_APPLICATIONS=$(q_id IDC_APPLICATION_COMBO)
SEL_REGISTER=$(q_id IDC_REGISTER_BUTTON)
SEL_UNREGISTER=$(q_id IDC_UNREGISTER_BUTTON)
SEL_SPECIFY_URL=$(q_id IDC_SPECIFY_URL_CHECK)
SEL_URL_FIELD=$(q_id IDC_URL_COMBO)
SEL_ADD=$(q_id IDC_URL_ADD_BUTTON)
SEL_URL_DELETE=$(q_id IDC_URL_DELETE_BUTTON)
SEL_CLOSE=$Q_IDCANCEL
URL_EDIT=$(q_id IDC_URL_EDIT)

# reg_open_tray_menu: a right click on the program's icon in Wine's stand-alone tray window of
# the two-monitor mode (its first icon sits 12 pixels in, 31 down); the menu's items go to
# $E2E_OUT/menu.txt as q_open_tray_menu writes them.
reg_open_tray_menu() {
  local rect left top attempt
  rect=$(e2e_driver windows --title="Wine System Tray" --visible --wait=5000 | e2e_field rect | head -n 1)
  [[ -n $rect ]] || { e2e_log "no Wine System Tray window"; return 1; }
  IFS=, read -r left top _ _ <<<"$rect"
  # The icon may still be on its way into the tray: a click that opens nothing is made again.
  for attempt in 1 2 3; do
    e2e_right_click $((left + 12)) $((top + 31))
    e2e_driver menu --exe="$Q_EXE" --wait=2000 >"$E2E_OUT/menu.txt" && return 0
    e2e_log "no tray menu after click $attempt"
  done
  return 1
}

# reg_start_mode X Y: tray "Software Registration", chosen with its key while the pointer rests
# at (X, Y), so that the mode starts with the cursor there.
reg_start_mode() {
  local text key
  reg_open_tray_menu || return 1
  # The item's access key, as the menu shows it in the user-interface language.
  text=$(grep -P "\tid=$Q_CMD_SOFTWARE_REGISTRATION\t" "$E2E_OUT/menu.txt" | e2e_field text)
  key=$(sed -n 's/.*&\([A-Za-z]\).*/\1/p' <<<"$text" | tr a-z A-Z)
  [[ -n $key ]] || { e2e_log "no access key in \"$text\""; return 1; }
  e2e_xdotool mousemove "$1" "$2" sleep 0.2
  e2e_driver key --vk=$(printf '0x%02X' "'$key") >/dev/null && q_menu_closed
}

# The registration dialog's handle once it is visible.
reg_dialog() { q_dialog "$REG_TITLE" --visible --wait="${1:-5000}" | head -n 1; }
reg_setting() { q_control_text "$1" $REG_SETTING_TEXT; }
_reg_setting_is() { [[ $(reg_setting "$1") == "$2" ]]; }
# reg_setting_becomes DIALOG TEXT [MS]: TEXT as the driver prints it (a line break as \n)
reg_setting_becomes() { e2e_wait_until "${3:-3000}" _reg_setting_is "$1" "$2"; }
reg_enabled() { [[ $(e2e_driver controls "$1" | grep -P "^id=$2\t" | e2e_field enabled) == 1 ]]; }

# The centre of a window as "X Y".
reg_center() {
  local left top right bottom
  read -r left top right bottom < <(q_rect "$1") || return 1
  echo "$(( (left + right) / 2 )) $(( (top + bottom) / 2 ))"
}
_reg_centered_at() { [[ $(reg_center "$1") == "$2 $3" ]]; }
# reg_centered_on DIALOG LEFT TOP RIGHT BOTTOM: the dialog's centre is the rectangle's, give or
# take a pixel of rounding.
reg_centered_on() {
  local x y
  read -r x y < <(reg_center "$1") || return 1
  (( x - ($2 + $4) / 2 <= 1 && ($2 + $4) / 2 - x <= 1 && y - ($3 + $5) / 2 <= 1 && ($3 + $5) / 2 - y <= 1 ))
}

reg_ini() { e2e_ini_get "$(q_config_file)" "$@"; }

VK_RETURN=0x0D
VK_HOME=0x24
VK_DOWN=0x28

# The items of a combo box of a dialog, as "index selected text" lines.
reg_combo() { e2e_driver combo "$1" "$2" | awk -F'\t' '{ sub("index=", "", $1); sub("selected=", "", $2); sub("text=", "", $3); print $1, $2, $3 }'; }
reg_combo_texts() { e2e_driver combo "$1" "$2" | e2e_field text; }
reg_combo_selected() { e2e_driver combo "$1" "$2" | grep -P "\tselected=1\t" | e2e_field text; }
_reg_combo_selected_is() { [[ $(reg_combo_selected "$1" "$2") == "$3" ]]; }
# reg_choose DIALOG COMBO INDEX: the user opens the drop-down list with a click, goes to the
# first item and down to the one wanted with the arrow keys, and takes it with [Enter].
# The keys go in once the list has dropped down, so that the click is taken before them; the item
# wanted is read first, and a read that fails under load is made again, never taken for an
# item without text.
reg_choose() {
  local i
  e2e_wait_until 2000 _reg_read_item_text "$1" "$2" "$3" || { e2e_log "no item $3 in combo box $2"; return 1; }
  q_click_control "$1" "$2" || return 1
  e2e_driver find --exe="$Q_EXE" --class=ComboLBox --visible --wait=3000 >/dev/null || return 1
  e2e_driver key --vk=$VK_HOME >/dev/null
  for ((i = 0; i < $3; i++)); do e2e_driver key --vk=$VK_DOWN >/dev/null; done
  e2e_driver key --vk=$VK_RETURN >/dev/null
  e2e_wait_until 2000 _reg_combo_selected_is "$1" "$2" "$REG_ITEM_TEXT"
}
_reg_read_item_text() {
  REG_ITEM_TEXT=$(reg_combo_texts "$1" "$2" | sed -n "$(($3 + 1))p")
  [[ -n $REG_ITEM_TEXT ]]
}
# reg_index_of DIALOG COMBO TEXT: the index of the item with that text.
reg_index_of() { reg_combo_texts "$1" "$2" | grep -nxF -- "$3" | head -n 1 | cut -d: -f1 | awk '{ print $1 - 1 }'; }

reg_selection_dialog() { q_dialog "$REG_SELECT_TITLE" --visible --wait="${1:-5000}" | head -n 1; }
# The message box of the program that is open now, by its caption.
reg_message_box() { q_dialog "$Q_HINT_TITLE" --visible --wait="${1:-5000}" | head -n 1; }
reg_message_text() { e2e_driver controls "$1" | grep -P "^id=65535\t" | e2e_field title | head -n 1; }

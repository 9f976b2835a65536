# What the scenarios know about Ombrel Quadrelle: its texts in both languages, its windows,
# and the user's ways of reaching them (tray icon, tray menu, dialog buttons, keys).
# Sourced after harness.sh.

Q_EXE=Quadrelle.exe
# The version is set once, in the project's CMakeLists.txt.
Q_VERSION=$(sed -n 's/^project(OmbrelQuadrelle VERSION \([0-9.]*\).*/\1/p' "$E2E_ROOT/CMakeLists.txt")
Q_TIP="Ombrel Quadrelle Version $Q_VERSION"
Q_VERSION_LINE="Ombrel Quadrelle Version $Q_VERSION"

# The program's numbers as its sources define them: q_id NAME prints a resource id of
# src/resources/resource_ids.h (a control, a menu command, a dialog), q_message_id NAME a
# message or timer id of src/resources/message_ids.h. An unknown name is an error of the scenario.
declare -gA Q_RESOURCE_IDS=()
while read -r _q_directive _q_name _q_value _; do
  [[ $_q_directive == "#define" && $_q_value =~ ^[0-9]+$ ]] && Q_RESOURCE_IDS[$_q_name]=$_q_value
done <"$E2E_ROOT/src/resources/resource_ids.h"
unset _q_directive _q_name _q_value
q_id() {
  [[ -n ${Q_RESOURCE_IDS[$1]:-} ]] || { echo "resource_ids.h defines no $1" >&2; return 1; }
  echo "${Q_RESOURCE_IDS[$1]}"
}
q_message_id() {
  local expression
  expression=$(sed -n "s/^constexpr [a-z:_]* $1 = \([0-9a-fA-Fx +]*\);.*/\1/p" "$E2E_ROOT/src/resources/message_ids.h")
  [[ -n $expression ]] || { echo "message_ids.h defines no $1" >&2; return 1; }
  echo $((expression))
}
# The dialogs' own buttons, which resource_ids.h leaves to the system's numbers.
Q_IDOK=1
Q_IDCANCEL=2

# Tray menu commands.
Q_CMD_PATTERN_SETTINGS=$(q_id ID_TRAY_PATTERN_SETTINGS)
Q_CMD_SOFTWARE_REGISTRATION=$(q_id ID_TRAY_SOFTWARE_REGISTRATION)
Q_CMD_ABOUT=$(q_id ID_TRAY_ABOUT)
Q_CMD_EXIT=$(q_id ID_TRAY_EXIT)
Q_CMD_START_WITH_WINDOWS=$(q_id ID_TRAY_START_WITH_WINDOWS)
Q_CMD_PUT_BACK=$(q_id ID_TRAY_PUT_BACK)
Q_CMD_KEYBOARD_AND_GESTURES=$(q_id ID_TRAY_KEYBOARD_AND_GESTURES)

# Where "Start with Windows" is kept.
Q_RUN_KEY='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'
Q_RUN_VALUE="Ombrel Quadrelle"

# Controls.
Q_HINT_MESSAGE=$(q_id IDC_HINT_TEXT)
Q_HINT_DO_NOT_SHOW=$(q_id IDC_HIDE_HINT_CHECK)
Q_HINT_OK=$(q_id IDC_HINT_OK)
Q_SETTINGS_MONITOR_LABEL=$(q_id IDC_MONITOR_LABEL)
Q_SETTINGS_MONITOR_COMBO=$(q_id IDC_MONITOR_COMBO)
Q_SETTINGS_APPLY=$(q_id IDC_APPLY_BUTTON)
Q_SETTINGS_EDIT=$(q_id IDC_EDIT_BUTTON)
Q_SETTINGS_DELETE=$(q_id IDC_DELETE_BUTTON)
Q_SETTINGS_CLOSE=$(q_id IDC_CLOSE_BUTTON)
Q_ABOUT_OK=$Q_IDOK
# The pattern settings dialog's label, monitor combo and buttons, in this order.
Q_SETTINGS_CONTROLS="$Q_SETTINGS_MONITOR_LABEL $Q_SETTINGS_MONITOR_COMBO $Q_SETTINGS_APPLY $Q_SETTINGS_EDIT $Q_SETTINGS_DELETE $Q_SETTINGS_CLOSE"

# q_language english|japanese: the texts the program shows in that user-interface language.
q_language() {
  case $1 in
    english)
      Q_MAIN_TITLE="Pattern Settings"
      Q_ABOUT_TITLE="About Ombrel Quadrelle"
      Q_HINT_TITLE="Ombrel Quadrelle"
      Q_HINT_TEXT="Drag a window by its title bar with the [Shift] key held, and keep [Shift] held until you release the mouse button: the window fills the area under the cursor."
      Q_HINT_CHECK_TEXT="Do not show this message again."
      Q_MENU_PATTERN_SETTINGS="&Pattern Settings"
      Q_MENU_SOFTWARE_REGISTRATION="&Software Registration"
      Q_MENU_PUT_BACK="Put Every Window &Back"
      Q_MENU_KEYBOARD_AND_GESTURES="&Keyboard and Gestures..."
      Q_KEYBOARD_TITLE="Keyboard and Gestures"
      Q_HOTKEYS_REFUSED_TEXT="Another program uses these hotkeys, so they do nothing here (the others work): "
      Q_MENU_ABOUT="&About"
      Q_MENU_START_WITH_WINDOWS="Start with &Windows"
      Q_MENU_EXIT="&Exit"
      Q_SAVE_FAILED_TEXT="Failed to save a file. Retry the operation."
      _q_settings_texts=("Monitor" "Monitor1 — Display1, 1920×1080" "&Apply" "&Edit" "&Delete" "&Close")
      ;;
    japanese)
      Q_MAIN_TITLE="分割パターン設定"
      Q_ABOUT_TITLE="Ombrel Quadrelleについて"
      Q_HINT_TITLE="Ombrel Quadrelle"
      Q_HINT_TEXT="[Shift]キーを押しながらウィンドウのタイトルバーをドラッグし、マウスのボタンを離すまで[Shift]キーを押し続けてください。カーソルの下の領域にウィンドウが収まります。"
      Q_HINT_CHECK_TEXT="今後、このメッセージを表示しない"
      Q_MENU_PATTERN_SETTINGS="分割パターン設定(&P)"
      Q_MENU_SOFTWARE_REGISTRATION="ソフトウェアの登録(&R)"
      Q_MENU_PUT_BACK="すべてのウィンドウを元の領域へ(&B)"
      Q_MENU_KEYBOARD_AND_GESTURES="キーボードとジェスチャー(&K)..."
      Q_KEYBOARD_TITLE="キーボードとジェスチャー"
      Q_HOTKEYS_REFUSED_TEXT="次のホットキーは他のプログラムが使用しているため働きません(ほかのホットキーは使えます): "
      Q_MENU_ABOUT="バージョン情報(&A)"
      Q_MENU_START_WITH_WINDOWS="Windows と同時に起動(&W)"
      Q_MENU_EXIT="終了(&E)"
      Q_SAVE_FAILED_TEXT="ファイルの保存に失敗しました。もう一度操作をやりなおしてください。"
      _q_settings_texts=("モニター選択" "モニター1 — Display1、1920×1080" "適用(&A)" "編集(&E)" "削除(&D)" "閉じる(&C)")
      ;;
  esac
  # "ID=text" of each of Q_SETTINGS_CONTROLS, as q_control_texts prints them.
  local ids=($Q_SETTINGS_CONTROLS) i
  Q_SETTINGS_TEXTS=
  for i in "${!ids[@]}"; do Q_SETTINGS_TEXTS+="${Q_SETTINGS_TEXTS:+ }${ids[i]}=${_q_settings_texts[i]}"; done
}
q_language english

q_config_folder() { echo "$E2E_APPDATA/Ombrel/Quadrelle"; }
q_config_file() { echo "$E2E_APPDATA/Ombrel/Quadrelle/Config.ini"; }

# q_start: starts the program in the background; its Linux pid in Q_PID, its start time in
# Q_START_MS. The program's output goes to program.log.
q_start() {
  [[ -f $E2E_BIN/$Q_EXE ]] || { e2e_log "$Q_EXE is not built in $E2E_BIN"; return 1; }
  Q_START_MS=$(e2e_now_ms)
  e2e_wine_background "$E2E_OUT/program.log" "$E2E_BIN/$Q_EXE"
  Q_PID=$E2E_LAST_PID
}

q_wait_tray_icon() { e2e_driver tray-icons --tip="$Q_TIP" --wait="${1:-15000}" >/dev/null; }
q_wait_tray_icon_gone() { e2e_driver tray-icons --tip="$Q_TIP" --gone --wait="${1:-5000}" >/dev/null; }
# q_screenshot_tray_icon NAME HALF MARGIN: the screen HALF pixels each side of the centre of the
# program's tray icon, and MARGIN more.
q_screenshot_tray_icon() {
  local center x y
  center=$(e2e_driver tray-icons --tip="$Q_TIP" | e2e_field center | head -n 1)
  [[ -n $center ]] || return 1
  x=${center%,*}
  y=${center#*,}
  e2e_screenshot_around "$1" "$((x - $2)),$((y - $2)),$((x + $2)),$((y + $2))" "$3"
}

# The process count of the program inside the test's Wine.
q_process_count() { e2e_driver processes --exe="$Q_EXE" | grep -c '^pid='; }

# q_dialog TITLE [--visible|--hidden] [--wait=MS]: the handles of the program's dialogs of
# that title, one a line; fails when there is none.
q_dialog() {
  local title=$1; shift
  e2e_driver find --exe="$Q_EXE" --class='#32770' --title="$title" "$@"
}

q_dialog_gone() { e2e_driver find --exe="$Q_EXE" --class='#32770' --title="$1" --visible --gone --wait="${2:-5000}" >/dev/null; }

q_visible_windows() { e2e_driver windows --exe="$Q_EXE" --visible; }
q_no_visible_window() { [[ -z $(q_visible_windows) ]]; }

# q_test_window TITLE [qtestwin options...]: starts a test window; prints its handle once shown.
q_test_window() {
  local title=$1; shift
  e2e_wine_background "$E2E_OUT/testwin-$title.log" "$E2E_BIN/qtestwin.exe" --title="$title" "$@"
  e2e_driver find --title="$title" --visible --wait=10000 | head -n 1
}

# Rectangles of the program's visible overlays (its grid windows), one a line.
q_visible_overlays() { e2e_driver windows --exe="$Q_EXE" --title=GridWnd --visible | e2e_field rect; }
q_some_overlay_visible() { [[ -n $(q_visible_overlays) ]]; }
q_no_overlay_visible() { [[ -z $(q_visible_overlays) ]]; }
# q_shift_press_title WINDOW: [Shift] held and the left button held down on the window's title
# bar, as a [Shift]-drag starts, which shows an overlay; q_shift_release lets the button, then
# [Shift], go. [Shift] is held on the X server as well as sent as Windows input: Wine 10 takes
# the modifiers of an X click from the server, so a [Shift] only sent would be let go there.
q_shift_press_title() {
  local left top right bottom
  read -r left top right bottom < <(q_rect "$1") || return 1
  e2e_xdotool keydown shift
  e2e_driver key --vk=160 --down
  e2e_xdotool mousemove $((left + 200)) $((top + 10)) sleep 0.1 mousedown 1
}
q_shift_release() {
  e2e_xdotool mouseup 1
  e2e_driver key --vk=160 --up
  e2e_xdotool keyup shift
}
# q_pixel X Y: the screen's colour there as "R G B" (0..255).
q_pixel() {
  import -display "$E2E_DISPLAY" -window root -crop "1x1+$1+$2" +repage -depth 8 txt:- 2>/dev/null |
    sed -n '2s/^[^(]*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p'
}
# q_frame_green X Y: the pixel is the green of an area's frame (half transparent or not, over
# whatever lies below); q_not_frame_green X Y: a pixel could be read there and it is not.
_q_greenness() {
  local r g b
  read -r r g b <<<"$(q_pixel "$1" "$2")"
  [[ -n $g ]] && echo $((g - (r > b ? r : b)))
}
q_frame_green() { local d; d=$(_q_greenness "$1" "$2") && ((d >= 80)); }
q_not_frame_green() { local d; d=$(_q_greenness "$1" "$2") && ((d < 80)); }

# --- the tray menu --------------------------------------------------------------------------

# q_open_tray_menu: a right click on the program's tray icon; the open menu's items go to
# $E2E_OUT/menu.txt, one record an item (index, id, grayed, default, center, text).
q_open_tray_menu() {
  local center
  center=$(e2e_driver tray-icons --tip="$Q_TIP" --wait=5000 | e2e_field center | head -n 1)
  [[ -n $center ]] || { e2e_log "no tray icon to click"; return 1; }
  e2e_right_click "${center%,*}" "${center#*,}"
  e2e_driver menu --exe="$Q_EXE" --wait=5000 >"$E2E_OUT/menu.txt"
}

# The tray menu as q_menu_summary prints it while nothing is open and nothing grayed, in the
# current language: "Pattern Settings" the default item.
q_expected_tray_menu() {
  printf '%s\n' "$Q_CMD_PATTERN_SETTINGS grayed=0 default=1 $Q_MENU_PATTERN_SETTINGS" separator \
    "$Q_CMD_SOFTWARE_REGISTRATION grayed=0 default=0 $Q_MENU_SOFTWARE_REGISTRATION" separator \
    "$Q_CMD_PUT_BACK grayed=0 default=0 $Q_MENU_PUT_BACK" \
    "$Q_CMD_KEYBOARD_AND_GESTURES grayed=0 default=0 $Q_MENU_KEYBOARD_AND_GESTURES" separator \
    "$Q_CMD_ABOUT grayed=0 default=0 $Q_MENU_ABOUT" \
    "$Q_CMD_START_WITH_WINDOWS grayed=0 default=0 $Q_MENU_START_WITH_WINDOWS" separator \
    "$Q_CMD_EXIT grayed=0 default=0 $Q_MENU_EXIT"
}

# The open menu as "id grayed default text" lines (separators as "separator").
q_menu_summary() {
  awk -F'\t' '{
    delete field
    for (i = 1; i <= NF; i++) { eq = index($i, "="); field[substr($i, 1, eq - 1)] = substr($i, eq + 1) }
    if (field["separator"] == "1") print "separator"
    else print field["id"], "grayed=" field["grayed"], "default=" field["default"], field["text"]
  }' "$E2E_OUT/menu.txt"
}

# q_point_at_menu_item ID: the pointer rests on the item (the tray icon's tooltip goes away).
q_point_at_menu_item() {
  local center
  center=$(grep -P "\tid=$1\t" "$E2E_OUT/menu.txt" | e2e_field center)
  [[ -n $center ]] && e2e_xdotool mousemove "${center%,*}" "${center#*,}"
}

# The rectangle around all items of the open menu: left,top,right,bottom.
q_menu_rect() {
  e2e_field rect <"$E2E_OUT/menu.txt" |
    awk -F, 'NR == 1 { l = $1; t = $2 } { r = $3; b = $4 } END { print l "," t "," r "," b }'
}

# q_menu_grayed ID, q_menu_checked ID: print 1 or 0.
q_menu_grayed() { grep -P "\tid=$1\t" "$E2E_OUT/menu.txt" | e2e_field grayed; }
q_menu_checked() { grep -P "\tid=$1\t" "$E2E_OUT/menu.txt" | e2e_field checked; }

# q_choose_menu_item ID: clicks the item of the open menu, as a user would.
q_choose_menu_item() {
  local center
  center=$(grep -P "\tid=$1\t" "$E2E_OUT/menu.txt" | e2e_field center)
  [[ -n $center ]] || { e2e_log "the menu has no item $1"; return 1; }
  e2e_click "${center%,*}" "${center#*,}" || { e2e_log "the click on menu item $1 failed"; return 1; }
}

q_menu_closed() { e2e_driver find --exe="$Q_EXE" --class='#32768' --visible --gone --wait="${1:-3000}" >/dev/null; }

# q_dismiss_tray_menu: [Esc] closes the open menu without a command.
q_dismiss_tray_menu() { e2e_key Escape && q_menu_closed; }

# q_sync: a round trip through the program's message loop (its tray menu opened and closed),
# after which everything the program was asked before has been done; for checks that
# something did not happen.
q_sync() { q_open_tray_menu && q_dismiss_tray_menu; }

# q_tray_command ID: opens the tray menu and chooses the item.
q_tray_command() {
  q_open_tray_menu && q_choose_menu_item "$1" || return 1
  q_menu_closed || { e2e_log "the tray menu stayed open after a click on item $1"; return 1; }
}

# --- dialogs --------------------------------------------------------------------------------

# q_controls DIALOG: the dialog's controls, one record each, also kept in $E2E_OUT/controls.txt.
q_controls() { e2e_driver controls "$1" | tee "$E2E_OUT/controls.txt"; }

# q_control_text DIALOG ID
q_control_text() { e2e_driver controls "$1" | grep -P "^id=$2\t" | e2e_field title; }

# q_control_texts DIALOG ID...: "ID=text" for each control, blank separated, in the order asked.
q_control_texts() {
  local dialog=$1 id texts=() controls
  controls=$(e2e_driver controls "$dialog")
  for id in "${@:2}"; do
    texts+=("$id=$(grep -P "^id=$id\t" <<<"$controls" | e2e_field title | head -n 1)")
  done
  echo "${texts[*]}"
}

# q_click_control DIALOG ID: a left click in the middle of the control.
q_click_control() {
  local center
  center=$(e2e_driver controls "$1" | grep -P "^id=$2\t" | e2e_field center | head -n 1)
  [[ -n $center ]] || { e2e_log "the dialog $1 has no control $2"; return 1; }
  e2e_click "${center%,*}" "${center#*,}"
}

# q_activate WINDOW: a click on its title bar, as a user brings a window to the front before
# typing into it; waits until it is the foreground window.
q_activate() {
  local left top right bottom
  read -r left top right bottom < <(q_rect "$1") || return 1
  e2e_click $(( (left + right) / 2 )) $((top + 8))
  q_becomes_foreground "$1"
}
# q_rect WINDOW: the window's rectangle as "LEFT TOP RIGHT BOTTOM". Under heavy load a read can
# fail without an answer; such a read tells nothing, so it is tried again for about two seconds,
# and only a window whose rectangle can never be read fails, with the reason in the log.
q_rect() {
  local attempt rect status
  for attempt in 1 2 3 4 5 6 7 8; do
    rect=$(e2e_driver rect "$1")
    status=$?
    [[ $status == 0 && $rect =~ ^-?[0-9]+\ -?[0-9]+\ -?[0-9]+\ -?[0-9]+$ ]] && { echo "$rect"; return 0; }
    sleep 0.25
  done
  e2e_log "the rectangle of window $1 cannot be read (driver status $status, said: $(tail -n 1 "$E2E_OUT/driver.log" 2>/dev/null))"
  return 1
}
# q_rect_differs WINDOW "LEFT TOP RIGHT BOTTOM": the window's rectangle was read and is another
# one; a read that fails is no difference.
q_rect_differs() {
  local rect
  rect=$(q_rect "$1") || return 1
  [[ $rect != "$2" ]]
}
# q_rect_is WINDOW "LEFT TOP RIGHT BOTTOM": it was read and is that one.
q_rect_is() {
  local rect
  rect=$(q_rect "$1") || return 1
  [[ $rect == "$2" ]]
}
q_is_foreground() { [[ $(e2e_driver foreground | e2e_field hwnd) == "$1" ]]; }
# q_becomes_foreground WINDOW [MS]: waits until the window is the foreground window, 10 s unless
# told: on a loaded machine Wine can take seconds to activate a window and each look is a start
# of qdriver.
q_becomes_foreground() { e2e_wait_until "${2:-10000}" q_is_foreground "$1"; }

q_checked() { [[ $(e2e_driver check "$1" "$2") == 1 ]]; }

# q_open_pattern_settings: the tray command; prints the dialog's handle once it is visible.
q_open_pattern_settings() {
  local dialog
  q_tray_command "$Q_CMD_PATTERN_SETTINGS" >/dev/null || return 1
  dialog=$(q_dialog "$Q_MAIN_TITLE" --visible --wait=5000 | head -n 1)
  [[ -n $dialog ]] || { e2e_log "no visible \"$Q_MAIN_TITLE\" dialog after the tray command"; return 1; }
  echo "$dialog"
}

# q_tick_hint_box: opens the pattern settings, closes them with [Esc] so that the hint shows,
# ticks "Do not show this message again." and presses OK.
q_tick_hint_box() {
  local dialog hint
  dialog=$(q_open_pattern_settings)
  [[ -n $dialog ]] || return 1
  e2e_key Escape
  hint=$(q_dialog "$Q_HINT_TITLE" --visible --wait=5000 | head -n 1)
  [[ -n $hint ]] || return 1
  q_click_control "$hint" $Q_HINT_DO_NOT_SHOW && e2e_wait_until 2000 q_checked "$hint" $Q_HINT_DO_NOT_SHOW &&
    q_click_control "$hint" $Q_HINT_OK
}

# q_windows_path UNIX_PATH: the path as the program inside Wine sees it.
q_windows_path() { e2e_wine winepath -w "$1" 2>/dev/null | tr -d '\r'; }

# --- the installer --------------------------------------------------------------------------

# The installer beside the build's bin folder, and what it makes inside the prefix.
Q_INSTALLER=${QUADRELLE_INSTALLER:-$E2E_BIN/../Quadrelle-$Q_VERSION-setup.exe}
Q_UNINSTALL_KEY='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\OmbrelQuadrelle'
q_user_folder() { echo "$E2E_PREFIX/drive_c/users/$(id -un)"; }
q_install_folder() { echo "$(q_user_folder)/AppData/Local/Programs/Ombrel Quadrelle"; }
q_start_menu_shortcut() { echo "$E2E_APPDATA/Microsoft/Windows/Start Menu/Programs/Ombrel Quadrelle.lnk"; }

# q_open_installer: the installer started as a user starts it; its process id goes to
# Q_SETUP_PID and, once its window is visible, the window's handle to Q_SETUP (fails after 10 s).
q_open_installer() {
  e2e_wine_background "$E2E_OUT/setup.log" "$Q_INSTALLER"
  Q_SETUP_PID=$E2E_LAST_PID
  Q_SETUP=$(e2e_driver find --exe="$(basename "$Q_INSTALLER")" --class="#32770" --visible --wait=10000 | head -n 1)
  [[ -n $Q_SETUP ]]
}

# q_registry_value KEY NAME: the data of a string or number value; fails when there is none.
q_registry_value() {
  local line
  line=$(e2e_wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' |
    grep -P "^\s+\Q$2\E\s+REG_[A-Z_]+\s") || return 1
  sed -E 's/^\s+.+\s+REG_[A-Z_]+\s+//' <<<"$line"
}
# q_run_value: the command line of the program's Run value; fails when there is none.
q_run_value() { q_registry_value "$Q_RUN_KEY" "$Q_RUN_VALUE"; }
q_has_run_value() { q_run_value >/dev/null; }
q_no_run_value() { ! q_has_run_value; }
q_uninstall_entry_gone() { ! e2e_wine reg query "$Q_UNINSTALL_KEY" >/dev/null 2>&1; }

# q_run_installer INSTALLER ARGUMENTS...: runs it and waits; its exit status in E2E_EXIT_STATUS.
q_run_installer() {
  E2E_EXIT_STATUS=0
  e2e_wine "$@" >>"$E2E_OUT/installer.log" 2>&1 || E2E_EXIT_STATUS=$?
  ((E2E_EXIT_STATUS == 0))
}

# q_start_from_run_value: starts the program as the shell does at sign-in; the Windows pid in
# Q_WINDOWS_PID.
# The driver's output goes to a file: the program inherits it, and a pipe would stay open for
# as long as the program runs.
q_start_from_run_value() {
  e2e_driver start-run-value "$Q_RUN_VALUE" >"$E2E_OUT/start-run-value.txt" || return 1
  Q_WINDOWS_PID=$(e2e_field pid <"$E2E_OUT/start-run-value.txt")
  [[ -n $Q_WINDOWS_PID ]]
}

# q_write_user_settings: a Config.ini and a ConfigRemote.ini of the user's own, as a program
# that ran before leaves them.
q_write_user_settings() {
  mkdir -p "$(q_config_folder)"
  printf '[Option]\r\nIsHideMessage=1\r\n[Monitor1]\r\nSetPattern=7\r\n' >"$(q_config_folder)/Config.ini"
  printf '[Option]\r\nIsHideMessage=1\r\n' >"$(q_config_folder)/ConfigRemote.ini"
}
q_settings_checksum() { (cd "$(q_config_folder)" && sha256sum Config.ini ConfigRemote.ini 2>&1); }

# --- the end --------------------------------------------------------------------------------

# q_exit: the tray command "&Exit", then waits for the end of the process, which must end
# cleanly (exit status 0).
q_exit() {
  q_tray_command "$Q_CMD_EXIT" && e2e_wait_process_exit "$Q_PID" "${1:-10000}" || return 1
  ((E2E_EXIT_STATUS == 0)) || { e2e_log "the program ended with status $E2E_EXIT_STATUS"; return 1; }
}

# A web page registered through the dialogs alone, from a configuration file that has never had a
# browser section: the browsers' entry is in the software list all the same; picking it, ticking
# "Specify URL", typing the address and Add register the page (no whole-browser section is
# written on the way); the field keeps showing the URL taken. After the mode a Chrome stand-in
# showing a matching page is placed into the area. Sourced by registration_first_url_en.sh and
# registration_first_url_ja.sh after they chose the language (REG_LANG english|japanese).
source "$(dirname "$0")/../lib/harness.sh"
source "$E2E_LIB/quadrelle.sh"
source "$(dirname "$0")/snap_common.bash"
source "$(dirname "$0")/registration_common.bash"
source "$(dirname "$0")/browser_common.bash"
q_language "$REG_LANG"
case $REG_LANG in
  english) tag=en; REG_TITLE="Register Software"; TX_SELECT_TITLE="Select Software"
    TX_BROWSER_ENTRY="Browser pages (IEXPLORE)" ;;
  japanese) tag=ja; REG_TITLE="ソフトウェアの登録"; TX_SELECT_TITLE="ソフトウェアの選択"
    TX_BROWSER_ENTRY="Webページ (IEXPLORE)" ;;
esac
snap_begin "registration_first_url_$tag" dual

URL_AREA="1920 0 2560 1024"    # area 0 of two columns on monitor 2
snap_write_config "[Monitor1]" "SetPattern=7" "[Monitor2]" "SetPattern=1"
e2e_require "the program starts with one hidden grid window per monitor" snap_start_program 2

# open_selection: registration mode on area 0 of monitor 2 and its selection dialog, in $dialog
# and $select.
open_selection() {
  e2e_require "registration mode starts with the cursor on monitor 2" reg_start_mode 2200 500
  dialog=$(reg_dialog)
  e2e_require "the registration dialog is shown" test -n "$dialog"
  e2e_require "Change opens the selection dialog" q_click_control "$dialog" $REG_CHANGE
  select=$(q_dialog "$TX_SELECT_TITLE" --visible --wait=5000 | head -n 1)
  e2e_require "the selection dialog is shown" test -n "$select"
}
open_selection
index=$(reg_index_of "$select" $SEL_APPLICATIONS "$TX_BROWSER_ENTRY")
e2e_require "the software list offers \"$TX_BROWSER_ENTRY\" without any browser in the file" test -n "$index"
e2e_require "the browsers' entry is picked" reg_choose "$select" $SEL_APPLICATIONS "$index"
e2e_check "\"Specify URL\" can be ticked at once" reg_enabled "$select" $SEL_SPECIFY_URL
e2e_require "\"Specify URL\" is ticked" q_click_control "$select" $SEL_SPECIFY_URL
e2e_check "the URL field opens for typing" e2e_wait_until 2000 reg_enabled "$select" $SEL_URL_FIELD
e2e_require "the URL is typed into the field" q_click_control "$select" $SEL_URL_FIELD
e2e_xdotool type --delay 20 "example.com/docs"
e2e_require "Add" q_click_control "$select" $SEL_ADD
e2e_check "the browser is registered here" \
  e2e_wait_until 2000 _reg_combo_selected_is "$select" $SEL_APPLICATIONS "* $TX_BROWSER_ENTRY"
e2e_equal "the URL field's list holds the URL" "example.com/docs" "$(reg_combo_texts "$select" $SEL_URL_FIELD)"
e2e_equal "and the field goes on showing it" "example.com/docs" "$(q_control_text "$select" $SEL_URL_FIELD)"
e2e_check "\"Specify URL\" stays ticked" q_checked "$select" $SEL_SPECIFY_URL
e2e_equal "none of the dialog's texts is cut off" "" "$(e2e_driver clipped-texts "$select")"
e2e_screenshot_around "selection-dialog-url-added-$tag" \
  "$(e2e_driver windows --exe="$Q_EXE" --title="$TX_SELECT_TITLE" --visible | e2e_field rect | head -n 1)"

e2e_require "Close" q_click_control "$select" $SEL_CLOSE
e2e_check "the selection dialog goes" q_dialog_gone "$TX_SELECT_TITLE"
e2e_equal "the page is a URL record of this area" "2 1 0 example.com/docs 1" \
  "$(reg_ini IEXPLORE0 RegistMonitor) $(reg_ini IEXPLORE0 RegistPattern) $(reg_ini IEXPLORE0 RegistArea) $(reg_ini IEXPLORE0 RegistURL) $(reg_ini IEXPLORE0 SpecifyURL)"
e2e_equal "and the only browser section" "" "$(reg_ini IEXPLORE1 RegistMonitor)"
e2e_require "Close ends the mode" q_click_control "$dialog" $REG_CLOSE
e2e_check "the registration dialog is hidden" q_dialog_gone "$REG_TITLE"

browser_navigate "$E2E_TMP/docs-page" "https://example.com/docs/start"
docs=$(browser_start chrome.exe Docs "$E2E_TMP/docs-page" --kind=chrome --x=100 --y=100 --width=600 --height=400)
e2e_require "a Chrome stand-in shows a page of the registered URL" test -n "$docs"
e2e_check "it is placed into the area of the URL" snap_rect_becomes "$docs" "$URL_AREA" "$BROWSER_FOLLOW_MS"

if [[ $tag == en ]]; then
  # A Close whose write-back fails says so with message 114, modal to the selection dialog.
  open_selection
  index=$(reg_index_of "$select" $SEL_APPLICATIONS "* $TX_BROWSER_ENTRY")
  e2e_require "it lists the browsers' entry as registered here" test -n "$index"
  e2e_require "it is picked" reg_choose "$select" $SEL_APPLICATIONS "$index"
  e2e_require "Unregister" q_click_control "$select" $SEL_UNREGISTER
  mv "$(q_config_file)" "$E2E_TMP/Config.ini.kept"
  mkdir "$(q_config_file)"
  e2e_require "Close while Config.ini cannot be replaced" q_click_control "$select" $SEL_CLOSE
  box=$(reg_message_box)
  e2e_require "message 114 is shown" test -n "$box"
  e2e_equal "it says the file could not be saved" "$Q_SAVE_FAILED_TEXT" "$(reg_message_text "$box")"
  e2e_equal "it is owned by the selection dialog" "$(e2e_driver window "$select" | e2e_field hwnd)" \
    "$(e2e_driver window "$box" | e2e_field owner)"
  e2e_equal "which takes no clicks meanwhile" 0 "$(e2e_driver window "$select" | e2e_field enabled)"
  e2e_screenshot_around save-failed-over-selection "$(e2e_driver window "$select" | e2e_field rect)"
  e2e_require "OK" q_click_control "$box" 1
  e2e_check "the selection dialog ends" q_dialog_gone "$TX_SELECT_TITLE"
  rmdir "$(q_config_file)"
  mv "$E2E_TMP/Config.ini.kept" "$(q_config_file)"
  e2e_equal "the file keeps the page" "example.com/docs" "$(reg_ini IEXPLORE0 RegistURL)"
fi
e2e_end

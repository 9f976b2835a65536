#!/usr/bin/env bash
# Remakes the README's screenshots in docs/ from the scenarios that take them: the tray menu,
# the About box, the hint message, the pattern settings dialog, the divider editor and the
# registration dialogs, in English and in Japanese, the program's icon at 16, 32 and 256 pixels as
# the executable holds it, the installer's components and finish pages, the overlay during a drag,
# the Keyboard and Gestures page, the first start's balloon and the selection dialog with a page
# just registered by its URL, in both languages.
#   e2e/update-docs.sh [--bin FOLDER]
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
out=${E2E_OUT_ROOT:-$here/out}

"$here/run-all.sh" "$@" tray_menu about_box pattern_settings_close japanese_texts program_icon \
  registration_texts_en registration_texts_ja installer_pages pattern_apply pattern_editor_ja pattern_monitor_numbers \
  snap_overlay_screenshot keyboard_settings_en keyboard_settings_ja first_start_en first_start_ja \
  registration_first_url_en registration_first_url_ja installer_japanese installer_japanese_finish || exit 1

copy() {
  if [[ -f $out/$1 ]]; then
    cp "$out/$1" "$root/docs/$2" && echo "docs/$2"
  else
    echo "update-docs: $out/$1 is missing" >&2
    return 1
  fi
}
status=0
copy tray_menu/tray-menu.png tray-menu-en.png || status=1
copy about_box/about-box.png about-box-en.png || status=1
copy pattern_settings_close/hint-message.png hint-message-en.png || status=1
copy japanese_texts/tray-menu-ja.png tray-menu-ja.png || status=1
copy japanese_texts/about-box-ja.png about-box-ja.png || status=1
copy japanese_texts/hint-message-ja.png hint-message-ja.png || status=1
copy installer_pages/installer-components.png installer-components.png || status=1
copy pattern_apply/pattern-list-en.png pattern-list-en.png || status=1
copy pattern_editor_ja/pattern-list-ja.png pattern-list-ja.png || status=1
copy pattern_apply/editor-hint-bar-en.png editor-hint-bar-en.png || status=1
copy pattern_editor_ja/editor-hint-bar-ja.png editor-hint-bar-ja.png || status=1
copy pattern_monitor_numbers/monitor-numbers-on-open.png monitor-numbers.png || status=1
copy keyboard_settings_en/keyboard-settings.png keyboard-settings-en.png || status=1
copy keyboard_settings_ja/keyboard-settings.png keyboard-settings-ja.png || status=1
# The editor covers the whole monitor: half its size is enough to read.
for language in en ja; do
  scenario=pattern_apply
  [[ $language == ja ]] && scenario=pattern_editor_ja
  convert "$out/$scenario/editor-$language.png" -resize 50% "$root/docs/editor-$language.png" &&
    echo "docs/editor-$language.png" || status=1
done
for size in 16 32 256; do
  copy program_icon/program-$size.png app-icon-$size.png || status=1
done
for language in en ja; do
  for picture in registration-mode selection-dialog url-entry; do
    copy "registration_texts_$language/$picture-$language.png" "$picture-$language.png" || status=1
  done
done
copy snap_overlay_screenshot/overlay-drag.png overlay-drag.png || status=1
for language in en ja; do
  copy "first_start_$language/first-start-balloon-$language.png" "first-start-balloon-$language.png" || status=1
  copy "registration_first_url_$language/selection-dialog-url-added-$language.png" \
    "selection-dialog-url-added-$language.png" || status=1
done
copy installer_japanese/installer-components-ja.png installer-components-ja.png || status=1
copy installer_japanese_finish/installer-finish-ja.png installer-finish-ja.png || status=1
copy installer_pages/installer-finish-en.png installer-finish-en.png || status=1
exit $status

#!/usr/bin/env bash
# The configuration file keeps its identity. A read-only "Config.ini" is a failed write: ticking
# the hint's box says so with message 114 and leaves the file and its read-only mark as they
# were. A "Config.ini" that is a link is written through to the file it points at, and stays a
# link. Temporary files that ended writes left beside it are gone after the start, and nothing
# else of the folder is touched, nor anything but those beside a link's target.
source "$(dirname "$0")/../lib/harness.sh"
source "$E2E_LIB/quadrelle.sh"
e2e_begin config_file_identity desktop

folder=$(q_config_folder)
config=$(q_config_file)
mkdir -p "$folder"

save_failure_box() {
  local box
  for box in $(q_dialog "$Q_HINT_TITLE" --visible); do
    e2e_driver controls "$box" | grep -qP "\ttitle=\Q$Q_SAVE_FAILED_TEXT\E\t" && { echo "$box"; return 0; }
  done
  return 1
}

# --- a read-only file, with leftovers of ended writes beside it ---
printf '[Monitor1]\r\nSetPattern=2\r\n' >"$config"
chmod a-w "$config"
cp -p "$config" "$E2E_OUT/Config-before.ini"
printf '[Monitor1]\r\nSetPat' >"$config.48213.tmp"
printf '' >"$folder/ConfigRemote.ini.7.tmp"
printf 'mine' >"$folder/Config.ini.bak.tmp"
printf 'mine' >"$folder/Notes.txt"

e2e_require "the program starts" q_start
e2e_require "its tray icon appears" q_wait_tray_icon
e2e_check "the leftover of Config.ini is gone" test ! -e "$config.48213.tmp"
e2e_check "the leftover of ConfigRemote.ini is gone" test ! -e "$folder/ConfigRemote.ini.7.tmp"
e2e_check "a file of another name stays" test -e "$folder/Config.ini.bak.tmp"
e2e_check "the user's own file stays" test -e "$folder/Notes.txt"

e2e_require "the hint's box is ticked and OK pressed" q_tick_hint_box
e2e_wait_until 5000 save_failure_box >/dev/null
box=$(save_failure_box)
e2e_check "the message \"$Q_SAVE_FAILED_TEXT\" is shown" test -n "$box"
[[ -n $box ]] && q_click_control "$box" 1
e2e_check "the read-only Config.ini is byte for byte as it was" cmp -s "$config" "$E2E_OUT/Config-before.ini"
e2e_equal "and still read-only" "444" "$(stat -c %a "$config")"
e2e_equal "nothing new in the folder" "Config.ini Config.ini.bak.tmp Notes.txt" "$(ls "$folder" | tr '\n' ' ' | sed 's/ $//')"
e2e_check "\"&Exit\" ends the program" q_exit

# --- a link to a file elsewhere ---
chmod u+w "$config"
rm -f "$config"
mkdir -p "$E2E_APPDATA/Elsewhere"
target="$E2E_APPDATA/Elsewhere/Shared.ini"
printf '[Monitor1]\r\nSetPattern=0\r\n' >"$target"
ln -s ../../Elsewhere/Shared.ini "$config"
# Beside the link's target: a temporary file of an ended write of it, which goes, and a name that
# the platform's own replacement of older versions gave its backups, which other programs' give
# theirs too: outside the program's folder it is not the program's to remove.
printf '[Monitor1]\r\nSetPat' >"$target.4711.tmp"
printf 'kept\r\n' >"$E2E_APPDATA/Elsewhere/rf1A2B.tmp"
touch -d '2020-01-01' "$E2E_APPDATA/Elsewhere/rf1A2B.tmp"

e2e_require "the program starts again" q_start
e2e_require "its tray icon appears again" q_wait_tray_icon
e2e_require "the hint's box is ticked and OK pressed" q_tick_hint_box
written() { [[ $(e2e_ini_get "$target" Option IsHideMessage) == 1 ]]; }
e2e_check "the setting reaches the file the link points at" e2e_wait_until 5000 written
e2e_check "Config.ini is still a link" test -L "$config"
e2e_check "the ended write beside the link's target is gone" test ! -e "$target.4711.tmp"
e2e_check "the backup name in the link's folder stays" test -f "$E2E_APPDATA/Elsewhere/rf1A2B.tmp"
e2e_equal "to the same file" "../../Elsewhere/Shared.ini" "$(readlink "$config")"
no_save_failure_box() { ! save_failure_box; }
e2e_check "no message says the save failed" no_save_failure_box
e2e_check "\"&Exit\" ends the program" q_exit

e2e_end

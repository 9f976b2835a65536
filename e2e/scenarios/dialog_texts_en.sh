#!/usr/bin/env bash
# The program's own dialogs, whole, in English.
DT_LANG=english
source "$(dirname "$0")/dialog_texts.bash"

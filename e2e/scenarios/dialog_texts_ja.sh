#!/usr/bin/env bash
# The program's own dialogs, whole, in Japanese.
export E2E_LANG=ja_JP.UTF-8
DT_LANG=japanese
source "$(dirname "$0")/dialog_texts.bash"

#!/usr/bin/env bash
# The "Keyboard and Gestures" page in Japanese (see keyboard_settings.bash).
export E2E_LANG=ja_JP.UTF-8
source "$(dirname "$0")/../lib/harness.sh"
source "$E2E_LIB/quadrelle.sh"
q_language japanese
source "$(dirname "$0")/keyboard_settings.bash"
keyboard_settings_run keyboard_settings_ja "ＭＳ Ｐゴシック"

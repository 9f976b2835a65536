#!/usr/bin/env bash
# The "Keyboard and Gestures" page in English (see keyboard_settings.bash).
source "$(dirname "$0")/../lib/harness.sh"
source "$E2E_LIB/quadrelle.sh"
source "$(dirname "$0")/keyboard_settings.bash"
keyboard_settings_run keyboard_settings_en "Arial"

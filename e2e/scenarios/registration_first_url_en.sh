#!/usr/bin/env bash
# A web page registered through the dialogs alone, in English.
REG_LANG=english
source "$(dirname "$0")/registration_first_url.bash"

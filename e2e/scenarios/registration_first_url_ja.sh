#!/usr/bin/env bash
# A web page registered through the dialogs alone, in Japanese.
export E2E_LANG=ja_JP.UTF-8
REG_LANG=japanese
source "$(dirname "$0")/registration_first_url.bash"

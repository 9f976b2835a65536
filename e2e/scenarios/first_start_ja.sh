#!/usr/bin/env bash
# A first start with no settings anywhere, in Japanese.
export E2E_LANG=ja_JP.UTF-8
FS_LANG=japanese
source "$(dirname "$0")/first_start.bash"

#!/usr/bin/env bash
# A first start with no settings anywhere, in English.
FS_LANG=english
source "$(dirname "$0")/first_start.bash"

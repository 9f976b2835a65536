#!/usr/bin/env bash
# The one test command: installs what is missing, builds natively and for Windows, runs the
# native tests, then the end-to-end tests of the real program under Wine.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

"$root/scripts/setup-debian.sh"
"$root/scripts/build.sh" all
ctest --test-dir "$root/build/native" --output-on-failure -j "$(nproc)"
if [[ -x $root/e2e/run-all.sh ]]; then
  "$root/e2e/run-all.sh"
fi

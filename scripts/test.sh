#!/usr/bin/env bash
# The one test command: installs what is missing, builds natively and for Windows, runs the
# native tests, then the end-to-end tests of the real program under Wine. It prints a short
# account: one line per step, the failures in full, and one line per end-to-end scenario; the
# whole build output goes to build/build.log.
#   scripts/test.sh            the whole suite, on this machine's Wine (Debian 12: Wine 8)
#   scripts/test.sh --wine10   builds, then runs the end-to-end scenarios under Wine 10 in a
#                              Debian 13 root made once per machine, as a report
#                              (scripts/wine10-suite.sh; results in e2e/out-wine10/)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
step() { printf '== %s\n' "$*"; }
wine10=false
case ${1:-} in
  --wine10) wine10=true ;;
  "") ;;
  *) sed -n '2,9p' "$0" >&2; exit 2 ;;
esac

step "Packages"
"$root/scripts/setup-debian.sh"

step "Build: native core with tests and benchmarks, Windows program (log: build/build.log)"
mkdir -p "$root/build"
began=$(date +%s)
if ! "$root/scripts/build.sh" all >"$root/build/build.log" 2>&1; then
  grep -E -B2 -A8 'error|FAILED' "$root/build/build.log" | head -n 60
  echo "build failed; the whole output is in build/build.log" >&2
  exit 1
fi
echo "built in $(($(date +%s) - began)) s"

if $wine10; then
  step "End-to-end scenarios under Wine 10 (a report)"
  exec "$root/scripts/wine10-suite.sh"
fi

step "Native tests"
# Passing tests print nothing; a failing one prints its name and its output, then the summary.
ctest --test-dir "$root/build/native" --output-on-failure -j "$(nproc)" |
  grep -Ev '^ *Start +[0-9]+: |^ *[0-9]+/[0-9]+ Test +#[0-9]+: .* +Passed +[0-9.]+ sec$|^Test project |^Internal ctest changing into directory|^$'

if [[ -x $root/e2e/run-all.sh ]]; then
  step "End-to-end scenarios under Wine"
  "$root/e2e/run-all.sh"
fi

#!/usr/bin/env bash
# The GoogleTest program of the window layer (quadrelle_ui_tests.exe, built by the cross build
# beside the resource check) against Wine's real window system: dialog result routing, the
# message loop's filter order, modeless and modal dialogs, window lifetime and destruction
# inside a nested loop; the browser address worker's threads (bound, stuck reads, ending); and the
# file system's one-rename replacement and its recovery of interrupted writes at start.
# Its report lands in window_layer_tests.txt.
source "$(dirname "$0")/../lib/harness.sh"
source "$E2E_LIB/quadrelle.sh"
e2e_begin window_layer_tests desktop

tests_exe=$E2E_BIN/../tests/win32/quadrelle_ui_tests.exe
report=$E2E_OUT/window_layer_tests.txt
e2e_require "the window-layer test program is built" test -f "$tests_exe"
run_tests() { e2e_wine "$tests_exe" --gtest_brief=1 >"$report" 2>&1; }
e2e_check "every window-layer test passes" run_tests
e2e_check "the tests ran" grep -q 'PASSED' "$report"
grep -E 'FAILED|Failure' "$report" | head -20 >&2
e2e_end

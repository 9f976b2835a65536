#!/usr/bin/env bash
# Builds the native core with its tests and benchmarks (build/native) and the Windows program
# with the MinGW-w64 cross compiler (build/windows). Usage: scripts/build.sh [native|windows|all]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
what=${1:-all}
jobs=$(nproc)

if [[ $what == native || $what == all ]]; then
  cmake -S "$root" -B "$root/build/native" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$root/build/native" -j "$jobs"
fi
if [[ $what == windows || $what == all ]]; then
  cmake -S "$root" -B "$root/build/windows" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" >/dev/null
  cmake --build "$root/build/windows" -j "$jobs"
fi

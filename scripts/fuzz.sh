#!/usr/bin/env bash
# Builds every libFuzzer target with clang in build/fuzz and runs each for a while.
# Usage: scripts/fuzz.sh [seconds per target, default 60]
# Corpora grow in build/fuzz/corpus/<target>; a crash leaves its input in build/fuzz/artifacts/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
build=$root/build/fuzz

# The core is instrumented too, so that coverage inside it guides the fuzzers.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined" \
  -DQUADRELLE_BUILD_FUZZERS=ON -DQUADRELLE_BUILD_TESTS=OFF -DQUADRELLE_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)"

# Every executable the fuzz folder produced is a fuzzer.
mapfile -t fuzzers < <(find "$build/fuzz" -maxdepth 1 -type f -executable | sort)
if [[ ${#fuzzers[@]} -eq 0 ]]; then
  echo "no fuzz targets found in $build/fuzz" >&2
  exit 1
fi

failed=()
for fuzzer in "${fuzzers[@]}"; do
  name=$(basename "$fuzzer")
  corpus=$build/corpus/$name
  mkdir -p "$corpus" "$build/artifacts"
  options=(-max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$build/artifacts/$name-")
  if [[ -f $root/fuzz/$name.dict ]]; then options+=(-dict="$root/fuzz/$name.dict"); fi
  echo "== $name for ${seconds}s"
  if ! "$fuzzer" "${options[@]}" "$corpus"; then
    failed+=("$name")
  fi
done

if [[ ${#failed[@]} -gt 0 ]]; then
  echo "fuzz targets that found a fault: ${failed[*]}" >&2
  exit 1
fi
echo "all ${#fuzzers[@]} fuzz targets ran ${seconds}s each without a fault"

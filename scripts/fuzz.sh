#!/usr/bin/env bash
# Builds the fuzzers (fuzz/, clang + libFuzzer) and runs each over its seed corpus.
#   scripts/fuzz.sh                    20000 inputs per target (what CTest runs)
#   scripts/fuzz.sh --time 3600        an hour per target, for a long hunt
#   scripts/fuzz.sh --runs N --build-dir DIR
# New interesting inputs are kept in DIR/corpus-<target>; a crash is saved in DIR/crashes and
# stops the run with a non-zero status (turn it into a unit test, then fix it).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=20000
seconds=0
build="$root/build/fuzz"
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs="$2"; shift 2 ;;
    --time) seconds="$2"; shift 2 ;;
    --build-dir) build="$2"; shift 2 ;;
    *) echo "usage: $0 [--runs N | --time SECONDS] [--build-dir DIR]" >&2; exit 2 ;;
  esac
done

"$root/scripts/deps.sh"  # clang and its libFuzzer runtime are among the packages
cmake -S "$root/fuzz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
cmake --build "$build" -j 4

limit=(-runs="$runs")
[ "$seconds" -gt 0 ] && limit=(-max_total_time="$seconds")
mkdir -p "$build/crashes"
for target in prefs script command_line; do
  work="$build/corpus-$target"
  mkdir -p "$work"
  echo "== fuzz_$target" >&2
  "$build/fuzz_$target" "${limit[@]}" -max_len=8192 -print_final_stats=1 \
    -artifact_prefix="$build/crashes/$target-" "$work" "$root/fuzz/corpus/$target"
done

#!/bin/bash
# Builds the fuzz targets with clang and runs each for a bounded time.
#   fuzz/run.sh [seconds-per-target]     (default 60)
# Fails on any crash, sanitizer report, leak, timeout or out-of-memory.
# New inputs found go to a scratch directory; the seed corpora under
# fuzz/corpus/<target>/ stay as committed. Crash inputs are kept in
# $KORVENA_FUZZ_BUILD/artifacts/ (default build-fuzz/ at the top).
set -euo pipefail

seconds="${1:-60}"
here="$(cd "$(dirname "$0")" && pwd)"
build="${KORVENA_FUZZ_BUILD:-$here/../build-fuzz}"

CC=clang CXX=clang++ cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j2

mkdir -p "$build/artifacts"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:symbolize=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"

# target  max input length
targets=(
  "catalogue 65536"
  "parse_input 4096"
  "format_fixed 16"
  "table 8192"
  "project 65536"
)
# The inputs a run finds are scratch: removed however the script ends.
scratch=
trap 'rm -rf "$scratch"' EXIT
for entry in "${targets[@]}"; do
  read -r name maxlen <<<"$entry"
  rm -rf "$scratch"
  scratch="$(mktemp -d)"
  echo "== fuzz_$name for ${seconds}s"
  if ! "$build/fuzz_$name" "$scratch" "$here/corpus/$name" \
      -max_total_time="$seconds" -max_len="$maxlen" -rss_limit_mb=2048 -timeout=20 \
      -print_final_stats=1 -artifact_prefix="$build/artifacts/$name-" 2>"$build/fuzz_$name.log"; then
    tail -n 60 "$build/fuzz_$name.log"
    echo "fuzz_$name FAILED (log: $build/fuzz_$name.log)" >&2
    exit 1
  fi
  grep -E "^stat::number_of_executed_units|^stat::peak_rss_mb|^#[0-9]+.*DONE" "$build/fuzz_$name.log" || true
done
echo "fuzz: all targets ran ${seconds}s each without a finding"

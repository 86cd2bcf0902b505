#!/bin/sh
# Builds korvena-bench in Release and runs the performance measurements
# offscreen; its last line is the summary. Arguments go to the benchmark
# (e.g. --benchmark_filter=Descent). Without arguments korvena-cli batch is
# first run side by side with its Python peer (bench/peer/, when Debian's
# python3-fluids is installed). Not part of the test command.
set -eu
cd "$(dirname "$0")/.."
# The packages are installed once; setup.sh is needed only when some are missing.
dpkg -s libbenchmark-dev qt6-base-dev xvfb libx11-dev >/dev/null 2>&1 || ./scripts/setup.sh
build=${KORVENA_BENCH_BUILD:-build-bench}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j2 --target korvena-bench
[ "$#" -gt 0 ] || ./bench/peer/side_by_side.sh "$build"
QT_QPA_PLATFORM=offscreen exec "$build/bin/korvena-bench" "$@"

#!/bin/sh
# Installs what Korvena needs, builds it and starts it on the sample catalogue.
set -eu
cd "$(dirname "$0")/.."
./scripts/setup.sh
# A Release build of its own, apart from the test build in build/, so that
# neither rebuilds the other.
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DKORVENA_BENCH=OFF >/dev/null
cmake --build build-release -j2 --target korvena
# The catalogue is read from the working directory.
cd data && exec ../build-release/bin/korvena

#!/bin/sh
# Installs what Korvena needs, builds it and starts it on the sample catalogue.
set -eu
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j2 --target korvena
# The catalogue is read from the working directory.
cd data && exec ../build/bin/korvena

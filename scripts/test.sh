#!/bin/sh
# Installs what Korvena needs, builds it and runs every test, with a print
# server of its own (cupsd and a cups-pdf queue) for the end-to-end prints.
set -eu
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVENA_WERROR=ON >/dev/null
cmake --build build -j2
./scripts/run-tests.sh build

#!/bin/sh
# Installs what Korvena needs, builds it and runs every test, with a print
# server of its own (cupsd and a cups-pdf queue) for the end-to-end prints.
set -eu
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVENA_WERROR=ON >/dev/null
cmake --build build -j2

# The print server lives as long as the tests; it is stopped however they end.
cups_dir=$(mktemp -d /tmp/korvena-cups.XXXXXX)
cups_queue=korvena-pdf-$$
trap './scripts/cups.sh stop "$cups_dir" "$cups_queue"' EXIT
trap 'exit 130' INT TERM
if cups_env=$(./scripts/cups.sh start "$cups_dir" "$cups_queue"); then
    eval "$cups_env"
    export CUPS_SERVER KORVENA_CUPS_QUEUE KORVENA_CUPS_PDF_DIR KORVENA_CUPS_LOG_DIR
elif [ -n "${CI:-}" ]; then
    echo "test.sh: the print server did not start; CI needs it" >&2
    exit 1
else
    echo "test.sh: the print server did not start; the print tests will be skipped" >&2
fi

ctest --test-dir build --output-on-failure -j2

#!/bin/sh
# Runs every test of a build tree with ctest, beside a private print server
# (cupsd and a cups-pdf queue, scripts/cups.sh) for the end-to-end prints.
# Fails when a test fails, and when any test did not run: a skipped test
# counts as a failure here, so that every run checks everything.
#   run-tests.sh BUILD_DIR [CTEST_ARGS...]      needs root (the print server)
set -eu
cd "$(dirname "$0")/.."
[ $# -ge 1 ] || { echo "usage: $0 BUILD_DIR [CTEST_ARGS...]" >&2; exit 2; }
build=$1
shift

# The print server lives as long as the tests; it is stopped however they end.
work=$(mktemp -d /tmp/korvena-tests.XXXXXX)
# cups.sh needs the folders above its own open to user lp.
chmod 0755 "$work"
cups_queue=korvena-pdf-$$
trap './scripts/cups.sh stop "$work/cups" "$cups_queue"; rm -rf "$work"' EXIT
trap 'exit 130' INT TERM
cups_env=$(./scripts/cups.sh start "$work/cups" "$cups_queue") || {
    echo "run-tests.sh: the print server did not start; the print tests need it" >&2
    exit 1
}
eval "$cups_env"
export CUPS_SERVER KORVENA_CUPS_QUEUE KORVENA_CUPS_PDF_DIR KORVENA_CUPS_LOG_DIR

status=0
ctest --test-dir "$build" --output-on-failure -j2 "$@" 2>&1 | tee "$work/ctest.log" || status=1
# tee hides ctest's own status; its summary line tells.
grep -q '^100% tests passed' "$work/ctest.log" || status=1
# ctest marks a test that skipped itself "***Skipped" and a disabled one
# "***Not Run", and lists both under "did not run"; GoogleTest's own mark
# shows in a failed test's output.
not_run='\*\*\*Skipped|\*\*\*Not Run|did not run|\[  SKIPPED \]'
if grep -Eq "$not_run" "$work/ctest.log"; then
    echo "run-tests.sh: some tests did not run:" >&2
    grep -E "$not_run" "$work/ctest.log" >&2
    status=1
fi
exit $status

#!/bin/sh
# korvena-cli batch beside the fluids peer on the same 100 000 rows (the batch
# benchmark's table): medians of three alternating runs of each, CPU time
# (user + system) and peak resident set, both from /usr/bin/time -v.
# Usage: side_by_side.sh BUILD_DIR. Skipped (with a note) when Debian's
# python3-fluids is not installed for /usr/bin/python3.
set -eu
# /usr/bin/time's labels are read below in their untranslated form, and
# korvena-cli writes decimal points.
export LC_ALL=C.UTF-8
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
if ! /usr/bin/python3 -c 'import fluids' 2>/dev/null; then
    echo "peer: python3-fluids is not installed for /usr/bin/python3; the side-by-side run is skipped"
    exit 0
fi
if [ ! -x /usr/bin/time ]; then
    echo "peer: /usr/bin/time (package time) is missing; the side-by-side run is skipped"
    exit 0
fi
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
QT_QPA_PLATFORM=offscreen "$build/bin/korvena-bench" --write-batch-table "$dir"
cd "$dir"

# measure NAME COMMAND...: appends "cpu_seconds peak_mib" of one run to NAME.
measure() {
    name=$1
    shift
    /usr/bin/time -v -o time.txt "$@" >/dev/null 2>&1 || true  # refused rows: exit status 1
    awk -F': ' '/User time/ {u = $2} /System time/ {s = $2} /Maximum resident/ {m = $2}
        END {printf "%.3f %.1f\n", u + s, m / 1024}' time.txt >>"$name"
}
for _ in 1 2 3; do
    measure korvena "$build/bin/korvena-cli" batch table.csv -o korvena.csv
    measure peer /usr/bin/python3 "$here/fluids_batch.py" pipe_wod.dat table.csv peer.csv
done
median() { cut -d' ' -f"$2" "$1" | sort -n | sed -n 2p; }
k=$(median korvena 1)
p=$(median peer 1)
echo
echo "side by side, medians of 3 alternating runs (CPU time = user + system):"
echo "| 100 000 rows | CPU time | peak memory |"
echo "|---|---|---|"
echo "| korvena-cli batch | $k s | $(median korvena 2) MiB |"
echo "| Python + fluids (Clamond) | $p s | $(median peer 2) MiB |"
awk -v k="$k" -v p="$p" 'BEGIN {printf "peer_ratio=%.2f (fluids CPU time / korvena-cli CPU time)\n", p / k}'

#!/bin/sh
# Makes the README's pictures from the built program:
#   docs/main-window.png  the main window after a calculation, under Xvfb
#   docs/menus.png        the same window with its Plik menu dropped down
#   docs/manual.png       the manual, opened with F1
#   docs/series-overview.png  the series overview opened with Ctrl+R, at a
#                         building branch's flow
#   docs/nomogram.png     the nomogram of a series as korvena-cli chart draws it
#   docs/table-print.png  a results table of three sections printed through a
#                         private print server (cups-pdf), rendered with pdftoppm
#   docs/project-window.png   the installation project window on the sample
#                         building, on a laptop's screen (1366x768)
#   docs/project-report.png   the first page of the sample's report (PDF)
#   docs/project-schematic.png  the report's page with the schematic
# Usage: scripts/screenshots.sh [BUILD_DIR]   (default: build). Needs root for
# the print server; run scripts/setup.sh first on a fresh machine.
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)
build=$(cd "${1:-build}" && pwd)
cmake --build "$build" -j2 --target korvena korvena-cli korvena_e2e_tests

tmp=$(mktemp -d /tmp/korvena-shots.XXXXXX)
# The print server below keeps its spool in here; its filters run as user lp.
chmod 0755 "$tmp"
xvfb_pid=
app_pid=
queue=korvena-shots-$$
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    "$root/scripts/cups.sh" stop "$tmp/cups" "$queue" || true
    rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Polls "$@" every 0.1 s for up to 30 s.
poll() {
    i=0
    until "$@"; do
        i=$((i + 1))
        [ $i -lt 300 ] || return 1
        sleep 0.1
    done
}

# --- The main window ---------------------------------------------------------
Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp 3>"$tmp/display" 2>/dev/null &
xvfb_pid=$!
poll grep -q . "$tmp/display" || { echo "screenshots.sh: Xvfb did not start" >&2; exit 1; }
DISPLAY=:$(cat "$tmp/display")
export DISPLAY

mkdir "$tmp/run"
cp data/pipe_wod.dat "$tmp/run/"
(cd "$tmp/run" && QT_QPA_PLATFORM=xcb exec "$build/bin/korvena") &
app_pid=$!
find_window() { wid=$(xdotool search --onlyvisible --name 'Korvena  V2.07' 2>/dev/null | head -n 1) && [ -n "$wid" ]; }
poll find_window || { echo "screenshots.sh: the main window did not appear" >&2; exit 1; }

# Client area coordinates of the controls: the flow and loss edits and
# Obliczenia. The client area is the window's lowest 488 rows, below the menu bar.
eval "$(xdotool getwindowgeometry --shell "$wid")"
bar=$((HEIGHT - 488))
click() { xdotool mousemove --window "$wid" "$1" $(($2 + bar)) click 1; }
click 223 215 && xdotool type --delay 20 '3'
click 223 245 && xdotool type --delay 20 '5'
click 407 464
sleep 1
import -window "$wid" "$root/docs/main-window.png"
echo "wrote docs/main-window.png"

# The same window with its Plik menu dropped down, and the manual (F1).
xdotool mousemove --window "$wid" 16 $((bar / 2)) click 1
sleep 1
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$root/docs/menus.png"
echo "wrote docs/menus.png"
xdotool key Escape
sleep 0.5
xdotool key F1
find_manual() { mid=$(xdotool search --onlyvisible --name 'Instrukcja programu Korvena' 2>/dev/null | head -n 1) && [ -n "$mid" ]; }
poll find_manual || { echo "screenshots.sh: F1 did not open the manual" >&2; exit 1; }
sleep 1
import -window "$mid" "$root/docs/manual.png"
echo "wrote docs/manual.png"
xdotool key Escape
sleep 0.5
xdotool windowactivate --sync "$wid" 2>/dev/null || xdotool windowfocus "$wid"

# --- The series overview and the nomogram ------------------------------------
xdotool key ctrl+r
find_overview() { oid=$(xdotool search --onlyvisible --name 'Przegl.+ serii' 2>/dev/null | head -n 1) && [ -n "$oid" ]; }
poll find_overview || { echo "screenshots.sh: the overview did not appear" >&2; exit 1; }
# A branch of a building: 0.8 l/s over 120 m, at most 5 m. The fields are
# reached by their labels' Alt keys (L, Q).
sleep 1
xdotool mousemove --window "$oid" 4 4 click 1
xdotool key alt+l ctrl+a
xdotool type --delay 20 '120'
xdotool key alt+q ctrl+a
xdotool type --delay 20 '0.8'
sleep 1
import -window "$oid" "$root/docs/series-overview.png"
echo "wrote docs/series-overview.png"
"$build/bin/korvena-cli" chart --catalogue data/pipe_wod.dat --series 'PE 100 SDR 11 PN 16' \
    --length 120 --flow 3 --max-loss 5 -o "$root/docs/nomogram.png"
echo "wrote docs/nomogram.png"

# --- The installation project ------------------------------------------------
# On a laptop's screen, as a designer opens the sample from a file manager.
kill "$app_pid" 2>/dev/null || true
app_pid=
kill "$xvfb_pid" 2>/dev/null || true
xvfb_pid=
wait 2>/dev/null || true
Xvfb -displayfd 3 -screen 0 1366x768x24 -dpi 96 -nolisten tcp 3>"$tmp/display2" 2>/dev/null &
xvfb_pid=$!
poll grep -q . "$tmp/display2" || { echo "screenshots.sh: Xvfb did not start" >&2; exit 1; }
DISPLAY=:$(cat "$tmp/display2")
(cd "$tmp/run" && XDG_CONFIG_HOME="$tmp/config" XDG_STATE_HOME="$tmp/state" QT_QPA_PLATFORM=xcb \
    exec "$build/bin/korvena" "$root/data/sample-project.kvproj") &
app_pid=$!
find_project() { pid=$(xdotool search --onlyvisible --name 'Projekt instalacji' 2>/dev/null | head -n 1) && [ -n "$pid" ]; }
poll find_project || { echo "screenshots.sh: the project window did not appear" >&2; exit 1; }
sleep 2
import -window "$pid" "$root/docs/project-window.png"
echo "wrote docs/project-window.png"
"$build/bin/korvena-cli" project data/sample-project.kvproj --pdf "$tmp/report.pdf" >/dev/null
pdftoppm -png -r 70 -f 1 -singlefile "$tmp/report.pdf" "$tmp/report-first"
cp "$tmp/report-first.png" "$root/docs/project-report.png"
pages=$(pdfinfo "$tmp/report.pdf" | awk '/^Pages:/ { print $2 }')
pdftoppm -png -r 70 -f "$pages" -singlefile "$tmp/report.pdf" "$tmp/report-last"
cp "$tmp/report-last.png" "$root/docs/project-schematic.png"
echo "wrote docs/project-report.png docs/project-schematic.png"

# --- A printed results table -------------------------------------------------
eval "$("$root/scripts/cups.sh" start "$tmp/cups" "$queue")"
export CUPS_SERVER KORVENA_CUPS_QUEUE KORVENA_CUPS_PDF_DIR KORVENA_CUPS_LOG_DIR
QT_QPA_PLATFORM=offscreen KORVENA_KEEP_PRINTS=1 "$build/bin/korvena_e2e_tests" \
    --gtest_filter='PrintOnServer.ResultsTable*' >"$tmp/print.log" 2>&1 ||
    { cat "$tmp/print.log" >&2; exit 1; }
pdf=$(ls "$KORVENA_CUPS_PDF_DIR"/*.pdf | head -n 1)
pdftoppm -png -r 90 -singlefile "$pdf" "$tmp/table"
# The server prints a landscape job turned on a portrait sheet, as a printer
# does; the picture shows it the way one reads it.
set -- $(identify -format '%w %h' "$tmp/table.png")
if [ "$1" -lt "$2" ]; then
    convert "$tmp/table.png" -rotate 90 "$root/docs/table-print.png"
else
    cp "$tmp/table.png" "$root/docs/table-print.png"
fi
echo "wrote docs/table-print.png"

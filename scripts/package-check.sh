#!/bin/sh
# Builds the Debian package with scripts/package.sh and checks it as a user
# would meet it: lintian (no errors), the menu entry and the AppStream
# metadata validated, the files it must hold; then installs it with apt-get,
# runs the installed korvena-cli on the installed sample catalogue, checks
# the manual pages (English and Polish) and the completion, starts the
# window the way the menu entry does (in a home without a catalogue) under a
# private Xvfb, and removes the package again.
#   scripts/package-check.sh [BUILD_DIR]     (default: build-package)
# Needs root (apt-get); the machine is left without the package.
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)
# The program's texts are compared below as UTF-8 with a decimal point,
# whatever the caller's locale (there is none under env -i or in a fresh
# container); C.UTF-8 is always there on Debian.
export LC_ALL=C.UTF-8
./scripts/setup.sh

deb=$(./scripts/package.sh "$@" | tail -n 1)
deb=$(realpath "$deb")
version=$(dpkg-deb -f "$deb" Version)
echo "package-check: $deb"

tmp=$(mktemp -d /tmp/korvena-package.XXXXXX)
xvfb_pid=
app_pid=
installed=
cleanup() {
    if [ -n "$app_pid" ]; then kill "$app_pid" 2>/dev/null || true; fi
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    if [ -n "$installed" ]; then
        apt-get remove -y -qq -o DPkg::Lock::Timeout=120 korvena >/dev/null || true
    fi
    rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

fail() {
    echo "package-check: $*" >&2
    exit 1
}

# wait_until SECONDS COMMAND...: true once COMMAND succeeds, tried every
# 0.1 s; false when it has not within SECONDS.
wait_until() {
    tries=$(($1 * 10))
    shift
    while ! "$@"; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.1
    done
}

# --- The package file ------------------------------------------------------
echo "--- lintian"
lintian --fail-on error "$deb" || fail "lintian reports errors"

dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's#^\./#/#' >"$tmp/contents"
for path in /usr/bin/korvena /usr/bin/korvena-cli /usr/share/korvena/pipe_wod.dat \
    /usr/share/applications/korvena.desktop /usr/share/metainfo/org.korvena.korvena.metainfo.xml \
    /usr/share/mime/packages/korvena.xml \
    /usr/share/icons/hicolor/16x16/apps/korvena.png /usr/share/icons/hicolor/256x256/apps/korvena.png \
    /usr/share/man/man1/korvena.1.gz /usr/share/man/man1/korvena-cli.1.gz \
    /usr/share/man/pl/man1/korvena.1.gz /usr/share/man/pl/man1/korvena-cli.1.gz \
    /usr/share/bash-completion/completions/korvena-cli \
    /usr/share/doc/korvena/copyright /usr/share/doc/korvena/changelog.gz; do
    grep -qx "$path" "$tmp/contents" || fail "the package lacks $path"
done

echo "--- desktop-file-validate, appstreamcli validate --no-net"
mkdir "$tmp/files"
dpkg-deb -x "$deb" "$tmp/files"
desktop-file-validate "$tmp/files/usr/share/applications/korvena.desktop" || fail "the menu entry is not valid"
appstreamcli validate --no-net "$tmp/files/usr/share/metainfo/"*.metainfo.xml || fail "the AppStream metadata is not valid"

# --- Installed -------------------------------------------------------------
echo "--- apt-get install"
installed=1
apt-get install -y -qq --reinstall -o DPkg::Lock::Timeout=120 "$deb" >"$tmp/apt.log" 2>&1 ||
    { cat "$tmp/apt.log" >&2; fail "apt-get could not install the package"; }
[ "$(dpkg-query -W -f='${Version}' korvena)" = "$version" ] || fail "korvena $version is not the installed version"
cmp -s "$root/data/pipe_wod.dat" /usr/share/korvena/pipe_wod.dat || fail "the installed catalogue differs from data/pipe_wod.dat"
# The shared MIME database took in the project file's type (its trigger ran).
grep -q '^[0-9]*:application/x-korvena-project:\*\.kvproj' /usr/share/mime/globs2 ||
    fail "the MIME database does not know *.kvproj"

echo "--- korvena-cli"
[ "$(command -v korvena-cli)" = /usr/bin/korvena-cli ] || fail "korvena-cli is not /usr/bin/korvena-cli"
[ "$(korvena-cli --version)" = "korvena-cli $version" ] || fail "korvena-cli --version does not say $version"
# A search with the installed catalogue named, in the C locale's decimal point.
status=0
(cd "$tmp" && korvena-cli size --series "PE 100 SDR 17 PN 10" --length 120 --flow 3 \
    --max-loss 5 --catalogue /usr/share/korvena/pipe_wod.dat) >"$tmp/size.out" 2>"$tmp/size.err" || status=$?
cat "$tmp/size.out"
[ $status -eq 0 ] || { cat "$tmp/size.err" >&2; fail "korvena-cli size ended with $status"; }
for line in 'Średnice rury Dz/Dw : 63 / 55 [mm/mm]' \
    'Nr katalogowy Strelvik : STR-PE17-063' 'Strata jednostkowa : 30.11 [‰]' 'Strata całkowita : 3.61 [m sł.w.]'; do
    grep -qxF "$line" "$tmp/size.out" || fail "korvena-cli size did not write: $line"
done
# In a fresh home without a catalogue of its own, with no option: the
# installed catalogue is found in the system's data folders.
mkdir "$tmp/home"
status=0
(cd "$tmp/home" && env -u XDG_DATA_HOME -u XDG_DATA_DIRS HOME="$tmp/home" korvena-cli catalogue) \
    >"$tmp/catalogue.out" 2>&1 || status=$?
[ $status -eq 0 ] || { cat "$tmp/catalogue.out" >&2; fail "korvena-cli catalogue ended with $status"; }
grep -qxF 'Zbiór: /usr/share/korvena/pipe_wod.dat' "$tmp/catalogue.out" ||
    fail "korvena-cli catalogue did not find /usr/share/korvena/pipe_wod.dat"
grep -qxF 'Serie rur: 5, rur w tabeli: 98' "$tmp/catalogue.out" || fail "korvena-cli catalogue did not read the sample"

echo "--- manual pages, completion"
[ "$(man -w korvena)" = /usr/share/man/man1/korvena.1.gz ] || fail "man does not find korvena(1)"
[ "$(man -w korvena-cli)" = /usr/share/man/man1/korvena-cli.1.gz ] || fail "man does not find korvena-cli(1)"
# no_warnings FILE NAME: the manual page FILE formats without a warning.
no_warnings() {
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$1" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$2 has formatting warnings: $warnings"
}
for page in korvena korvena-cli; do
    no_warnings "/usr/share/man/man1/$page.1.gz" "$page(1)"
done
# The Polish translations, which man shows in a Polish locale.
for page in korvena korvena-cli; do
    [ "$(man -L pl -w "$page")" = "/usr/share/man/pl/man1/$page.1.gz" ] || fail "man -L pl does not find $page(1) in Polish"
    no_warnings "/usr/share/man/pl/man1/$page.1.gz" "$page(1) in Polish"
done
bash packaging/test-completion.sh /usr/share/bash-completion/completions/korvena-cli /usr/bin \
    /usr/share/korvena/pipe_wod.dat || fail "the installed completion does not complete"

echo "--- the window, started as the menu entry starts it"
desktop=/usr/share/applications/korvena.desktop
exec_line=$(sed -n 's/^Exec=//p' "$desktop" | head -n 1 | sed 's/ *%[a-zA-Z]//g')
[ -n "$exec_line" ] || fail "the menu entry has no Exec line"
# Without a Path line a desktop starts the program in the user's home.
! grep -q '^Path=' "$desktop" || fail "the menu entry sets a working directory"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/display" 2>/dev/null &
xvfb_pid=$!
wait_until 10 grep -q . "$tmp/display" || fail "Xvfb did not start within 10 s"
DISPLAY=:$(cat "$tmp/display")
export DISPLAY
# shellcheck disable=SC2086 # the Exec line is split into words as a desktop does
(cd "$tmp/home" && HOME="$tmp/home" QT_QPA_PLATFORM=xcb exec env -u XDG_DATA_HOME -u XDG_DATA_DIRS $exec_line) \
    >"$tmp/window.log" 2>&1 &
app_pid=$!
# The main window's title names the program and its version; a message box
# (no catalogue, say) has another and ends the program.
title="Korvena +V$(printf '%s' "$version" | sed 's/\./\\./g')"
found_window() { xdotool search --onlyvisible --name "$title" >/dev/null 2>&1; }
wait_until 30 found_window || { cat "$tmp/window.log" >&2; fail "no window titled '$title' within 30 s"; }
kill -0 "$app_pid" 2>/dev/null || fail "the window program ended by itself"
echo "window: $(xdotool getwindowname "$(xdotool search --onlyvisible --name "$title" | head -n 1)")"
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=

echo "--- apt-get remove"
apt-get remove -y -qq -o DPkg::Lock::Timeout=120 korvena >/dev/null || fail "apt-get could not remove the package"
installed=
if [ -e /usr/bin/korvena ] || [ -e /usr/share/korvena ]; then
    fail "files are left after removing the package"
fi
echo "package-check: $(basename "$deb") passed"

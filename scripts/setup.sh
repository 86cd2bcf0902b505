#!/bin/sh
# Installs every Debian package Korvena needs to build, run and test, and
# the Polish locale its tests of the regional decimal comma use.
# Idempotent; run as root on Debian 12. The package lists are fetched only
# when a package is missing.
set -eu
export DEBIAN_FRONTEND=noninteractive
packages="
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools libqt6printsupport6 qt6-qpa-plugins libgl-dev
    qt6-charts-dev libqt6opengl6-dev qt6-svg-dev
    qt6-translations-l10n
    fonts-liberation fontconfig locales
    libgtest-dev googletest libgmock-dev libbenchmark-dev
    xvfb x11-utils xdotool imagemagick libx11-dev libxtst-dev librsvg2-bin
    dbus-daemon at-spi2-core
    cups cups-client cups-bsd printer-driver-cups-pdf poppler-utils
    clang libclang-rt-14-dev clang-format clang-tidy
    libc6-dev-armhf-cross libstdc++-12-dev-armhf-cross
    dpkg-dev file lintian appstream desktop-file-utils shared-mime-info man-db
"
# shellcheck disable=SC2086 # one word a package
status=$(dpkg-query -W -f='${Package} ${db:Status-Status}\n' $packages 2>/dev/null || true)
missing=
for p in $packages; do
    printf '%s\n' "$status" | grep -qx "$p installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
    apt-get update -qq
    # shellcheck disable=SC2086 # one word a package
    apt-get install -y -qq --no-install-recommends $missing >/dev/null
fi

# Listed in /etc/locale.gen, so that a later locale-gen keeps it.
if ! locale -a 2>/dev/null | grep -qx 'pl_PL\.utf8'; then
    sed -i 's/^# *\(pl_PL\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -qx 'pl_PL\.UTF-8 UTF-8' /etc/locale.gen || echo 'pl_PL.UTF-8 UTF-8' >>/etc/locale.gen
    locale-gen >/dev/null
fi

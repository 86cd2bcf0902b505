#!/bin/sh
# Installs every Debian package Korvena needs to build, run and test.
# Idempotent; run as root on Debian 12.
set -eu
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends \
    build-essential cmake ninja-build pkg-config \
    qt6-base-dev qt6-base-dev-tools libqt6printsupport6 qt6-qpa-plugins libgl-dev \
    qt6-translations-l10n \
    fonts-liberation fontconfig \
    libgtest-dev googletest libgmock-dev libbenchmark-dev \
    xvfb x11-utils xdotool imagemagick libx11-dev libxtst-dev \
    cups cups-client cups-bsd printer-driver-cups-pdf poppler-utils \
    clang libclang-rt-14-dev \
    >/dev/null

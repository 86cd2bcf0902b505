#!/bin/sh
# Builds the Debian package: a Release build of korvena and korvena-cli with
# Debian's hardening flags, in its own folder, made into
# korvena_<version>_amd64.deb there by cpack (cmake/Package.cmake says what
# goes in). Prints the package's path as its last line.
#   scripts/package.sh [BUILD_DIR]      (default: build-package)
# Needs the packages of scripts/setup.sh (dpkg-dev for dpkg-shlibdeps).
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)
build=${1:-build-package}

launcher=
if command -v ccache >/dev/null 2>&1; then
    launcher=-DCMAKE_CXX_COMPILER_LAUNCHER=ccache
    # Lets another checkout of the project share the cached objects.
    export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$root}"
fi
# Fortified functions, stack protector, read-only relocations bound at
# start, as Debian builds its packages (less -g: cpack strips the binaries
# anyway). Read when the folder is first configured.
export DEB_BUILD_MAINT_OPTIONS=hardening=+bindnow
CXXFLAGS="$(DEB_CXXFLAGS_MAINT_STRIP=-g dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
LDFLAGS=$(dpkg-buildflags --get LDFLAGS)
export CXXFLAGS LDFLAGS

# shellcheck disable=SC2086 # $launcher is one word or none
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DBUILD_TESTING=OFF -DKORVENA_BENCH=OFF $launcher >/dev/null
cmake --build "$build" -j2
rm -f "$build"/korvena_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
set -- "$build"/korvena_*_amd64.deb
[ -f "$1" ] || { echo "package.sh: cpack wrote no package" >&2; exit 1; }
echo "$1"

#!/bin/sh
# The code's style and static checks, as CI runs them:
#   - every C++ file is formatted as .clang-format says;
#   - clang-tidy's chosen checks (.clang-tidy) pass over src/;
#   - no layer of src/ includes a higher one (check-layers.sh);
#   - the core compiles for armhf (cmake/CheckCoreArmhf.cmake), where long
#     double is no wider than double and sizes have 32 bits.
#   check-style.sh [BUILD_DIR]   BUILD_DIR holds compile_commands.json
#                                (default: build, the test build)
# Run scripts/setup.sh first on a fresh machine.
set -eu
cd "$(dirname "$0")/.."
build=${1:-build}

# The C++ files of the source tree, listed without git (a source tarball has
# no .git, and setup.sh does not install git); build folders (build*) and
# hidden folders are left out.
files=$(find . -type d \( -name 'build*' -o -name '.?*' \) -prune -o \
    -type f \( -name '*.cpp' -o -name '*.h' \) -print | sort)
[ -n "$files" ] || { echo "check-style.sh: no C++ files found" >&2; exit 1; }
# shellcheck disable=SC2086 # one word a file
clang-format --dry-run --Werror $files
./scripts/check-layers.sh

[ -f "$build/compile_commands.json" ] || {
    echo "check-style.sh: $build/compile_commands.json is missing; configure the build first" >&2
    exit 1
}
# Only our sources (the pattern leaves out Qt's generated files in the
# build tree). The checks' findings are errors (.clang-tidy).
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! run-clang-tidy -quiet -p "$build" "$(pwd)/src/" >"$log" 2>&1; then
    grep -E 'error:|warning:' -A3 "$log" >&2 || tail -n 40 "$log" >&2
    echo "check-style.sh: clang-tidy found problems (above)" >&2
    exit 1
fi
cmake -DBINARY_DIR="$build" -P cmake/CheckCoreArmhf.cmake
echo "check-style.sh: formatting, layers, clang-tidy and the armhf compile clean"

#!/bin/bash
# Checks the bash completion of korvena-cli: sources the script, calls its
# function as bash would for a command line and compares COMPREPLY.
#   test-completion.sh COMPLETION_SCRIPT KORVENA_CLI_DIR CATALOGUE
# KORVENA_CLI_DIR holds the korvena-cli the series names are read with;
# CATALOGUE is a pipe catalogue with the sample's series.
set -u
[ $# -eq 3 ] || { echo "usage: $0 COMPLETION_SCRIPT KORVENA_CLI_DIR CATALOGUE" >&2; exit 2; }
script=$(realpath "$1")
PATH=$(realpath "$2"):$PATH
catalogue=$(realpath "$3")
# shellcheck source=korvena-cli.bash
. "$script"

# A folder of files to complete: tables, a catalogue, a PDF and a subfolder.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/files" "$work/files/older"
touch "$work/files/sections.csv" "$work/files/summer.csv" "$work/files/notes.txt" "$work/files/table.pdf" \
    "$work/files/house.kvproj"
cp "$catalogue" "$work/files/pipe_wod.dat"
cd "$work/files" || exit 1

passed=0
failed=0
# expect WANT WORD... : WANT is the sorted replies joined by "|"; the words
# are the command line as bash splits it ("=" is a word of its own), the last
# one being completed. Inside quotes bash hands over the word without its
# opening quote, and after "=" an empty word.
expect() {
    local want=$1 cur got
    shift
    COMP_WORDS=("$@")
    COMP_CWORD=$(($# - 1))
    cur=${COMP_WORDS[COMP_CWORD]}
    cur=${cur#[\"\']}
    [ "$cur" = "=" ] && cur=
    COMPREPLY=()
    _korvena_cli korvena-cli "$cur" "${COMP_WORDS[COMP_CWORD - 1]}"
    got=$(printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | paste -sd'|')
    if [ "$got" = "$want" ]; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        printf 'FAIL: %s\n  want: %s\n  got:  %s\n' "$*" "$want" "$got"
    fi
}

# Commands, and --help/--version in their place.
expect '--help|--version|batch|catalogue|chart|project|series|size' korvena-cli ''
expect 'project' korvena-cli p
expect 'series|size' korvena-cli s
expect 'catalogue|chart' korvena-cli c
expect '--help|--version' korvena-cli --
# Each command's own options; one already given is not offered again.
expect '--catalogue|--diameter|--flow|--help|--length|--max-loss|--name|--series' korvena-cli size ''
expect '--flow' korvena-cli size --series X --length 1 --f
expect '--catalogue|--diameter|--flow|--help|--max-loss|--name' korvena-cli size --series X --length = 1 --
expect '--catalogue|--help|--pdf' korvena-cli batch sections.csv -o out.csv --
expect '--catalogue|--help|--pdf' korvena-cli batch sections.csv --output = out.csv --
expect '--check|--help' korvena-cli catalogue -
expect '--help' korvena-cli catalogue --check -
expect '--catalogue|--format|--help|--output|--pdf|-o' korvena-cli project house.kvproj -
expect '--catalogue|--help|--pdf' korvena-cli project house.kvproj --format json -o out.json --
expect '--catalogue|--flow|--format|--help|--length|--max-loss|--output|--series|--temperature|--velocity|-o' \
    korvena-cli series ''
expect '--catalogue|--help|--max-loss|--temperature|--velocity' korvena-cli chart --series X --flow 2 --length 10 -o n.svg ''
expect 'csv|json|text' korvena-cli series --format ''
# A value is the next word whatever it looks like: --flow is the name here.
expect '--catalogue|--diameter|--help|--length|--max-loss|--series' korvena-cli size --name --flow --flow 2 ''
# Option values.
expect 'dowolna' korvena-cli size --diameter d
expect '' korvena-cli size --length ''
expect 'table.pdf' korvena-cli batch sections.csv --pdf t
expect 'older|table.pdf' korvena-cli batch sections.csv --pdf ''
expect 'pipe_wod.dat' korvena-cli size --catalogue = p
expect 'sections.csv|summer.csv' korvena-cli batch -o = s
# A nomogram's file: the pictures and the PDF (and folders), no tables.
expect 'older|table.pdf' korvena-cli chart -o ''
expect 'table.pdf' korvena-cli chart --output = t
expect 'csv|json|text' korvena-cli project house.kvproj --format ''
expect 'json' korvena-cli project --format = j
# File names: batch's one input table (and folders), catalogue's one file.
expect 'older|sections.csv|summer.csv' korvena-cli batch ''
expect '' korvena-cli batch sections.csv ''
expect 'house.kvproj|older' korvena-cli project ''
expect '' korvena-cli project house.kvproj ''
expect 'notes.txt' korvena-cli catalogue n
expect 'summer.csv' korvena-cli catalogue -- su
expect '' korvena-cli catalogue pipe_wod.dat ''
# Series names from the catalogue here, or from the one on the line; typed
# in quotes or with escaped blanks.
expect 'PE 100 SDR 11 PN 16|PE 100 SDR 17 PN 10' korvena-cli size --series '"PE 100 SDR 1'
expect 'PVC-U PN 10 ciśnieniowe klejone|PVC-U SPN 10  (uszcz. trójw.)|PVC-U SPN 16  (uszcz. trójw.)' \
    korvena-cli size --series PVC
expect 'PE 100 SDR 17 PN 10' korvena-cli size --series 'PE\ 100\ SDR\ 17'
expect 'PE 100 SDR 11 PN 16' korvena-cli size --catalogue "$work/files/pipe_wod.dat" --flow 3 --series 'PE 100 SDR 11'
cd "$work" || exit 1
# No catalogue here and none in the data folders: no series.
export XDG_DATA_HOME="$work/data" XDG_DATA_DIRS="$work/none"
expect '' korvena-cli size --series P
# The user's own catalogue in the data folder, as the window finds it.
mkdir -p "$work/data/korvena"
cp "$catalogue" "$work/data/korvena/pipe_wod.dat"
expect 'PE 100 SDR 11 PN 16|PE 100 SDR 17 PN 10' korvena-cli size --series 'PE 100 SDR 1'
expect 'PE 100 SDR 17 PN 10' korvena-cli size --catalogue = files/pipe_wod.dat --series 'PE 100 SDR 17'

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]

# Bash completion of korvena-cli: the commands, each command's options (an
# option given once is not offered again), file names where a command or an
# option takes a file, and for --series the series of the catalogue in use
# (the --catalogue already on the line, else the one korvena-cli finds: here
# or in the data folders).
# Plain bash; installed as share/bash-completion/completions/korvena-cli.

# The series names of catalogue file $1 (none: the one korvena-cli finds),
# one a line, as --series takes them: the report's series lines run from its
# third line to the first empty one, each "  ENTRY  –  ..." where ENTRY is
# "TYPE - NAME".
_korvena_cli_series() {
    local -a file=()
    if [ -n "$1" ]; then
        [ -f "$1" ] || return 0
        file=(-- "$1")
    fi
    LC_ALL=C.UTF-8 korvena-cli catalogue "${file[@]}" 2>/dev/null |
        awk 'NR > 2 && $0 == "" { exit }
             NR > 2 { sub(/^  /, ""); sub(/  \342\200\223  .*$/, ""); sub(/^[^-]*- /, ""); print }'
}

# Adds the file names that start with $1 to COMPREPLY: all of them, or with
# $2 only those ending in .$2 (and the folders, to walk into).
_korvena_cli_files() {
    compopt -o filenames 2>/dev/null
    if [ -n "${2-}" ]; then
        _korvena_cli_add compgen -d -- "$1"
        _korvena_cli_add compgen -f -X "!*.$2" -- "$1"
    else
        _korvena_cli_add compgen -f -- "$1"
    fi
}

# Adds the lines "$@" writes to COMPREPLY.
_korvena_cli_add() {
    mapfile -t -O "${#COMPREPLY[@]}" COMPREPLY < <("$@")
}

_korvena_cli() {
    # $2 is the word as readline completes it: after "--option=" it is what
    # follows the "=", and inside quotes it has no opening quote.
    local cur=${2-} cword=$COMP_CWORD
    local -a words=("${COMP_WORDS[@]}")
    local command='' value_of='' joined='' dashdash='' positional=0 used=' ' catalogue='' w i
    COMPREPLY=()

    # Outside quotes the word comes with its backslashes ("PE\ 100"); an
    # escaped character stands for itself.
    w=$cur
    cur=
    while [ "${w#*\\}" != "$w" ]; do
        cur=$cur${w%%\\*}
        w=${w#*\\}
        cur=$cur${w:0:1}
        w=${w:1}
    done
    cur=$cur$w

    # Reads the words before the one completed as the program will.
    for ((i = 1; i < cword; i++)); do
        w=${words[i]}
        if [ -n "$value_of" ]; then
            # "--option=value" reaches us as three words.
            if [ "$w" = "=" ] && [ -z "$joined" ]; then
                joined=1
                continue
            fi
            [ "$value_of" = --catalogue ] && catalogue=$w
            value_of='' joined=''
            continue
        fi
        if [ -z "$command" ]; then
            command=$w
        elif [ -z "$dashdash" ] && [ "$w" = -- ]; then
            dashdash=1
        elif [ -z "$dashdash" ] && [ "$w" = --check ]; then
            # The one option without a value.
            used="$used$w "
        elif [ -z "$dashdash" ] && [ "$w" != - ] && [ "${w#-}" != "$w" ]; then
            # Every other option takes a value.
            [ "$w" = -o ] && w=--output
            value_of=$w
            used="$used$w "
        else
            positional=$((positional + 1))
        fi
    done

    if [ -z "$command" ]; then
        _korvena_cli_add compgen -W 'size batch catalogue series chart project --help --version' -- "$cur"
        return 0
    fi

    if [ -n "$value_of" ]; then
        case $value_of in
        --series)
            # The catalogue's name as typed: maybe quoted, maybe from ~.
            catalogue=${catalogue#[\"\']}
            catalogue=${catalogue%[\"\']}
            catalogue=${catalogue/#\~/$HOME}
            local name
            compopt -o filenames 2>/dev/null
            while IFS= read -r name; do
                [ "${name#"$cur"}" != "$name" ] && COMPREPLY+=("$name")
            done < <(_korvena_cli_series "$catalogue")
            ;;
        --diameter) _korvena_cli_add compgen -W 'dowolna' -- "$cur" ;;
        --catalogue) _korvena_cli_files "$cur" ;;
        --pdf) _korvena_cli_files "$cur" pdf ;;
        --format) _korvena_cli_add compgen -W 'text csv json' -- "$cur" ;;
        --output)
            # A nomogram is written as SVG, PNG or PDF, told by its suffix.
            if [ "$command" = chart ]; then
                _korvena_cli_add compgen -d -- "$cur"
                local suffix
                for suffix in svg png pdf; do
                    _korvena_cli_add compgen -f -X "!*.$suffix" -- "$cur"
                done
                compopt -o filenames 2>/dev/null
            else
                _korvena_cli_files "$cur"
            fi
            ;;
        esac
        return 0
    fi

    local options=
    case $command in
    size) options='--series --diameter --length --flow --max-loss --name --catalogue' ;;
    batch) options='-o --output --pdf --catalogue' ;;
    catalogue) options='--check' ;;
    series) options='--series --flow --length --max-loss --temperature --velocity --format -o --output --catalogue' ;;
    chart) options='--series --flow --length --max-loss --temperature --velocity -o --output --catalogue' ;;
    project) options='--format -o --output --pdf --catalogue' ;;
    *) return 0 ;;
    esac

    # size, series and chart take no file names, so an empty word there asks
    # for options.
    local fileless=
    case $command in size | series | chart) fileless=1 ;; esac
    if [ -z "$dashdash" ] && { [ "${cur#-}" != "$cur" ] || { [ -z "$cur" ] && [ -n "$fileless" ]; }; }; then
        local o key offered=
        for o in $options --help; do
            key=$o
            [ "$o" = -o ] && key=--output
            case $used in *" $key "*) continue ;; esac
            offered="$offered $o"
        done
        _korvena_cli_add compgen -W "$offered" -- "$cur"
        return 0
    fi

    # batch reads one input table, project one project, catalogue one
    # catalogue file.
    if [ "$positional" -eq 0 ]; then
        case $command in
        batch) _korvena_cli_files "$cur" csv ;;
        project) _korvena_cli_files "$cur" kvproj ;;
        catalogue) _korvena_cli_files "$cur" ;;
        esac
    fi
    return 0
}

complete -F _korvena_cli korvena-cli

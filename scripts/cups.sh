#!/bin/sh
# A private print server for the tests: a cupsd of our own (config, spool and
# socket in one folder) with one cups-pdf queue that writes its PDFs into a
# folder of our choosing. Needs root; no init system is required.
#
#   cups.sh start DIR QUEUE   start the server in DIR (created; the folders
#                             above it must be open to user lp, which runs
#                             the filters) and add QUEUE; prints the
#                             environment the tests need, as shell
#                             assignments
#   cups.sh stop DIR QUEUE    stop that server and remove DIR and the queue's
#                             cups-pdf settings
#
# Clients reach the server through CUPS_SERVER=DIR/cups.sock; the PDFs appear
# in DIR/pdf, the logs in DIR/log. cups-pdf reads the settings of queue URI cups-pdf:/NAME from
# /etc/cups/cups-pdf-NAME.conf (its folder is compiled in), so that one file is
# written outside DIR, named after the queue so parallel servers don't meet.
set -eu

usage() {
    echo "usage: $0 start|stop DIR QUEUE" >&2
    exit 2
}

[ $# -eq 3 ] || usage
cmd=$1
dir=$2
queue=$3
pdfconf=/etc/cups/cups-pdf-$queue.conf
# cupsd and lpadmin live in sbin, which a plain user's PATH may lack.
PATH=$PATH:/usr/sbin:/sbin

stop() {
    if [ -f "$dir/cupsd.pid" ]; then
        pid=$(cat "$dir/cupsd.pid")
        kill "$pid" 2>/dev/null || true
        # cupsd finishes its jobs' bookkeeping quickly; give it 10 s at most.
        i=0
        while kill -0 "$pid" 2>/dev/null && [ $i -lt 100 ]; do
            sleep 0.1
            i=$((i + 1))
        done
        kill -9 "$pid" 2>/dev/null || true
    fi
    rm -f "$pdfconf"
    rm -rf "$dir"
}

start() {
    command -v cupsd >/dev/null 2>&1 || { echo "cups.sh: cupsd is not installed" >&2; exit 1; }
    [ -x /usr/lib/cups/backend/cups-pdf ] || { echo "cups.sh: cups-pdf is not installed" >&2; exit 1; }
    ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
    [ -f "$ppd" ] || { echo "cups.sh: $ppd is missing" >&2; exit 1; }

    mkdir -p "$dir/etc/ppd" "$dir/log" "$dir/pdf" "$dir/cups-pdf-spool"
    # Filters run as user lp: they must reach the folders below DIR and write
    # their temporary files (cupsd makes its spool and cache folders itself,
    # but takes a temporary folder that exists as it is).
    chmod 0755 "$dir"
    mkdir -m 1770 "$dir/tmp"
    chgrp lp "$dir/tmp"
    # cupsd refuses config files others may write to.
    chmod 0755 "$dir/etc"

    cat >"$dir/etc/cups-files.conf" <<EOF
ServerRoot $dir/etc
StateDir $dir/state
CacheDir $dir/cache
RequestRoot $dir/spool
TempDir $dir/tmp
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
SystemGroup root
User lp
Group lp
EOF
    cat >"$dir/etc/cupsd.conf" <<EOF
LogLevel warn
# A failed job is dropped rather than stopping the queue for the next test.
ErrorPolicy abort-job
Listen $dir/cups.sock
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
    chmod 0644 "$dir/etc/cups-files.conf" "$dir/etc/cupsd.conf"

    # Out is where the PDFs land; Label 1 puts the job number in front of the
    # title so two jobs of the same title never overwrite each other.
    cat >"$pdfconf" <<EOF
Out $dir/pdf
AnonDirName $dir/pdf
Spool $dir/cups-pdf-spool
Label 1
Log $dir/log
EOF

    # -f keeps cupsd in the foreground of its own process, so its pid is ours
    # to stop; it does not need an init system that way.
    cupsd -f -c "$dir/etc/cupsd.conf" -s "$dir/etc/cups-files.conf" \
        >"$dir/log/cupsd.out" 2>&1 &
    echo $! >"$dir/cupsd.pid"

    CUPS_SERVER=$dir/cups.sock
    export CUPS_SERVER
    i=0
    until lpstat -r >/dev/null 2>&1; do
        i=$((i + 1))
        if [ $i -gt 150 ] || ! kill -0 "$(cat "$dir/cupsd.pid")" 2>/dev/null; then
            echo "cups.sh: cupsd did not start:" >&2
            cat "$dir/log/cupsd.out" "$dir/log/error_log" >&2 2>/dev/null || true
            stop
            exit 1
        fi
        sleep 0.1
    done

    # Jobs reach cups-pdf as PostScript. Poppler's cairo renderer writes the
    # fonts so that the text of the PDFs stays readable for pdftotext (the
    # default Ghostscript stage turns it into unreadable glyph codes).
    # A scheduler that has just started may still drop the first admin
    # connection ("Bad file descriptor"); try a few times before giving up.
    i=0
    until lpadmin -p "$queue" -E -v "cups-pdf:/$queue" -P "$ppd" -o pdftops-renderer-default=pdftocairo \
        >"$dir/log/lpadmin.out" 2>&1; do
        i=$((i + 1))
        if [ $i -ge 10 ]; then
            echo "cups.sh: could not add queue $queue:" >&2
            cat "$dir/log/lpadmin.out" "$dir/log/error_log" >&2 2>/dev/null || true
            stop
            exit 1
        fi
        sleep 0.5
    done

    echo "CUPS_SERVER='$dir/cups.sock'"
    echo "KORVENA_CUPS_QUEUE='$queue'"
    echo "KORVENA_CUPS_PDF_DIR='$dir/pdf'"
    echo "KORVENA_CUPS_LOG_DIR='$dir/log'"
}

case $cmd in
start) start ;;
stop) stop ;;
*) usage ;;
esac

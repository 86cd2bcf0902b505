#!/bin/sh
# Which layer of src/ may include which, checked on the sources (the build
# refuses the same through each library's include folder, cmake/Layers.cmake):
#   core      core
#   platform  core, platform
#   chart     core, chart
#   app       core, platform, chart, app
#   cli       core, platform, chart, cli
# and the core names no Qt module but Qt Core. Prints each include that climbs
# a layer and fails if there is one.
set -eu
cd "$(dirname "$0")/.."

allowed() {
    case $1 in
    core) echo "core" ;;
    platform) echo "core platform" ;;
    chart) echo "core chart" ;;
    app) echo "core platform chart app" ;;
    cli) echo "core platform chart cli" ;;
    *) echo "" ;;
    esac
}

status=0
for dir in src/*/; do
    layer=$(basename "$dir")
    ok=$(allowed "$layer")
    if [ -z "$ok" ]; then
        echo "check-layers.sh: src/$layer is not a known layer" >&2
        status=1
        continue
    fi
    # Every quoted include names its layer first ("core/...").
    found=$(find "$dir" -type f \( -name '*.cpp' -o -name '*.h' \) -exec \
        grep -Hn '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[a-z]*/' {} + || true)
    [ -n "$found" ] || continue
    bad=$(printf '%s\n' "$found" | while IFS= read -r line; do
        target=$(printf '%s\n' "$line" | sed 's/.*#[[:space:]]*include[[:space:]]*"\([a-z]*\)\/.*/\1/')
        case " $ok " in
        *" $target "*) ;;
        *) printf '%s   (%s may not include %s)\n' "$line" "$layer" "$target" ;;
        esac
    done)
    if [ -n "$bad" ]; then
        printf '%s\n' "$bad" >&2
        status=1
    fi
done

# The core's Qt is Qt Core alone: no GUI, widgets, printing or charts.
gui=$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Qt(Gui|Widgets|PrintSupport|Charts|Svg)/|<Q(Widget|Painter|Font|Color|Image|Pixmap|Printer|Application|GuiApplication|PdfWriter)>' \
    src/core || true)
if [ -n "$gui" ]; then
    printf '%s   (the core uses Qt Core only)\n' "$gui" >&2
    status=1
fi

[ $status -eq 0 ] && echo "check-layers.sh: every include stays within its layer or below"
exit $status

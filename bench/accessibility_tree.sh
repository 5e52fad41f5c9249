#!/usr/bin/env bash
# Lists what a screen reader finds of zelto's main window through the desktop's
# accessibility bus (at-spi2-core, python3-pyatspi), on a private X server and
# session bus: each object's role, name, description and text, then the
# display again after the key 7 is typed.
#   bench/accessibility_tree.sh [build-dir]
set -euo pipefail
build=${1:-build/default}
zelto=$(realpath "$build/src/ui/zelto")
here=$(dirname "$(realpath "$0")")

if [ -z "${ZELTO_ON_XVFB:-}" ]; then
    export ZELTO_ON_XVFB=1
    exec xvfb-run -a -s "-screen 0 800x600x24" dbus-run-session -- "$0" "$@"
fi

work=$(mktemp -d)
mkdir -m 700 "$work/run"
export XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
trap 'kill $zelto_pid $bus_pid 2>/dev/null || true; wait 2>/dev/null; rm -rf "$work"' EXIT
/usr/libexec/at-spi-bus-launcher --launch-immediately &
bus_pid=$!
sleep 0.5
# Qt speaks to the bus when a screen reader is about, or when told to.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$zelto" 2>"$work/zelto.err" &
zelto_pid=$!
for _ in $(seq 1 100); do
    xwininfo -root -tree 2>/dev/null | grep -q '"Zelto"' && break
    sleep 0.1
done
sleep 1
/usr/bin/python3 "$here/accessibility_tree.py" tree
# A click on the display strip makes the window active without a window
# manager, so that the key reaches it.
window=$(xdotool search --onlyvisible --name '^Zelto$' | head -1)
xdotool mousemove --window "$window" 100 60 click 1
xdotool type 7
sleep 0.5
/usr/bin/python3 "$here/accessibility_tree.py" display

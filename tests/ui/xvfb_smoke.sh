#!/usr/bin/env bash
# Starts zelto on a real X server, waits for its main window, keeps a
# screenshot as a test artifact, then ends it the way a session does and
# checks that the settings were written. The window has its icon, drawn from
# the SVG by the icon module, and Qt's SVG library is gone once it has drawn.
set -euo pipefail
zelto=$1
artifacts=$2

if [ -z "${ZELTO_ON_XVFB:-}" ]; then
    export ZELTO_ON_XVFB=1
    exec xvfb-run -a -s "-screen 0 640x560x24 -noreset" "$0" "$@"
fi

mkdir -p "$artifacts"
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
export XDG_CONFIG_HOME=$config
# The one-program lock of this run, apart from any Zelto already running.
mkdir -m 700 "$config/run"
export XDG_RUNTIME_DIR=$config/run

"$zelto" &
pid=$!
# The tree can change while it is read (the splash, of the same name, goes): ask again.
main_window() { xwininfo -root -tree 2>/dev/null | awk '/"Zelto": \("zelto"/ {print $1; exit}' || true; }
window=""
for _ in $(seq 1 100); do
    window=$(main_window)
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "no Zelto window"; kill $pid; exit 1; }
sleep 0.5
import -window root "$artifacts/zelto.png"
# Found again: the first may have been the splash, gone by now.
window=$(main_window)
xprop -id "$window" _NET_WM_ICON >"$config/icon"
grep -q "Icon (" "$config/icon" || { echo "the window has no icon:"; head -c 300 "$config/icon"; kill $pid; exit 1; }
if grep -q libQt6Svg "/proc/$pid/maps"; then
    echo "Qt's SVG library stayed loaded after the icon was drawn"; kill $pid; exit 1
fi
kill -TERM $pid
wait $pid

test -s "$artifacts/zelto.png" || { echo "no screenshot"; exit 1; }
test -f "$config/Zelto/Zelto/vorbex.dmc" || { echo "settings file not written"; find "$config"; exit 1; }
grep -q verticale "$config/Zelto/Zelto.conf" || { echo "positions not written"; exit 1; }
echo "screenshot: $artifacts/zelto.png"

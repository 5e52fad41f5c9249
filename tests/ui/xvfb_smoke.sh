#!/usr/bin/env bash
# Starts zelto on a real X server, waits for its main window, keeps a
# screenshot as a test artifact, then ends it the way a session does and
# checks that the settings were written.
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
for _ in $(seq 1 100); do
    xwininfo -root -tree 2>/dev/null | grep -q '"Zelto"' && break
    sleep 0.1
done
xwininfo -root -tree | grep -q '"Zelto"' || { echo "no Zelto window"; kill $pid; exit 1; }
sleep 0.5
import -window root "$artifacts/zelto.png"
kill -TERM $pid
wait $pid

test -s "$artifacts/zelto.png" || { echo "no screenshot"; exit 1; }
test -f "$config/Zelto/Zelto/vorbex.dmc" || { echo "settings file not written"; find "$config"; exit 1; }
grep -q verticale "$config/Zelto/Zelto.conf" || { echo "positions not written"; exit 1; }
echo "screenshot: $artifacts/zelto.png"

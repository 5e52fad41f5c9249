#!/usr/bin/env bash
# What a screen reader hears from zelto, on a real accessibility bus: a private
# X server and session bus, the desktop's accessibility bus (at-spi-bus-launcher,
# started by the session bus when first asked for, which starts
# at-spi2-registryd on it), and a listener made with pyatspi.
#   screen_reader_bus.sh path/to/zelto
set -euo pipefail
zelto=$(realpath "$1")
here=$(dirname "$(realpath "$0")")

if [ -z "${ZELTO_ON_BUS:-}" ]; then
    export ZELTO_ON_BUS=1
    exec xvfb-run -a -s "-screen 0 1024x768x24" dbus-run-session -- bash "$0" "$@"
fi

work=$(mktemp -d)
mkdir -m 700 "$work/run"
export XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb
trap 'rm -rf "$work"' EXIT

# The accessibility bus is up once its launcher hands out its address.
for _ in $(seq 1 100); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        2>/dev/null | grep -q unix: && break
    sleep 0.1
done

/usr/bin/python3 "$here/screen_reader_bus.py" "$zelto" "$work"

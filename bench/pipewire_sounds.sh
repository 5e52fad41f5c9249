#!/usr/bin/env bash
# The key sounds through PipeWire's sound server (pipewire-pulse, the default
# of most desktops), with a null sink, so that nothing is heard: the sounds are
# uploaded, found in the server's sample cache and played, and how soon each
# is heard (bench/sound_latency). Needs pipewire, pipewire-pulse, wireplumber
# and dbus, which the build does not install:
#   apt-get install pipewire pipewire-pulse wireplumber dbus
#   bench/pipewire_sounds.sh [build-dir] [rounds]
set -euo pipefail
build=${1:-build/default}
rounds=${2:-5}
for program in pipewire pipewire-pulse wireplumber dbus-run-session pactl; do
    command -v $program >/dev/null || { echo "no $program: nothing measured" >&2; exit 0; }
done

work=$(mktemp -d)
mkdir -m 700 "$work/run"
export XDG_RUNTIME_DIR=$work/run HOME=$work
unset PULSE_SERVER
pids=()
stop() {
    for pid in "${pids[@]}"; do kill -TERM "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap stop EXIT

pipewire >"$work/pipewire.log" 2>&1 & pids+=($!)
for _ in $(seq 1 100); do [ -S "$work/run/pipewire-0" ] && break; sleep 0.05; done
pipewire-pulse >"$work/pulse.log" 2>&1 & pids+=($!)
dbus-run-session -- wireplumber >"$work/session.log" 2>&1 & pids+=($!)
for _ in $(seq 1 100); do pactl info >/dev/null 2>&1 && break; sleep 0.05; done
pactl load-module module-null-sink sink_name=bench >/dev/null
for _ in $(seq 1 100); do
    pactl info 2>/dev/null | grep -q '^Default Sink: bench$' && break
    sleep 0.05
done
pactl info | grep '^Server Name'
"$build/bench/sound_latency" "$XDG_RUNTIME_DIR/pulse/native" "$build/share/zelto/sounds" "$rounds"
echo "in the server's sample cache:"
pactl list samples short | awk '{print "  " $2, $3, $4, $5}'

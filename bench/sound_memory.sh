#!/usr/bin/env bash
# Resident memory of zelto beside the smallest Qt Widgets window, before and
# after its first key sound: VmRSS 1.5 s after the start, before any key (the
# sound module and its client library are loaded at the first sound), and
# again after a few keys have sounded; the median of several rounds, each with
# a configuration of its own, so each is a first start (the program's own
# sounds on). Two conditions in one run: a sound server of our own with a null
# sink, so that the sounds are really played (when pulseaudio is installed; the
# sounds the server started are counted, and bench/sound_latency times how soon
# the server answers a key's play command and how soon the sound is heard),
# and no sound server at all.
#   bench/sound_memory.sh [build-dir] [rounds]
# Uses $DISPLAY when it is set, otherwise an X server of xvfb-run. Needs xdotool.
set -euo pipefail
build=${1:-build/default}
rounds=${2:-7}
keys="12+34*5-6/7"

if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 800x600x24 -noreset" "$0" "$@"
fi
for _ in $(seq 1 200); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.05; done

work=$(mktemp -d)
server=""
stop_server() {
    [ -n "$server" ] || return 0
    kill -TERM "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
    server=""
}
trap 'stop_server; sort "$work/stderr" 2>/dev/null | uniq -c >&2; rm -rf "$work"' EXIT
mkdir -m 700 "$work/run"
export XDG_RUNTIME_DIR=$work/run PULSE_COOKIE=$work/cookie
unset PULSE_SERVER

start_server() {
    command -v pulseaudio >/dev/null || return 1
    HOME=$work pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
        --log-level=error -L module-null-sink \
        -L "module-native-protocol-unix auth-cookie=$work/cookie" 2>>"$work/server.log" &
    server=$!
    for _ in $(seq 1 100); do pactl info >/dev/null 2>&1 && return 0; sleep 0.05; done
    return 1
}

# Prints "start_kib keys_kib" for one start of $1, whose window is titled $2.
measure() {
    local config start pid window rss_start
    config=$(mktemp -d -p "$work")
    start=$(date +%s%N)
    XDG_CONFIG_HOME=$config "$1" 2>>"$work/stderr" &
    pid=$!
    window=$(timeout 10 xdotool search --sync --onlyvisible --pid $pid --name "^$2\$" | head -1)
    sleep "$(awk -v s="$start" -v n="$(date +%s%N)" 'BEGIN { d = 1.5 - (n - s) / 1e9;
        print (d > 0 ? d : 0) }')"
    rss_start=$(awk '/VmRSS/ {print $2}' /proc/$pid/status)
    # A click on the display strip makes the window active without a window
    # manager, so that the keys reach it.
    xdotool mousemove --window "$window" 100 60 click 1
    xdotool type --delay 120 "$keys"
    sleep 1 # the last sound ends
    echo "$rss_start $(awk '/VmRSS/ {print $2}' /proc/$pid/status)"
    kill -TERM $pid
    wait $pid 2>/dev/null || true
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

# Prints "program start_mib keys_mib sounds_per_round" for $1 in its rounds.
report() {
    local name=$1 program=$2 title=$3 results events=$work/events
    : >"$events"
    if [ -n "$server" ]; then
        pactl subscribe >"$events" 2>/dev/null &
        local watcher=$!
    fi
    results=$(for _ in $(seq 1 "$rounds"); do measure "$program" "$title"; done)
    [ -n "$server" ] && kill $watcher && wait $watcher 2>/dev/null || true
    awk -v n="$name" -v s="$(echo "$results" | cut -d' ' -f1 | median)" \
        -v k="$(echo "$results" | cut -d' ' -f2 | median)" \
        -v p="$(grep -c "'new' on sink-input" "$events" || true)" -v r="$rounds" \
        'BEGIN { printf "%-8s %10.2f %12.2f %8.1f\n", n, s / 1024, k / 1024, p / r }'
}

run_condition() {
    echo "$1"
    printf '%-8s %10s %12s %8s\n' program "MiB before" "MiB after" sounds
    measure "$build/src/ui/zelto" Zelto >/dev/null # warm the file cache
    report minimal "$build/bench/minimal_window" Minimal
    report zelto "$build/src/ui/zelto" Zelto
}

if start_server; then
    run_condition "sound server with a null sink:"
    if [ -x "$build/bench/sound_latency" ]; then
        "$build/bench/sound_latency" "$XDG_RUNTIME_DIR/pulse/native" "$build/share/zelto/sounds" \
            "$rounds" 2>>"$work/stderr"
    fi
    stop_server
else
    echo "no pulseaudio: the condition with a sound server is left out" >&2
fi
run_condition "no sound server:"

#!/usr/bin/env bash
# What Orca speaks while zelto is used from the keyboard: Orca with
# speech-dispatcher writing each spoken text to a file instead of a voice, on a
# private X server, session bus and accessibility bus. Types 12 Enter 3 + into
# the main window and prints every line spoken; fails unless "15,00" (or
# "15.00") was spoken after the keys.
#   bench/orca_check.sh [build-dir]
# Needs the Debian packages orca and speech-dispatcher (not installed by
# scripts/install-deps.sh: they are large, and only this check uses them).
set -euo pipefail
build=${1:-build/default}
zelto=$(realpath "$build/src/ui/zelto")

if [ -z "${ZELTO_ON_XVFB:-}" ]; then
    export ZELTO_ON_XVFB=1
    exec xvfb-run -a -s "-screen 0 1024x768x24" dbus-run-session -- bash "$0" "$@"
fi
for tool in orca speech-dispatcher xdotool; do
    command -v "$tool" >/dev/null || { echo "orca_check: $tool is not installed"; exit 2; }
done

work=$(mktemp -d)
mkdir -m 700 "$work/run"
export XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb
spoken=$work/spoken.txt
: >"$spoken"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A speech-dispatcher whose only voice appends what it is given to a file.
conf=$XDG_CONFIG_HOME/speech-dispatcher
mkdir -p "$conf/modules" "$work/spd-log"
cat >"$conf/speechd.conf" <<EOF
LogLevel 3
LogDir "$work/spd-log"
DefaultVolume 100
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "textfile" "sd_generic" "textfile.conf"
DefaultModule textfile
DefaultLanguage "it"
EOF
cat >"$conf/modules/textfile.conf" <<EOF
GenericExecuteSynth "echo \\'\$DATA\\' >>$spoken"
AddVoice "it" "MALE1" "it"
AddVoice "en" "MALE1" "en"
DefaultVoice "it"
GenericLanguage "it" "it" "utf-8"
GenericLanguage "en" "en" "utf-8"
EOF

wait_for() { # seconds, then a command that succeeds once the wait is over
    local seconds=$1
    shift
    for _ in $(seq 1 $((seconds * 10))); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

/usr/libexec/at-spi-bus-launcher --launch-immediately &
pids+=($!)
wait_for 10 sh -c 'dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress 2>/dev/null | grep -q unix:'
# The first client starts the speech server with the configuration above; it
# ends by itself a few seconds after its last client.
spd-say -w "ready" >/dev/null 2>&1 || true
: >"$spoken"

orca --replace >"$work/orca.log" 2>&1 &
pids+=($!)
# Orca greets once it is up.
wait_for 30 test -s "$spoken" || { echo "orca_check: Orca said nothing"; cat "$work/orca.log"; exit 1; }

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$zelto" 2>"$work/zelto.err" &
pids+=($!)
window=""
find_window() { window=$(xdotool search --onlyvisible --name '^Zelto$' 2>/dev/null | tail -1); [ -n "$window" ]; }
wait_for 30 find_window || { echo "orca_check: no Zelto window"; exit 1; }
# Orca speaks the window as it takes the keyboard.
before=$(wc -l <"$spoken")
xdotool windowfocus "$window"
wait_for 10 sh -c "[ \$(wc -l <'$spoken') -gt $before ]" || true

typed_at=$(wc -l <"$spoken")
xdotool type --delay 300 12
xdotool key --delay 300 Return
xdotool type --delay 300 3
xdotool key plus
result=1
said_result() { tail -n +$((typed_at + 1)) "$spoken" | grep -Eq '(^|[^0-9])15[,.]00'; }
wait_for 15 said_result && result=0

echo "spoken lines:"
sed 's/^/  | /' "$spoken"
if [ $result -eq 0 ]; then
    echo "orca_check: the result was spoken"
else
    echo "orca_check: the result was not spoken"
fi
exit $result

#!/usr/bin/env bash
# zelto in a Wayland session, under a headless weston that offers XWayland:
#  - with no platform asked for, the program runs on XWayland: its main window
#    maps and the registers window (F4) opens beside it, where it was placed;
#  - with QT_QPA_PLATFORM=wayland the program starts and stays up, and the
#    window test of the platform choice maps the main window on Wayland itself
#    and changes the display with a key.
# Kept out of make test: it takes several seconds, and where the compositor puts
# X11 windows is the compositor's choice. Weston's X window manager places every
# X11 window itself, so under weston the registers window lands on the main
# window and the placement check fails; GNOME's mutter honours the place asked
# for (under `mutter --wayland --headless --virtual-monitor 1280x800` the main
# window maps at 2,39 and the registers window at 289,40, beside it).
#   bench/wayland_check.sh [build-dir]
set -euo pipefail
build=${1:-build/default}
zelto=$(realpath "$build/src/ui/zelto")
choice_test=$(realpath "$build/tests/ui/platform_choice_test")

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
stop() {
    fail "$*"
    sed 's/^/weston: /' "$work/weston.log" | tail -20
    exit 1
}

mkdir -m 700 "$work/run"
export XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
unset QT_QPA_PLATFORM DISPLAY WAYLAND_DISPLAY
# XWayland's sockets; a fresh container may lack the folder.
[ -d /tmp/.X11-unix ] || mkdir -m 1777 /tmp/.X11-unix

weston --backend=headless-backend.so --xwayland --socket=zelto-check --idle-time=0 \
    --width=1280 --height=800 >"$work/weston.log" 2>&1 &
pids+=($!)
for _ in $(seq 1 100); do
    grep -q 'xserver listening on display' "$work/weston.log" && break
    sleep 0.05
done
display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log")
[ -n "$display" ] || stop "weston offers no XWayland"
export WAYLAND_DISPLAY=zelto-check DISPLAY=$display
echo "weston on $WAYLAND_DISPLAY, XWayland on $DISPLAY"

# Prints the id of the X window titled $1, once it is viewable.
window_id() {
    for _ in $(seq 1 200); do
        local id
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1 || true)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.05
    done
    return 1
}
# Prints "x y width height" of an X window.
geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
        /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}

# 1. Nothing asked for: XWayland.
"$zelto" 2>"$work/zelto.err" &
pids+=($!)
main=$(window_id Zelto) || stop "no main window on XWayland"
read -r mx my mw mh <<<"$(geometry "$main")"
echo "main window on XWayland at $mx,$my size ${mw}x$mh"
xdotool key --window "$main" F4
registers=""
for _ in $(seq 1 100); do
    registers=$(xdotool search --onlyvisible --name . 2>/dev/null | grep -vx "$main" | while read -r id; do
        [ "$(xdotool getwindowname "$id")" != Zelto ] && echo "$id"; done | head -1 || true)
    [ -n "$registers" ] && break
    sleep 0.05
done
[ -n "$registers" ] || stop "F4 opened no registers window"
read -r rx ry rw rh <<<"$(geometry "$registers")"
asked=$(xprop -id "$registers" WM_NORMAL_HINTS | sed -n 's/.*specified location: //p')
echo "registers window \"$(xdotool getwindowname "$registers")\" at $rx,$ry size ${rw}x$rh (asked for $asked)"
# Beside the main window: to its right, their tops level.
[ "$rx" -ge $((mx + mw)) ] || fail "the registers window is not right of the main window"
[ "$((ry > my ? ry - my : my - ry))" -le 40 ] || fail "the registers window's top is not level with the main window's"
kill "${pids[-1]}"
wait "${pids[-1]}" 2>/dev/null || true

# 2. Wayland asked for.
QT_QPA_PLATFORM=wayland "$zelto" 2>"$work/zelto-wayland.err" &
pid=$!
pids+=($pid)
sleep 2
if kill -0 $pid 2>/dev/null; then echo "zelto runs on Wayland"; else
    cat "$work/zelto-wayland.err"
    fail "zelto did not stay up on Wayland"
fi
kill $pid
wait $pid 2>/dev/null || true
QT_QPA_PLATFORM=wayland "$choice_test" -platform wayland the_window_maps_and_a_key_changes_the_display \
    >"$work/choice.log" 2>&1 || { cat "$work/choice.log"; fail "the Wayland window test failed"; }
grep -E '^(PASS|FAIL|Totals)' "$work/choice.log"
[ "$failures" -eq 0 ] || exit 1
echo "wayland check passed"

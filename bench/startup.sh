#!/usr/bin/env bash
# Start-up of zelto beside the smallest Qt Widgets window, on a real X server:
# the time from starting the program until its window is mapped, and the
# resident memory once it is shown. Median of several runs each, the two
# programs started in turns.
#   bench/startup.sh [build-dir] [runs]
set -euo pipefail
build=${1:-build/default}
runs=${2:-9}

if [ -z "${ZELTO_ON_XVFB:-}" ]; then
    export ZELTO_ON_XVFB=1
    exec xvfb-run -a -s "-screen 0 800x600x24 -noreset" "$0" "$@"
fi

# Wait for the X server before the first measurement.
for _ in $(seq 1 200); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.05; done

config=$(mktemp -d)
trap '{ grep -v -e XDG_RUNTIME -e "no sound server" "$config/stderr" >&2 || true; } 2>/dev/null
      rm -rf "$config"' EXIT
export XDG_CONFIG_HOME=$config
# A runtime folder of its own: a Zelto already running elsewhere would
# otherwise take each start as a second one.
mkdir -m 700 "$config/run"
export XDG_RUNTIME_DIR=$config/run

# Prints "milliseconds kilobytes" for one start of $1 whose window is titled $2.
measure() {
    local start end pid rss
    start=$(date +%s%N)
    "$1" 2>>"$config/stderr" & pid=$!
    for _ in $(seq 1 2000); do
        # The viewable window of that title: Qt's unmapped client leader may
        # carry the application's name too.
        xdotool search --onlyvisible --name "^$2\$" >/dev/null 2>&1 && break
        sleep 0.005
    done
    end=$(date +%s%N)
    rss=$(awk '/VmRSS/ {print $2}' /proc/$pid/status)
    # What it holds once what it loads after the first frame has come.
    sleep 1.5
    later=$(awk '/VmRSS/ {print $2}' /proc/$pid/status)
    kill -TERM $pid; wait $pid 2>/dev/null || true
    echo "$(( (end - start) / 1000000 )) $rss $later"
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

# The two programs start in turns, so that a busy moment of the machine falls
# on both; the time ratio is the median of the ratios of each pair.
minimal="$build/bench/minimal_window"
zelto="$build/src/ui/zelto"
measure "$minimal" Minimal >/dev/null # warm the file cache
measure "$zelto" Zelto >/dev/null
: >"$config/minimal"
: >"$config/zelto"
for _ in $(seq 1 "$runs"); do
    measure "$minimal" Minimal >>"$config/minimal"
    measure "$zelto" Zelto >>"$config/zelto"
done

column() { cut -d' ' -f"$2" "$config/$1" | median; }
ratio=$(paste -d' ' "$config/minimal" "$config/zelto" | awk '{print $4 / $1}' | median)
printf '%-8s %8s %10s %14s\n' program "ms" "RSS KiB" "at 1.5 s KiB"
for name in minimal zelto; do
    printf '%-8s %8s %10s %14s\n' $name "$(column $name 1)" "$(column $name 2)" "$(column $name 3)"
done
awk -v r="$ratio" -v m2="$(column minimal 2)" -v z2="$(column zelto 2)" \
    -v m3="$(column minimal 3)" -v z3="$(column zelto 3)" 'BEGIN {
    printf "zelto/minimal time: %.2fx (median of %s pairs), zelto RSS: %.1f MiB (+%.1f), at 1.5 s %.1f MiB (+%.1f)\n",
        r, "'"$runs"'", z2 / 1024, (z2 - m2) / 1024, z3 / 1024, (z3 - m3) / 1024 }'

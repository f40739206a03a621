#!/usr/bin/env bash
# Opens one 10,000-subtitle SRT in this program and in a packaged general subtitle editor
# (Debian's "subtitleeditor"), each on its own virtual X display with a window manager, and prints
# for both the time from launch to the mapped window and the resident memory once it has settled.
# This program reads SRT only through its import, so it opens a project made from the same file.
# Needs: xvfb (Xvfb), xdotool, openbox, subtitleeditor; a missing one skips the run with a note.
# Usage: bench/open-side-by-side.sh [build folder]
set -euo pipefail
build_dir=$(cd "${1:-build}" && pwd)
runs=${RUNS:-3}
settle_seconds=${SETTLE_SECONDS:-3}
subtitles=10000
ours="$build_dir/Shotmark/shotmark"
converter="$build_dir/bench-tools/bench_srt_to_project"
peer=subtitleeditor

for tool in Xvfb xdotool openbox "$peer"; do
    if ! command -v "$tool" >/dev/null; then
        echo "open side by side: skipped, $tool is not installed (apt-get install xvfb xdotool openbox subtitleeditor)"
        exit 0
    fi
done
for binary in "$ours" "$converter"; do
    [ -x "$binary" ] || { echo "open side by side: $binary is not built"; exit 1; }
done

work=$(mktemp -d)
display_pid=
manager_pid=
cleanup() {
    [ -n "$manager_pid" ] && kill "$manager_pid" 2>/dev/null || true
    [ -n "$display_pid" ] && kill "$display_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Plain two-line French subtitles, 2.2 s each, 3 s apart.
awk -v count="$subtitles" 'function tc(t,  ms) {
        ms = int(t * 1000 + 0.5)
        return sprintf("%02d:%02d:%02d,%03d", int(ms / 3600000), int(ms / 60000) % 60, int(ms / 1000) % 60, ms % 1000)
    }
    BEGIN {
        for (i = 1; i <= count; i++) {
            printf "%d\r\n%s --> %s\r\n", i, tc((i - 1) * 3), tc((i - 1) * 3 + 2.2)
            printf "Réplique numéro %d, première ligne\r\net la seconde ligne du sous-titre\r\n\r\n", i
        }
    }' >"$work/film.srt"
"$converter" "$work/film.srt" "$work/film.shotmark" >/dev/null

# One display for every run, with a window manager so that windows are mapped as on a desktop.
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
display_pid=$!
for _ in $(seq 100); do
    DISPLAY=$display xdotool getdisplaygeometry >/dev/null 2>&1 && break
    sleep 0.05
done
DISPLAY=$display openbox >/dev/null 2>&1 &
manager_pid=$!
sleep 0.5

# Runs one program until its window is mapped; prints "seconds resident_MB".
measure() {
    local home="$work/home-$RANDOM"
    mkdir -p "$home/config" "$home/cache" "$home/data" "$home/runtime"
    chmod 700 "$home/runtime"
    local start end pid
    start=$(date +%s.%N)
    env DISPLAY="$display" QT_QPA_PLATFORM=xcb HOME="$home" XDG_CONFIG_HOME="$home/config" \
        XDG_CACHE_HOME="$home/cache" XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/runtime" \
        "$@" >/dev/null 2>&1 &
    pid=$!
    end=
    for _ in $(seq 6000); do
        if DISPLAY=$display xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; then
            end=$(date +%s.%N)
            break
        fi
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.01
    done
    sleep "$settle_seconds"
    local resident_kb
    resident_kb=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || echo 0)
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    if [ -z "$end" ]; then
        echo "- -"
        return
    fi
    echo "$(echo "$end - $start" | bc) $((resident_kb / 1024))"
}

report() {
    local name=$1
    shift
    local times=() memory=()
    for _ in $(seq "$runs"); do
        read -r seconds megabytes < <(measure "$@")
        times+=("$seconds")
        memory+=("$megabytes")
    done
    printf '%-16s window mapped after: %s s; resident after %s s: %s MB\n' "$name" "${times[*]}" \
        "$settle_seconds" "${memory[*]}"
}

echo "open $subtitles subtitles from the command line, $runs runs each (load: $(cut -d' ' -f1-3 /proc/loadavg))"
report "shotmark" "$ours" "$work/film.shotmark"
report "$peer" "$peer" "$work/film.srt"
echo "goals for shotmark: window under 1 s, resident under 150 MB"

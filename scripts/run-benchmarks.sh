#!/usr/bin/env bash
# Runs every benchmark binary of a build folder, then the side-by-side comparison scripts in bench/.
set -euo pipefail
build_dir=${1:-build}
root=$(cd "$(dirname "$0")/.." && pwd)
status=0
for binary in "$build_dir"/bench/*; do
    [ -x "$binary" ] && [ -f "$binary" ] || continue
    echo "== $(basename "$binary")"
    "$binary" --benchmark_min_time=0.2 || status=1
done
for script in "$root"/bench/*.sh; do
    [ -x "$script" ] || continue
    echo "== $(basename "$script")"
    "$script" "$build_dir" || status=1
done
exit $status

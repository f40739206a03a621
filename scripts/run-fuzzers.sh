#!/usr/bin/env bash
# Fuzzes every libFuzzer target of a build folder for a while, each from its seed corpus.
set -euo pipefail
build_dir=${1:-build-fuzz}
seconds=${FUZZ_SECONDS:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
for binary in "$build_dir"/tests/fuzz/fuzz_*; do
    [ -x "$binary" ] || continue
    name=$(basename "$binary")
    corpus="$root/tests/fuzz/corpus/${name#fuzz_}"
    work=$(mktemp -d)
    echo "== $name ($seconds s)"
    "$binary" -max_total_time="$seconds" "$work" "$corpus"
    rm -rf "$work"
done

#!/usr/bin/env bash
# Fuzzes every libFuzzer target of a build folder for a while, several side by side, each from its
# seed corpus (tests/fuzz/corpus/<name>), then also from a few large documents that
# make-fuzz-seeds.py makes here.
# A crash, an input slower than FUZZ_TIMEOUT seconds and a memory blow-up past FUZZ_RSS_MB all count
# as findings: each is kept with a minimised copy under <build>/fuzz-findings/<target>/, and the run
# fails. Logs: <build>/fuzz-logs/<target>.log; inputs found: <build>/fuzz-corpus/<target>/.
#
#   FUZZ_SECONDS (60) per target, FUZZ_JOBS (nproc) targets at once, FUZZ_TIMEOUT (5),
#   FUZZ_RSS_MB (2048), FUZZ_MAX_LEN (1048576) bytes, FUZZ_MINIMIZE_SECONDS (60) per finding,
#   FUZZ_TARGETS (all) the targets to run, by name without "fuzz_", e.g. "project_file srt".
set -euo pipefail
build_dir=$(cd "${1:-build-fuzz}" && pwd)
seconds=${FUZZ_SECONDS:-60}
jobs=${FUZZ_JOBS:-$(nproc)}
limits=(-timeout="${FUZZ_TIMEOUT:-5}" -rss_limit_mb="${FUZZ_RSS_MB:-2048}" -max_len="${FUZZ_MAX_LEN:-1048576}")
minimize_seconds=${FUZZ_MINIMIZE_SECONDS:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
seeds=$build_dir/fuzz-seeds
findings=$build_dir/fuzz-findings
logs=$build_dir/fuzz-logs
corpora=$build_dir/fuzz-corpus

rm -rf "$seeds"
python3 "$root/scripts/make-fuzz-seeds.py" "$seeds"
mkdir -p "$logs"

# Each finding is a file libFuzzer named after its kind and hash: crash-…, timeout-…, oom-…, leak-….
findings_of() {
    find "$findings/$1" -maxdepth 1 -type f \( -name 'crash-*' -o -name 'timeout-*' -o -name 'oom-*' \
        -o -name 'leak-*' \) ! -name '*.*' | sort
}

minimize() {
    local binary=$1 finding=$2
    "$binary" -minimize_crash=1 -max_total_time="$minimize_seconds" "${limits[@]}" \
        -exact_artifact_path="$finding.min" "$finding" >"$finding.min.log" 2>&1 || true
}

# Half the time from the small seeds, inputs growing from their size, so that it runs fast; then
# with the large documents too, into the same corpus, kept there even where they add no coverage.
fuzz() {
    local binary=$1 name
    name=$(basename "$binary")
    rm -rf "${findings:?}/$name" "${corpora:?}/$name" "$logs/$name.log"
    mkdir -p "$findings/$name" "$corpora/$name"
    local small=$root/tests/fuzz/corpus/${name#fuzz_} status=0
    fuzz_phase "$binary" $((seconds / 2)) 0 "$small" || status=$?
    fuzz_phase "$binary" $((seconds - seconds / 2)) 1 "$small" "$seeds/${name#fuzz_}" || status=$?
    echo "$status" >"$logs/$name.status"
    for finding in $(findings_of "$name"); do
        minimize "$binary" "$finding"
    done
}

fuzz_phase() {
    local binary=$1 time=$2 keep_seeds=$3 name
    name=$(basename "$binary")
    shift 3
    "$binary" -max_total_time="$time" "${limits[@]}" -keep_seed="$keep_seeds" -print_final_stats=1 \
        -artifact_prefix="$findings/$name/" "$corpora/$name" "$@" >>"$logs/$name.log" 2>&1
}

# Added up over both phases, or the larger of the two.
stat_of() {
    grep -o "stat::$2: *[0-9]*" "$logs/$1.log" | awk -v how="$3" \
        '{ total += $2; if ($2 > peak) peak = $2 } END { print (how == "peak" ? peak : total) + 0 }'
}

# The longest input libFuzzer allowed itself to make.
longest_tried() {
    grep -o 'lim: [0-9]*' "$logs/$1.log" | awk '$2 > longest { longest = $2 } END { print longest + 0 }'
}

largest_input() {
    local largest
    largest=$(find "$1" -type f -printf '%s\n' | sort -n | tail -1)
    echo "${largest:-0}"
}

# One line a target: what it ran, and where each finding and its minimised copy are.
report() {
    local name=$1 status
    status=$(cat "$logs/$name.status")
    printf '%-18s %9s runs  peak %4s MB  inputs up to %7s bytes, largest kept %7s  ' "$name" \
        "$(stat_of "$name" number_of_executed_units sum)" "$(stat_of "$name" peak_rss_mb peak)" \
        "$(longest_tried "$name")" "$(largest_input "$corpora/$name")"
    local found
    found=$(findings_of "$name")
    if [ -z "$found" ] && [ "$status" -eq 0 ]; then
        echo "clean"
        return 0
    fi
    echo "FAILED (exit $status, log $logs/$name.log)"
    grep -m1 '^SUMMARY' "$logs/$name.log" | sed 's/^/    /' || true
    for finding in $found; do
        local kind minimised=$finding.min
        kind=$(basename "$finding")
        [ -s "$minimised" ] || minimised="(not minimised: $finding.min.log)"
        echo "    ${kind%%-*}: $finding ($(stat -c %s "$finding") bytes), minimised $minimised"
    done
    return 1
}

binaries=()
chosen() {
    [ -z "${FUZZ_TARGETS:-}" ] || [[ " $FUZZ_TARGETS " == *" ${1#fuzz_} "* ]]
}
for binary in "$build_dir"/tests/fuzz/fuzz_*; do
    [ -x "$binary" ] && chosen "$(basename "$binary")" && binaries+=("$binary")
done
[ "${#binaries[@]}" -gt 0 ] || { echo "no fuzz targets in $build_dir/tests/fuzz" >&2; exit 1; }

echo "== ${#binaries[@]} targets, $seconds s each, $jobs at once (${limits[*]})"
for binary in "${binaries[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
    echo "   started $(basename "$binary")"
    fuzz "$binary" &
done
wait

failed=0
for binary in "${binaries[@]}"; do
    report "$(basename "$binary")" || failed=1
done
exit "$failed"

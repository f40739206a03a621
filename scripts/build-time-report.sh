#!/usr/bin/env bash
# Where a build spent its time, from ninja's log: the slowest objects and links,
# and the total per folder. Run after a fresh build: scripts/build-time-report.sh [build-dir] [count]
# Times are wall seconds per job (ninja does not record CPU time); on a loaded
# machine they are inflated but keep their order.
set -euo pipefail
build_dir="${1:-build}"
count="${2:-25}"
log="$build_dir/.ninja_log"
[ -f "$log" ] || { echo "no $log: build first" >&2; exit 1; }

python3 - "$log" "$count" <<'PY'
import sys, collections
log, count = sys.argv[1], int(sys.argv[2])
last = {}
for line in open(log):
    if line.startswith('#'):
        continue
    start, end, _mtime, target, _hash = line.rstrip('\n').split('\t')
    last[target] = (int(end) - int(start)) / 1000.0   # a rebuilt target keeps its latest time
def kind(t):
    if t.endswith('.o'): return 'compile'
    if t.endswith(('.a', '.so')) or '/' not in t or t.startswith(('tests/', 'bench/', 'Shotmark/shotmark')) and not t.endswith('.o'):
        return 'link'
    return 'other'
by_kind = collections.defaultdict(list)
for t, s in last.items():
    by_kind[kind(t)].append((s, t))
total = sum(last.values())
print(f"{len(last)} jobs, {total/60:.1f} job-minutes in all")
for k in ('compile', 'link', 'other'):
    items = sorted(by_kind[k], reverse=True)
    print(f"\n{k}: {len(items)} jobs, {sum(s for s, _ in items)/60:.1f} job-minutes; slowest:")
    for s, t in items[:count]:
        print(f"  {s:7.1f} s  {t}")
folders = collections.Counter()
for t, s in last.items():
    if t.endswith('.o'):
        folders[t.split('/CMakeFiles/')[0]] += s
print("\nper folder (compile job-minutes):")
for f, s in folders.most_common(count):
    print(f"  {s/60:6.1f}  {f}")
PY

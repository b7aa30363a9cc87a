#!/usr/bin/env bash
# Times saving and loading a job order of 2,000 entries with 30 parts-list lines each, and, as a
# floor, `xmllint --noout` parsing the same file. Usage: tools/bench-jobfile.sh [BUILD_DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-${KM4_BUILD_DIR:-$root/build}}"
runs="${KM4_BENCH_RUNS:-5}"

bench="$build/bench/km4_bench"
if [ ! -x "$bench" ]; then
  echo "no $bench: build the project first (tools/build.sh)" >&2
  exit 1
fi
command -v xmllint >/dev/null || { echo "xmllint is missing (package libxml2-utils)" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export KM4_BENCH_JOBFILE="$work/order.km4"

"$bench" --benchmark_filter='BM_JobFile' --benchmark_repetitions="$runs" \
  --benchmark_report_aggregates_only=true

echo
echo "xmllint --noout on the same file ($(du -h "$KM4_BENCH_JOBFILE" | cut -f1), $runs runs), wall and CPU (user + system):"
TIMEFORMAT='%R %U %S'
samples="$(for _ in $(seq "$runs"); do { time xmllint --noout "$KM4_BENCH_JOBFILE" ; } 2>&1; done)"
median() { sort -n | awk '{ v[NR] = $1 } END { printf "median %d ms (min %d)", v[int((NR + 1) / 2)], v[1] }'; }
wall="$(echo "$samples" | awk '{ print $1 * 1000 }' | median)"
cpu="$(echo "$samples" | awk '{ print ($2 + $3) * 1000 }' | median)"
echo "xmllint_floor  wall $wall  CPU $cpu"

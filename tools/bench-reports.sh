#!/usr/bin/env bash
# The reports on a job order of 2,000 entries whose parts lists the demo catalogue computes:
# building each report in the program (Google Benchmark), then `km4 export` to CSV, PDF and
# the workshop HTML and PDF against `km4 show` on the same file, where loading the order dominates.
# Usage: tools/bench-reports.sh [BUILD_DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-${KM4_BUILD_DIR:-$root/build}}"
runs="${KM4_BENCH_RUNS:-5}"

bench="$build/bench/km4_bench"
km4="$build/program/km4"
for program in "$bench" "$km4"; do
  if [ ! -x "$program" ]; then
    echo "no $program: build the project first (tools/build.sh)" >&2
    exit 1
  fi
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export KM4_BENCH_REPORTS_JOBFILE="$work/order.km4"
export HOME="$work"

"$bench" --benchmark_filter='BM_Report' --benchmark_repetitions="$runs" --benchmark_report_aggregates_only=true

job="$KM4_BENCH_REPORTS_JOBFILE"
echo
echo "km4 on the same file ($(du -h "$job" | cut -f1), median of $runs runs, wall):"
TIMEFORMAT='%R'
median_ms() {
  local samples
  samples="$(for _ in $(seq "$runs"); do { time "$@" >/dev/null; } 2>&1; done)"
  echo "$samples" | awk '{ print $1 * 1000 }' | sort -n | awk '{ v[NR] = $1 } END { printf "%d", v[int((NR + 1) / 2)] }'
}
show=$(median_ms "$km4" show "$job")
csv=$(median_ms "$km4" export "$job" --report order --format csv -o "$work/out.csv" --company "Ditta")
pdf=$(median_ms "$km4" export "$job" --report order --format pdf -o "$work/out.pdf" --company "Ditta")
html=$(median_ms "$km4" export "$job" --report workshop --format html -o "$work/out.html")
wpdf=$(median_ms "$km4" export "$job" --report workshop --format pdf -o "$work/workshop.pdf")
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
printf "show             %5d ms\n" "$show"
printf "export csv       %5d ms  (%sx show)\n" "$csv" "$(ratio "$csv" "$show")"
printf "export pdf       %5d ms  (%sx show)\n" "$pdf" "$(ratio "$pdf" "$show")"
printf "export workshop  %5d ms  (%sx show)\n" "$html" "$(ratio "$html" "$show")"
printf "workshop pdf     %5d ms  (%sx show)\n" "$wpdf" "$(ratio "$wpdf" "$show")"

#!/usr/bin/env bash
# The order list on the large order of 2,000 windows: a column sorted and a search keystroke
# until the list is drawn again (under Xvfb), and "Verifica commessa" in the program against
# `km4 check` of the same file, whole process, where opening the file and the catalogue add.
# Usage: tools/bench-orderlist.sh [BUILD_DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-${KM4_BUILD_DIR:-$root/build}}"
runs="${KM4_BENCH_RUNS:-5}"

bench="$build/bench/km4_bench"
guibench="$build/bench/km4gui_bench"
km4="$build/program/km4"
for program in "$bench" "$guibench" "$km4"; do
  if [ ! -x "$program" ]; then
    echo "no $program: build the project first (tools/build.sh)" >&2
    exit 1
  fi
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export KM4_BENCH_REPORTS_JOBFILE="$work/order.km4"
export HOME="$work"

xvfb-run -a -s "-screen 0 1280x1024x24" "$guibench" --benchmark_filter='BM_OrderList' \
  --benchmark_repetitions="$runs" --benchmark_report_aggregates_only=true
echo
"$bench" --benchmark_filter='BM_VerificaCommessa' --benchmark_repetitions="$runs" \
  --benchmark_report_aggregates_only=true --benchmark_format=json >"$work/verifica.json"
verifica=$(python3 -c 'import json,sys; d=json.load(open(sys.argv[1])); print("%d" % next(b["real_time"] for b in d["benchmarks"] if b["name"].endswith("_median")))' "$work/verifica.json")

TIMEFORMAT='%R'
median_ms() {
  local samples
  samples="$(for _ in $(seq "$runs"); do { time "$@" >/dev/null 2>&1 || true; } 2>&1; done)"
  echo "$samples" | awk '{ print $1 * 1000 }' | sort -n | awk '{ v[NR] = $1 } END { printf "%d", v[int((NR + 1) / 2)] }'
}
check=$(median_ms "$km4" check "$KM4_BENCH_REPORTS_JOBFILE")
show=$(median_ms "$km4" show "$KM4_BENCH_REPORTS_JOBFILE")
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
echo "median of $runs runs:"
printf "Verifica commessa (in the program)  %5d ms  (%sx km4 check)\n" "$verifica" "$(ratio "$verifica" "$check")"
printf "km4 check (whole process, wall)     %5d ms\n" "$check"
printf "km4 show (opening alone, wall)      %5d ms\n" "$show"

#!/usr/bin/env bash
# Many windows at once against `km4 recompute` of the same order, whole process: importing
# the 2,000 windows of the benchmark order from a window list, and one change of all 2,000.
# The benchmark order's handle codes are made ones the entry dialog offers for each window's
# side first (4785 for every espagnolette, 4791.L/R for the lever handles), and its glass 10 mm,
# which every hinge carries on every size of the order, so that the rows are computed rather
# than refused; the change of all of them (a thinner glass, another quantity) refuses none.
# Usage: tools/bench-windowlist.sh [BUILD_DIR]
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
export HOME="$work"
KM4_BENCH_REPORTS_JOBFILE="$work/large.km4" "$bench" --benchmark_filter='BM_ReportCsv' >/dev/null

# The benchmark order's windows as a list, with handles the look-ups offer.
"$km4" export "$work/large.km4" --report entries --format csv -o "$work/raw.csv"
python3 - "$work/raw.csv" "$work/list.csv" <<'PY'
import csv, sys
with open(sys.argv[1], newline="", encoding="utf-8") as raw, open(sys.argv[2], "w", newline="", encoding="utf-8") as out:
    rows = csv.DictReader(raw)
    writer = csv.DictWriter(out, rows.fieldnames, lineterminator="\n")
    writer.writeheader()
    for row in rows:
        lever = row["TipoComando"] == "1"
        row["CodiceComandoID"] = ("1132" if row["Apertura"] == "1" else "1131") if lever else "1123"
        row["SpessoreVetro"] = "10"
        writer.writerow(row)
PY
header=(--customer "Serramenti Rossi" --extruder 2 --profile 202)
# The order those windows make: what recompute and the group change work on.
"$km4" import "$work/list.csv" -o "$work/order.km4" "${header[@]}" --skip-refused 2>/dev/null
echo "$("$km4" import "$work/list.csv" -o "$work/check.km4" "${header[@]}" --skip-refused 2>/dev/null) of 2000 rows"

# Wall and processor (user + system) time of each run; on a machine others share, the processor
# time is the steadier figure.
TIMEFORMAT='%R %U %S'
median() { sort -n | awk '{ v[NR] = $1 } END { printf "%d", v[int((NR + 1) / 2)] }'; }
measure() { # prints "wall_ms cpu_ms", the medians of $runs runs
  local samples
  samples="$(for _ in $(seq "$runs"); do { time "$@" >/dev/null 2>&1; } 2>&1; done)"
  echo "$(echo "$samples" | awk '{ print $1 * 1000 }' | median) $(echo "$samples" | awk '{ print ($2 + $3) * 1000 }' | median)"
}
read -r recompute recomputeCpu < <(measure "$km4" recompute "$work/order.km4" -o "$work/recomputed.km4" --allow-empty)
read -r import importCpu < <(measure "$km4" import "$work/list.csv" -o "$work/imported.km4" "${header[@]}" --skip-refused)
read -r change changeCpu < <(measure "$km4" set "$work/order.km4" SpessoreVetro=8 Quantita=2 -o "$work/changed.km4" \
  --skip-refused)
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
echo "median of $runs runs, whole process:     wall              processor"
printf "recompute          %6d ms               %6d ms\n" "$recompute" "$recomputeCpu"
printf "import 2,000 rows  %6d ms (%sx)       %6d ms (%sx recompute)\n" "$import" "$(ratio "$import" "$recompute")" \
  "$importCpu" "$(ratio "$importCpu" "$recomputeCpu")"
printf "set on all 2,000   %6d ms (%sx)       %6d ms (%sx recompute)\n" "$change" "$(ratio "$change" "$recompute")" \
  "$changeCpu" "$(ratio "$changeCpu" "$recomputeCpu")"

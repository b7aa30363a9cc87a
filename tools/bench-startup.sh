#!/usr/bin/env bash
# What a start of km4 costs, beside its floors in the same run: `km4 --version` and `km4 show` of
# an empty order against /bin/true and a C++ program that starts wxBase and prints a line (CPU
# time of the whole process, user and system, mean of many runs; and the shared libraries each
# loads). Then the recompute of the 2,000-window benchmark order: `km4 recompute` as a whole
# process beside its whole-process floor (km4_recompute_floor: the order read, the same
# statements through SQLite's C API, the same order written) and the loading of km4's catalogue
# module (a recompute of a missing file less `km4 --version`); and in the benchmark the recompute
# with the job file's load and save against the same statements prepared once through SQLite's
# C API between the same load and save.
# Usage: tools/bench-startup.sh [BUILD_DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-${KM4_BUILD_DIR:-$root/build}}"
runs="${KM4_BENCH_RUNS:-50}"
km4="$build/program/km4"
bench="$build/bench/km4_bench"
for program in "$km4" "$bench" "$build/bench/km4_recompute_floor"; do
  if [ ! -x "$program" ]; then
    echo "no $program: build the project first (tools/build.sh)" >&2
    exit 1
  fi
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export HOME="$work"

cat >"$work/empty.km4" <<'XML'
<?xml version="1.0" encoding="utf-8"?>
<km4_root>
  <Versione>1.25</Versione>
  <Cliente></Cliente>
  <Descrizione></Descrizione>
  <Estrusore>-1</Estrusore>
  <Profilo>-1</Profilo>
  <Serramenti>
    <Numero>0</Numero>
  </Serramenti>
</km4_root>
XML
# shellcheck disable=SC2046
c++ -O2 -x c++ - -o "$work/hello-wxbase" $(wx-config --cxxflags --libs base) <<'CPP'
#include <wx/init.h>
#include <wx/string.h>
#include <cstdio>
int main(int argc, char** argv)
{
    wxInitializer init(argc, argv);
    std::printf("%s\n", wxString("Kolmexa4 1.25").utf8_str().data());
    return 0;
}
CPP

# CPU (user + system) of one run, in ms, the mean of $runs.
cpu_ms() {
  local before after me="$BASHPID"
  before="$(awk '{ print $14 + $15 + $16 + $17 }' "/proc/$me/stat")"
  for _ in $(seq "$runs"); do "$@" >/dev/null 2>&1 || true; done
  after="$(awk '{ print $14 + $15 + $16 + $17 }' "/proc/$me/stat")"
  awk -v a="$after" -v b="$before" -v n="$runs" -v hz="$(getconf CLK_TCK)" \
    'BEGIN { printf "%.1f", (a - b) * 1000 / hz / n }'
}
libraries() { ldd "$1" | grep -c '=>\|ld-linux' || true; }

echo "Start, CPU per run (mean of $runs), shared libraries loaded:"
printf "  %-28s %6s ms  %3s libraries\n" "/bin/true" "$(cpu_ms /bin/true)" "$(libraries /bin/true)"
printf "  %-28s %6s ms  %3s libraries\n" "C++ hello with wxBase" "$(cpu_ms "$work/hello-wxbase")" \
  "$(libraries "$work/hello-wxbase")"
printf "  %-28s %6s ms  %3s libraries\n" "km4 --version" "$(cpu_ms "$km4" --version)" "$(libraries "$km4")"
printf "  %-28s %6s ms\n" "km4 show EMPTY.km4" "$(cpu_ms "$km4" show "$work/empty.km4")"

printf "  %-28s %6s ms\n" "km4 export workshop, empty" \
  "$(cpu_ms "$km4" export "$work/empty.km4" --report workshop --format html -o "$work/empty.html")"

echo
KM4_BENCH_REPORTS_JOBFILE="$work/order.km4" "$bench" --benchmark_filter=BM_ReportCsv --benchmark_min_time=0.01 \
  >/dev/null
# The recompute's statements and what it changes of the order, for the whole-process floor.
KM4_BENCH_RECOMPUTE_CAPTURE="$work/capture" "$bench" --benchmark_filter=BM_RicalcolaOrdineFloor \
  --benchmark_min_time=0.01 >/dev/null 2>&1
floor="$build/bench/km4_recompute_floor"
catalogue="$build/program/Kolmexa4.km4data"
runs="${KM4_BENCH_RECOMPUTE_RUNS:-10}"
recompute="$(cpu_ms "$km4" recompute "$work/order.km4" -o "$work/out.km4" --allow-empty)"
floor_ms="$(cpu_ms "$floor" "$catalogue" "$work/capture" "$work/order.km4" "$work/floor.km4")"
missing="$(runs=$((runs * 3)) cpu_ms "$km4" recompute "$work/missing.km4")"
version="$(runs=$((runs * 3)) cpu_ms "$km4" --version)"
same="the same bytes"
cmp -s "$work/out.km4" "$work/floor.km4" || same="DIFFERENT bytes"
echo "The recompute of the 2,000-window order, whole process (CPU per run, mean of $runs):"
printf "  %-44s %7s ms\n" "km4 recompute" "$recompute"
printf "  %-44s %7s ms  (wrote %s)\n" "floor (km4_recompute_floor)" "$floor_ms" "$same"
awk -v m="$missing" -v v="$version" -v r="$recompute" -v f="$floor_ms" 'BEGIN {
  load = m - v
  printf "  %-44s %7.1f ms  (recompute of a missing file %.1f less --version %.1f)\n", "module load", load, m, v
  printf "  %-44s %7.1f ms  %.2fx the floor\n", "km4 recompute less the module load", r - load, (r - load) / f
}'
echo "In one process (CPU, median), the recompute as km4 runs it (catalogue opened and checked, order"
echo "read, recomputed, written) and its floor (the same statements through SQLite's C API, prepared"
echo "once and bound per window, between the same read and the same write of the order):"
"$bench" --benchmark_filter='BM_RicalcolaOrdine' --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  2>/dev/null | grep -E '^BM_.*_median'

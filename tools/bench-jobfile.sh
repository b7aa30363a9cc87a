#!/usr/bin/env bash
# Times saving and loading a job order of 2,000 entries with 30 parts-list lines each, and
# reading hostile files of 10 MB (many small elements; line breaks inside one text), each in
# the plain form and in a form only the XML library reads. The floor is `xmllint --noout` on
# the same files: time and peak memory. Usage: tools/bench-jobfile.sh [BUILD_DIR]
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
[ -x /usr/bin/time ] || { echo "/usr/bin/time is missing (package time)" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export KM4_BENCH_JOBFILE="$work/order.km4"
export KM4_BENCH_HOSTILE_DIR="$work"

"$bench" --benchmark_filter='BM_JobFile(Save|Load)/' --benchmark_repetitions="$runs" \
  --benchmark_report_aggregates_only=true

median() { sort -n | awk '{ v[NR] = $1 } END { printf "%d", v[int((NR + 1) / 2)] }'; }

# xmllint on a file: median wall and CPU (user + system) in ms, and peak memory in MB.
floor() {
  local samples
  samples="$(for _ in $(seq "$runs"); do /usr/bin/time -f '%e %U %S %M' xmllint --noout "$1" 2>&1 >/dev/null; done)"
  printf '%s %s %s' \
    "$(echo "$samples" | awk '{ print $1 * 1000 }' | median)" \
    "$(echo "$samples" | awk '{ print ($2 + $3) * 1000 }' | median)" \
    "$(echo "$samples" | awk '{ print $4 / 1024 }' | median)"
}

echo
echo "xmllint --noout on the order file ($(du -h "$KM4_BENCH_JOBFILE" | cut -f1), $runs runs):"
read -r wall cpu peak <<<"$(floor "$KM4_BENCH_JOBFILE")"
echo "xmllint_floor  wall ${wall} ms  CPU ${cpu} ms  peak ${peak} MB"

echo
echo "Hostile files of 10 MB, km4 reader (each alone in its process, so its peak is its own) against xmllint:"
printf '%-22s %10s %10s %9s   %10s %10s %9s\n' file "km4 wall" "km4 CPU" "km4 peak" "xml wall" "xml CPU" "xml peak"
for args in "0 0 elements" "0 1 elements-library" "1 0 breaks" "1 1 breaks-library"; do
  read -r breaks library name <<<"$args"
  line="$("$bench" --benchmark_filter="BM_JobFileLoadHostile/breaks:$breaks/library:$library/" \
    --benchmark_repetitions="$runs" --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null |
    grep -E '(_median|real_time)",' | tail -1)"
  ours_wall="$(echo "$line" | cut -d, -f3 | awk '{ printf "%d", $1 }')"
  ours_cpu="$(echo "$line" | cut -d, -f4 | awk '{ printf "%d", $1 }')"
  ours_peak="$(echo "$line" | awk -F, '{ printf "%d", $NF }')"
  read -r wall cpu peak <<<"$(floor "$work/$name.km4")"
  printf '%-22s %7s ms %7s ms %6s MB   %7s ms %7s ms %6s MB\n' "$name.km4" "$ours_wall" "$ours_cpu" "$ours_peak" \
    "$wall" "$cpu" "$peak"
done

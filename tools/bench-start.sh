#!/usr/bin/env bash
# The program's start, whole process: from exec to the first paint of the main window, on a
# new order and on an order of 100,000 windows (103 MB), beside the floor measured in the same
# run: the toolkit alone showing an empty frame. Each program runs with KM4_FIRST_PAINT_REPORT,
# which makes it write the moment of its first paint and its processor time until then, and
# close. Then the main window with the 100,000 windows on screen: a page scrolled, a row
# clicked, a window added (build/bench/km4gui_bench). Needs a display:
#   xvfb-run -a -s "-screen 0 1280x1024x24" tools/bench-start.sh [BUILD_DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-${KM4_BUILD_DIR:-$root/build}}"
runs="${KM4_BENCH_RUNS:-7}"

program="$build/program/kolmexa4"
floor="$build/bench/km4_emptyframe"
guibench="$build/bench/km4gui_bench"
for needed in "$program" "$floor" "$guibench"; do
  [ -x "$needed" ] || { echo "no $needed: build the project first (tools/build.sh)" >&2; exit 1; }
done
[ -x /usr/bin/time ] || { echo "/usr/bin/time is missing (package time)" >&2; exit 1; }
[ -n "${DISPLAY:-}" ] || { echo "no display: run it under xvfb-run" >&2; exit 1; }

work="$(mktemp -d)"
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT
# The user's own settings are neither read nor written.
export HOME="$work" XDG_CONFIG_HOME="$work" XDG_STATE_HOME="$work/state"
# Xvfb resets when its last client leaves; one client that stays keeps it up between runs.
xprop -root -spy >/dev/null 2>&1 &

# The order of 100,000 windows, made by the benchmark that times the list on it.
job="$work/windows-100000.km4"
KM4_BENCH_VERYLARGE_JOBFILE="$job" "$guibench" --benchmark_filter='BM_VeryLargeList' \
  --benchmark_format=json >"$work/list.json"
[ -s "$job" ] || { echo "the order of 100,000 windows was not made" >&2; exit 1; }

# One run: "wall-ms-to-first-paint cpu-ms-to-first-paint peak-kB".
paint_once() {
  local start out wall cpu
  start="$(date +%s%N)"
  out="$(KM4_FIRST_PAINT_REPORT=1 /usr/bin/time -f '%M' -o "$work/rss" "$@")"
  wall="$(sed -n 's/.*wall_ns=\([0-9]*\).*/\1/p' <<<"$out")"
  cpu="$(sed -n 's/.*cpu_ms=\([0-9]*\).*/\1/p' <<<"$out")"
  [ -n "$wall" ] || { echo "$* never reported its first paint" >&2; exit 1; }
  echo "$(( (wall - start) / 1000000 )) $cpu $(tail -1 "$work/rss")"
}
median() { sort -n | awk '{ v[NR] = $1 } END { printf "%d", v[int((NR + 1) / 2)] }'; }
report() {
  local name="$1" samples="$2"
  printf "%-34s wall %5d ms  CPU %5d ms  peak %4d MB\n" "$name" \
    "$(cut -d' ' -f1 <<<"$samples" | median)" "$(cut -d' ' -f2 <<<"$samples" | median)" \
    "$(( $(cut -d' ' -f3 <<<"$samples" | median) / 1024 ))"
}

# Interleaved, so that a change in the machine's load touches all three alike.
floor_samples="" new_samples="" large_samples=""
for _ in $(seq "$runs"); do
  floor_samples+="$(paint_once "$floor")"$'\n'
  new_samples+="$(paint_once "$program")"$'\n'
  large_samples+="$(paint_once "$program" "$job")"$'\n'
done
echo "to the first paint of the main window, median of $runs runs (load: $(cut -d' ' -f1-3 /proc/loadavg)):"
report "empty frame of the toolkit (floor)" "$(sed '/^$/d' <<<"$floor_samples")"
report "kolmexa4 (new order)" "$(sed '/^$/d' <<<"$new_samples")"
report "kolmexa4 ORDER (100,000 windows)" "$(sed '/^$/d' <<<"$large_samples")"
echo "the order's file: $(( $(stat -c %s "$job") / 1048576 )) MB (memory bound: 3x the file)"
echo
echo "the list of 100,000 windows on screen (km4gui_bench, mean per action):"
python3 - "$work/list.json" <<'PY'
import json, sys
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    print("%-24s %8.1f ms" % (b["name"].split("/")[0], b["real_time"]))
PY

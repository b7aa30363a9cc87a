#!/usr/bin/env bash
# Opening a job order of 2,000 entries (parts lists computed on the demo catalogue) in the
# program, as a user does: `kolmexa4 ORDER.km4`, from the start of the process to the main
# window with the order's list on screen, and the process's peak memory; beside it `km4 show`
# of the same file, which reads the order without any window. Needs a display:
#   xvfb-run -a -s "-screen 0 1280x1024x24" tools/bench-open.sh [BUILD_DIR]
# KM4_BENCH_JOB=FILE measures that order instead (for instance one of 100,000 entries).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-${KM4_BUILD_DIR:-$root/build}}"
runs="${KM4_BENCH_RUNS:-5}"

bench="$build/bench/km4_bench"
program="$build/program/kolmexa4"
km4="$build/program/km4"
for needed in "$bench" "$program" "$km4"; do
  if [ ! -x "$needed" ]; then
    echo "no $needed: build the project first (tools/build.sh)" >&2
    exit 1
  fi
done
for tool in xdotool /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (tools/install-deps.sh installs it)" >&2; exit 1; }
done
[ -n "${DISPLAY:-}" ] || { echo "no display: run it under xvfb-run" >&2; exit 1; }

work="$(mktemp -d)"
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT
# The user's own settings are neither read nor written.
export HOME="$work" XDG_CONFIG_HOME="$work"
# Xvfb resets when its last client leaves; one client that stays keeps it up between runs.
xprop -root -spy >/dev/null 2>&1 &

job="${KM4_BENCH_JOB:-}"
if [ -z "$job" ]; then
  job="$work/order.km4"
  KM4_BENCH_REPORTS_JOBFILE="$job" "$bench" --benchmark_filter=BM_ReportCsv --benchmark_min_time=0.01 >/dev/null 2>&1
fi
[ -s "$job" ] || { echo "no order to open: $job" >&2; exit 1; }

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

# One run: prints "wall-milliseconds peak-kilobytes cpu-milliseconds" (CPU: user + system,
# which a busy machine inflates far less than the wall time).
# Without an order the program starts on a new one: the cost of the start alone. The main
# window is known by its title, "<order or new order> - Kolmexa4", whatever the language the
# program picked; an order's title carries its path.
open_once() {
  local pattern=" - Kolmexa4\$" start pid child="" id name ms shown=""
  [ $# -eq 0 ] || pattern="^$1 - Kolmexa4\$"
  start="$(now_ms)"
  /usr/bin/time -f '%M %U %S' -o "$work/rss" "$program" "$@" &
  pid=$!
  for _ in $(seq 1 6000); do
    [ -n "$child" ] || child="$(pgrep -P "$pid" -x kolmexa4 || true)"
    if [ -n "$child" ]; then
      for id in $(xdotool search --onlyvisible --pid "$child" --name '.' 2>/dev/null); do
        name="$(xdotool getwindowname "$id" 2>/dev/null || true)"
        if grep -q -- "$pattern" <<<"$name"; then shown=1; break 2; fi
      done
    fi
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.01
  done
  ms=$(( $(now_ms) - start ))
  if [ -z "$shown" ]; then
    echo "the main window of kolmexa4 $* never came on screen" >&2
    kill "$child" 2>/dev/null || true
    exit 1
  fi
  # The list is drawn in the same pass that maps the window; let it finish before stopping.
  sleep 0.5
  kill "$child" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo "$ms $(tail -1 "$work/rss" | awk '{ printf "%d %d", $1, ($2 + $3) * 1000 }')"
}

show_once() {
  local start ms
  start="$(now_ms)"
  /usr/bin/time -f '%M %U %S' -o "$work/rss" "$km4" show "$job" >/dev/null
  ms=$(( $(now_ms) - start ))
  echo "$ms $(tail -1 "$work/rss" | awk '{ printf "%d %d", $1, ($2 + $3) * 1000 }')"
}

median() { sort -n | awk '{ v[NR] = $1 } END { printf "%d", v[int((NR + 1) / 2)] }'; }
report() {
  local name="$1" samples="$2"
  printf "%-26s wall %6d ms  CPU %6d ms  peak %4d MB   (median of %d runs)\n" "$name" \
    "$(echo "$samples" | cut -d' ' -f1 | median)" "$(echo "$samples" | cut -d' ' -f3 | median)" \
    "$(( $(echo "$samples" | cut -d' ' -f2 | median) / 1024 ))" "$runs"
}

entries="$("$km4" show "$job" | sed -n 's/^Serramenti: //p')"
echo "order: $entries entries, $(du -h "$job" | cut -f1)"
open_samples="$(for _ in $(seq "$runs"); do open_once "$job"; done)"
empty_samples="$(for _ in $(seq "$runs"); do open_once; done)"
show_samples="$(for _ in $(seq "$runs"); do show_once; done)"
report "kolmexa4 ORDER (on screen)" "$open_samples"
report "kolmexa4 (new order)" "$empty_samples"
report "km4 show ORDER" "$show_samples"

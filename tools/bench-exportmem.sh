#!/usr/bin/env bash
# Peak memory and CPU of every `km4 export` format on job files with one enormous text (a
# description of words, of one word, of line breaks, a customer, a window's name: 30 MB each,
# the description of words also at 10 MB to show the time growing with the size) and on the
# 2,000-entry benchmark order, each beside the file's size, the bare start (the same export of
# an empty order, measured in the same run) and the bound of three times the file plus it.
# Usage: tools/bench-exportmem.sh [BUILD_DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-${KM4_BUILD_DIR:-$root/build}}"
km4="$build/program/km4"
bench="$build/bench/km4_bench"
for tool in "$km4" "$bench"; do
  [ -x "$tool" ] || { echo "no $tool: build the project first (tools/build.sh)" >&2; exit 1; }
done
[ -x /usr/bin/time ] || { echo "/usr/bin/time is missing (package time)" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export HOME="$work/home" SOURCE_DATE_EPOCH=1700000000
mkdir -p "$HOME"

KM4_BENCH_REPORTS_JOBFILE="$work/bench-order.km4" "$bench" --benchmark_filter=BM_ReportCsv \
  --benchmark_min_time=0.01 >/dev/null 2>&1
python3 - "$work" <<'PY'
import re, sys
d = sys.argv[1]
order = open(f'{d}/bench-order.km4', encoding='utf-8').read()
# The benchmark order's header and first two windows, with their parts lists.
m = re.search(r'(.*?<Numero>)\d+(</Numero>\n)(.*?)(    <Serramento2>)', order, re.S)
small = m.group(1) + '2' + m.group(2) + m.group(3) + '  </Serramenti>\n</km4_root>\n'
open(f'{d}/empty.km4', 'w').write('<km4_root/>\n')
def put(tag, text):
    return re.sub(f'<{tag}>.*?</{tag}>', lambda _: f'<{tag}>{text}</{tag}>', small, count=1, flags=re.S)
mb = 1000 * 1000
shapes = {
    'descr-words-10': ('Descrizione', 'parola ' * (10 * mb // 7)),
    'descr-words': ('Descrizione', 'parola ' * (30 * mb // 7)),
    'descr-word': ('Descrizione', 'x' * (30 * mb)),
    'descr-breaks': ('Descrizione', 'riga\n' * (30 * mb // 5)),
    'customer': ('Cliente', 'parola ' * (30 * mb // 7)),
    'window-name': ('Nome', 'parola ' * (30 * mb // 7)),
}
for name, (tag, text) in shapes.items():
    open(f'{d}/{name}.km4', 'w', encoding='utf-8').write(put(tag, text))
PY

# CPU (user + system) in ms and peak memory in MB of one run.
measure() { /usr/bin/time -f '%U %S %M' "$@" 2>&1 >/dev/null | tail -1 | awk '{ printf "%d %.1f", ($1 + $2) * 1000, $3 / 1024 }'; }
formats=("order csv" "order html" "order pdf" "workshop html" "workshop pdf" "entries csv")
measure_export() { # FILE REPORT FORMAT
  measure "$km4" export "$1" --report "$2" --format "$3" -o "$work/out.$3" --company "Ditta Srl"
}

declare -A bare_peak
printf '%-16s' "bare start"
for f in "${formats[@]}"; do
  read -r report format <<<"$f"
  read -r cpu peak <<<"$(measure_export "$work/empty.km4" "$report" "$format")"
  bare_peak[$f]=$peak
  printf ' | %-13s %4s ms %5s MB' "$f" "$cpu" "$peak"
done
echo
read -r show_cpu show_peak <<<"$(measure "$km4" show "$work/empty.km4")"
echo "(km4 show of the empty order: ${show_cpu} ms, ${show_peak} MB)"
echo
printf '%-16s %8s | %-13s %7s %8s %8s\n' file size format CPU peak bound
for name in descr-words-10 descr-words descr-word descr-breaks customer window-name bench-order; do
  file="$work/$name.km4"
  mb="$(stat -c %s "$file" | awk '{ printf "%.1f", $1 / 1048576 }')"
  read -r cpu peak <<<"$(measure "$km4" show "$file")"
  printf '%-16s %5s MB | %-13s %4s ms %5s MB\n' "$name" "$mb" "show" "$cpu" "$peak"
  for f in "${formats[@]}"; do
    read -r report format <<<"$f"
    read -r cpu peak <<<"$(measure_export "$file" "$report" "$format")"
    bound="$(awk -v s="$mb" -v b="${bare_peak[$f]}" 'BEGIN { printf "%.1f", 3 * s + b }')"
    printf '%-16s %8s | %-13s %4s ms %5s MB %5s MB\n' "" "" "$f" "$cpu" "$peak" "$bound"
  done
done

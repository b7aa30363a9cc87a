#!/usr/bin/env bash
# Peak memory and CPU of `km4 show` on job files of 10 MB in every hostile shape (a customer
# text of line breaks, many small elements, a long name, unknown elements nested deep), on the
# 2,000-entry benchmark order and on a 100,000-window order, each beside its floor in the same
# run: `xmllint --noout --huge` on the same file, and `km4 show` of an empty order (the bound
# for memory is three times the file plus that bare start). The "-library" files define an
# entity, which only the XML library (expat) reads; beside them, a bare expat program that
# parses the whole file without a handler, the floor of that road.
# Usage: tools/bench-jobmem.sh [BUILD_DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-${KM4_BUILD_DIR:-$root/build}}"
km4="$build/program/km4"
bench="$build/bench/km4_bench"
for tool in "$km4" "$bench"; do
  [ -x "$tool" ] || { echo "no $tool: build the project first (tools/build.sh)" >&2; exit 1; }
done
command -v xmllint >/dev/null || { echo "xmllint is missing (package libxml2-utils)" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "/usr/bin/time is missing (package time)" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
python3 - "$work" <<'PY'
import sys
d = sys.argv[1]
n = 10 * 1000 * 1000
files = {
    'empty': '<km4_root/>\n',
    'breaks': '<km4_root><Cliente>' + '\n' * n + 'x</Cliente></km4_root>\n',
    'breaks-doctype': '<!DOCTYPE km4_root SYSTEM "km4.dtd"><km4_root><Cliente>' + '\n' * n + 'x</Cliente></km4_root>\n',
    'breaks-library': '<!DOCTYPE km4_root [<!ENTITY e "v">]><km4_root><Cliente>' + '\n' * n + 'x</Cliente></km4_root>\n',
    'elements': '<km4_root>' + '<a/>' * (n // 4) + '</km4_root>\n',
    'elements-library': '<!DOCTYPE km4_root [<!ENTITY e "v">]><km4_root>' + '<a/>' * (n // 4) + '</km4_root>\n',
    'long-name': '<km4_root><' + 'n' * n + '/></km4_root>\n',
}
unit = '<a>' * 999 + '</a>' * 999
files['deep'] = '<km4_root>' + unit * (n // len(unit)) + '</km4_root>\n'
for name, text in files.items():
    open(f'{d}/{name}.km4', 'w').write(text)
PY
KM4_BENCH_JOBFILE="$work/bench-order.km4" "$bench" --benchmark_filter='BM_JobFileSave' --benchmark_min_time=0.01 \
  >/dev/null 2>&1
sed 's/^n=4000$/n=100000/' "$root/tools/grid-order.py" >"$work/grid.py"
cc -O2 -x c - -o "$work/expat-floor" -lexpat <<'C'
#include <expat.h>
#include <stdio.h>
#include <stdlib.h>
int main(int argc, char** argv)
{
    FILE* f = fopen(argv[1], "rb");
    if (!f || fseek(f, 0, SEEK_END) != 0)
        return 2;
    long size = ftell(f);
    char* bytes = malloc(size > 0 ? size : 1);
    rewind(f);
    if (!bytes || fread(bytes, 1, size, f) != (size_t)size)
        return 2;
    XML_Parser parser = XML_ParserCreate(NULL);
    if (XML_Parse(parser, bytes, (int)size, XML_TRUE) != XML_STATUS_OK)
    {
        fprintf(stderr, "%s\n", XML_ErrorString(XML_GetErrorCode(parser)));
        return 1;
    }
    return 0;
}
C
python3 "$work/grid.py" "$work/windows-100000.km4"

# CPU (user + system) in ms and peak memory in MB: the median of KM4_BENCH_RUNS runs (3 by
# default), so that a busy machine's outliers fall out.
runs="${KM4_BENCH_RUNS:-3}"
measure() {
  local samples
  samples="$(for _ in $(seq "$runs"); do
    /usr/bin/time -f '%U %S %M' "$@" 2>&1 >/dev/null | tail -1 | awk '{ printf "%d %.1f\n", ($1 + $2) * 1000, $3 / 1024 }'
  done)"
  printf '%s %s' "$(echo "$samples" | awk '{ print $1 }' | sort -n | sed -n "$(((runs + 1) / 2))p")" \
    "$(echo "$samples" | awk '{ print $2 }' | sort -n | sed -n "$(((runs + 1) / 2))p")"
}

read -r bare_cpu bare_peak <<<"$(measure "$km4" show "$work/empty.km4")"
echo "bare start (km4 show of an empty order): CPU ${bare_cpu} ms, peak ${bare_peak} MB; medians of $runs runs"
echo "reading: km4's CPU less the bare start's; x xmllint: reading against xmllint's whole CPU"
printf '%-22s %8s | %9s %9s %9s %9s | %9s %9s %10s | %9s %9s\n' file size "km4 CPU" reading "km4 peak" "bound" "xml CPU" \
  "xml peak" "x xmllint" "expat CPU" "expat peak"
for name in breaks breaks-doctype breaks-library elements elements-library long-name deep bench-order windows-100000; do
  file="$work/$name.km4"
  mb="$(stat -c %s "$file" | awk '{ printf "%.1f", $1 / 1048576 }')"
  read -r cpu peak <<<"$(measure "$km4" show "$file")"
  read -r xcpu xpeak <<<"$(measure xmllint --noout --huge "$file")"
  bound="$(awk -v s="$mb" -v b="$bare_peak" 'BEGIN { printf "%.1f", 3 * s + b }')"
  reading=$((cpu > bare_cpu ? cpu - bare_cpu : 0))
  ratio="$(awk -v r="$reading" -v x="$xcpu" 'BEGIN { if (x > 0) printf "%.2f", r / x; else print "-" }')"
  expat="        -         -"
  if [[ "$name" == *-library ]]; then
    read -r ecpu epeak <<<"$(measure "$work/expat-floor" "$file")"
    expat="$(printf '%6s ms %6s MB' "$ecpu" "$epeak")"
  fi
  printf '%-22s %6s MB | %6s ms %6s ms %6s MB %6s MB | %6s ms %6s MB %10s | %s\n' "$name.km4" "$mb" "$cpu" "$reading" \
    "$peak" "$bound" "$xcpu" "$xpeak" "$ratio" "$expat"
done

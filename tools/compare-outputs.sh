#!/usr/bin/env bash
# Whether two builds give the same outputs: km4 recompute, check, show and export (every report
# in every format it offers, in the six languages) on the 2,000-entry benchmark order and on a
# grid of 4,000 windows over the entry's choices. For a change meant to keep behaviour: build
# the code before it into one folder and after it into another, then
#   tools/compare-outputs.sh BUILD_BEFORE BUILD_AFTER
# PDFs are compared by their text (their creation date differs from run to run).
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
before="$1" after="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export HOME="$work/home" SOURCE_DATE_EPOCH=1700000000
mkdir -p "$HOME"

order="$work/order.km4" grid="$work/grid.km4"
KM4_BENCH_REPORTS_JOBFILE="$order" "$before/bench/km4_bench" --benchmark_filter=BM_ReportCsv \
  --benchmark_min_time=0.01 >/dev/null || exit 2
"$root/tools/grid-order.py" "$grid" || exit 2

outputs() { # KM4 OUT
  local km4="$1" out="$2" job lang name
  mkdir -p "$out"
  for job in order grid; do
    for lang in it fr de en es ru; do
      name="$job-$lang"
      "$km4" recompute "$work/$job.km4" -o "$out/$name.km4" --allow-empty --language "$lang" >"$out/$name.recompute" 2>&1
      echo "exit $?" >>"$out/$name.recompute"
      "$km4" check "$work/$job.km4" --language "$lang" >"$out/$name.check" 2>&1
      echo "exit $?" >>"$out/$name.check"
      for format in csv html pdf; do
        "$km4" export "$out/$name.km4" --report order --format "$format" -o "$out/$name.order.$format" \
          --company "Ditta Srl" --language "$lang" >/dev/null 2>&1
      done
      "$km4" export "$out/$name.km4" --report workshop --format html -o "$out/$name.workshop.html" \
        --language "$lang" >/dev/null 2>&1
      "$km4" show "$out/$name.km4" 2>&1 | sed "s#$out#OUT#g" >"$out/$name.show"
    done
  done
  for pdf in "$out"/*.pdf; do
    pdftotext -layout "$pdf" "$pdf.txt" && rm "$pdf"
  done
}

outputs "$before/program/km4" "$work/before"
outputs "$after/program/km4" "$work/after"
if diff -r "$work/before" "$work/after"; then
  echo "same outputs ($(ls "$work/after" | wc -l) files)"
else
  exit 1
fi

#!/usr/bin/env bash
# Runs the job-file fuzzing target of a checking build for a bounded time.
#   tools/fuzz.sh CHECK_BUILD_DIR [SECONDS]
# Seeds: the committed corpus (tests/fuzz/corpus) and every file under tests/data. What the
# run discovers stays in a scratch folder; to keep inputs that reach new code, merge them
# into the corpus by hand:  km4_fuzz_jobfile -merge=1 tests/fuzz/corpus NEW_INPUTS...
# A crash, a sanitizer report, a hang or a runaway allocation fails the run; the input that
# caused it is left in CHECK_BUILD_DIR/fuzz-artifacts to replay (km4_fuzz_jobfile FILE).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$1"
seconds="${2:-60}"
fuzzer="$build/tests/km4_fuzz_jobfile"
[ -x "$fuzzer" ] || { echo "fuzz.sh: $fuzzer not built (a checking build made with clang and -DKM4_FUZZ=ON)" >&2; exit 2; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
artifacts="$build/fuzz-artifacts"
mkdir -p "$artifacts"
log="$build/fuzz.log"

status=0
# A job file the program meets is a few kilobytes; 64 KiB leaves room for deep nesting and
# long texts. The timeout is per input: no input of that size may keep the reader busy for it.
"$fuzzer" -max_total_time="$seconds" -max_len=65536 -timeout=25 -rss_limit_mb=2048 \
  -dict="$root/tests/fuzz/jobfile.dict" -artifact_prefix="$artifacts/" -print_final_stats=1 \
  "$work" "$root/tests/fuzz/corpus" "$root/tests/data" >"$log" 2>&1 || status=$?

if [ "$status" -ne 0 ]; then
  tail -n 80 "$log"
  echo "FAIL: the job-file fuzzer stopped with status $status; inputs in $artifacts, log in $log"
  exit 1
fi
runs="$(grep -o '^stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')"
echo "ok: job-file fuzzer, ${seconds} s, $runs inputs, no crash (log in $log)"

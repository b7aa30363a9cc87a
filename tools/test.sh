#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the core tests directly, the GUI
# tests on a virtual display (Xvfb) of their own, the package test; then the checking
# stages: the core tests again under AddressSanitizer and UndefinedBehaviorSanitizer, and
# the job-file fuzzer for a minute, both from a clang build in a folder of its own.
# KM4_CHECKS=0 leaves the checking stages out (a quicker run while working; CI keeps them).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${KM4_BUILD_DIR:-$root/build}"
check="${KM4_CHECK_BUILD_DIR:-$build-check}"
"$root/tools/install-deps.sh"
"$root/tools/build.sh"

status=0
ctest --test-dir "$build" -L core -j"$(nproc)" --output-on-failure --timeout 300 || status=1
# GUI tests share one display and the input focus, so they run one at a time.
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
  ctest --test-dir "$build" -L gui --output-on-failure --timeout 300 || status=1
ctest --test-dir "$build" -L package --output-on-failure --timeout 600 || status=1

if [ "${KM4_CHECKS:-1}" != 0 ]; then
  "$root/tools/build-check.sh" "$check" || exit 1
  # Any report ends the test that hit it with a failure; leaks count as reports too.
  export LSAN_OPTIONS="suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  ctest --test-dir "$check" -L core -j"$(nproc)" --output-on-failure --timeout 600 || status=1
  "$root/tools/fuzz.sh" "$check" "${KM4_FUZZ_SECONDS:-60}" || status=1
fi
exit $status

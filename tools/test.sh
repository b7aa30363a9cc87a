#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the core tests directly, the GUI
# tests on a virtual display (Xvfb) of their own.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${KM4_BUILD_DIR:-$root/build}"
"$root/tools/install-deps.sh"
"$root/tools/build.sh"

status=0
ctest --test-dir "$build" -L core -j"$(nproc)" --output-on-failure --timeout 300 || status=1
# GUI tests share one display and the input focus, so they run one at a time.
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
  ctest --test-dir "$build" -L gui --output-on-failure --timeout 300 || status=1
exit $status

#!/usr/bin/env bash
# Configures and builds Kolmexa4 into build/ (the program folder is build/program).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${KM4_BUILD_DIR:-$root/build}"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE="${KM4_BUILD_TYPE:-RelWithDebInfo}" >/dev/null
cmake --build "$build" -j"$(nproc)"

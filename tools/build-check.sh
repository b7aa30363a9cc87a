#!/usr/bin/env bash
# Builds the checking build: clang with AddressSanitizer and UndefinedBehaviorSanitizer, the
# core tests, km4 and the job-file fuzzing target; nothing of the GUI.
#   tools/build-check.sh [BUILD_DIR]   (default build-check)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
check="${1:-$root/build-check}"
CXX=clang++ cmake -S "$root" -B "$check" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DKM4_SANITIZE=ON -DKM4_FUZZ=ON -DKM4_BUILD_BENCH=OFF >/dev/null
cmake --build "$check" -j"$(nproc)" --target km4core_tests km4 km4_fuzz_jobfile

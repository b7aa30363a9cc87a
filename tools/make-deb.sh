#!/usr/bin/env bash
# Makes the .deb from a finished build with CPack; prints the package's path.
#   tools/make-deb.sh BUILD_DIR OUTPUT_FOLDER
# Shared by tools/package.sh and the package test, which installs it into a scratch root.
set -euo pipefail
build="$1"
out="$2"
mkdir -p "$out"
rm -f "$out"/kolmexa4_*.deb
log="$out/cpack.log"
if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$log" 2>&1; then
  cat "$log" >&2
  echo "make-deb.sh: cpack failed" >&2
  exit 1
fi
deb="$(ls "$out"/kolmexa4_*.deb)"
echo "$deb"

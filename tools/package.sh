#!/usr/bin/env bash
# Builds the Debian package of Kolmexa4 and checks it with lintian.
#   tools/package.sh [OUTPUT_FOLDER]   (default build/package)
# Installs what is missing and builds first; prints the package's path at the end.
# Install it with:  sudo apt install ./build/package/kolmexa4_1.25_amd64.deb
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${KM4_BUILD_DIR:-$root/build}"
out="${1:-$build/package}"
"$root/tools/install-deps.sh"
"$root/tools/build.sh"
deb="$("$root/tools/make-deb.sh" "$build" "$out")"
# Errors fail the script; warnings and notes are shown for whoever reads them.
lintian --fail-on error --display-info "$deb"
echo "$deb"

#!/usr/bin/env bash
# Installs what is missing, builds, and starts Kolmexa4 on the bundled demo catalogue.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/install-deps.sh"
"$root/tools/build.sh"
exec "${KM4_BUILD_DIR:-$root/build}/program/kolmexa4" "$@"

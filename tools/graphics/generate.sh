#!/usr/bin/env bash
# Redraws the pictures compiled into Kolmexa4 and writes them into graphics/.
# Needs a C++ compiler and cairo (libcairo2-dev). Run it after changing the drawings and
# commit its output together with the change.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
out=${1:-"$here/../../graphics"}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

c++ -std=c++20 -O1 -Wall -Wextra -o "$work/GenerateGraphics" "$here/GenerateGraphics.cpp" \
  $(pkg-config --cflags --libs cairo)
"$work/GenerateGraphics" "$out"

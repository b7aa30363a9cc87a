#!/usr/bin/env bash
# Redraws the pictures compiled into Kolmexa4 and writes them into graphics/, the report
# pictures installed beside the program into install/images/, and the program icon for the
# desktop's icon theme into install/desktop/icons/.
# Needs a C++ compiler, cairo (libcairo2-dev) and ImageMagick's convert (imagemagick). Run it
# after changing the drawings and commit its output together with the change.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
out=${1:-"$here/../../graphics"}
images=${2:-"$here/../../install/images"}
icons=${3:-"$here/../../install/desktop/icons"}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

c++ -std=c++20 -O1 -Wall -Wextra -o "$work/GenerateGraphics" "$here/GenerateGraphics.cpp" \
  $(pkg-config --cflags --libs cairo)
mkdir -p "$work/report"
mkdir -p "$icons"
"$work/GenerateGraphics" "$out" "$work/report" "$icons"

# The HTML reports show GIF pictures; the PDF exports place the large PNGs.
for name in SingolaLGrande SingolaRGrande DoppiaLGrande DoppiaRGrande LogoTarvoStampe; do
  convert "$work/report/$name.png" -strip "$images/$name.gif"
  cp "$work/report/${name}_pdf.png" "$images/$name.png"
done

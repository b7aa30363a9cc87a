#!/usr/bin/env bash
# The floors of the code, read from its includes: the ground floor (base/) stands on nothing
# of ours; no core file includes a window file (one under a ui/ folder); nothing below the
# shell includes the shell (app/ui/), the main window (mainframe/) or the settings and
# language of the program (app/), which reach the floors below only as arguments.
#   LayersTest.sh SOURCE_DIR
set -u
cd "$1" || exit 2
failed=0

# Prints "file: header" for every project include of the files given.
includes() {
  grep -Ho '^#include "[^"]*"' "$@" 2>/dev/null | sed 's/:#include "\(.*\)"$/: \1/'
}

refuse() { # description, pattern of forbidden headers, files...
  local what="$1" pattern="$2"
  shift 2
  local found
  found="$(includes "$@" | grep -E ": ($pattern)")"
  if [ -n "$found" ]; then
    echo "FAIL: $what:"
    echo "$found"
    failed=1
  fi
}

sources() { find "$@" \( -name '*.cpp' -o -name '*.h' \) 2>/dev/null; }

mapfile -t ground < <(sources base)
found="$(includes "${ground[@]}" | grep -v ': base/')"
if [ -n "$found" ]; then
  echo "FAIL: the ground floor includes a floor above it:"
  echo "$found"
  failed=1
fi
mapfile -t groundCore < <(sources base -not -path '*/ui/*')
refuse "a core file of the ground floor includes a window file" '.*/ui/' "${groundCore[@]}"

mapfile -t core < <(sources job catalogue entry reports update graphics app mainframe -not -path '*/ui/*')
refuse "a core file includes a window file" '.*/ui/' "${core[@]}"

mapfile -t below < <(sources job catalogue entry reports update graphics)
refuse "a file below the shell includes the shell, the main window or the program's settings" \
  'app/|mainframe/' "${below[@]}"

mapfile -t cli < <(sources tools/km4)
refuse "km4 includes a window file or the main window" '.*/ui/|mainframe/' "${cli[@]}"

[ "$failed" = 0 ] && echo "the floors hold"
exit "$failed"

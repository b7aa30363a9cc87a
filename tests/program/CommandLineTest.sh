#!/usr/bin/env bash
# The program's command line, as a user types it: the options answer on the terminal and end
# the program without a window (they run here without a display) and without settings; a job
# file given as argument opens in the main window.
#   CommandLineTest.sh PROGRAM_DIR
# The second half needs a display (the test suite runs it under Xvfb) and xdotool.
set -u
program_dir="$1"
# shellcheck source=ProgramTest.sh
. "$(dirname "$0")/ProgramTest.sh"
usage="Uso: kolmexa4 [FILE.km4]"

# arguments | exit status | first line on stdout | first line on stderr ("" for none)
while IFS='|' read -r args status out err; do
  # shellcheck disable=SC2086 # the arguments are split as the shell would split them
  env -u DISPLAY -u WAYLAND_DISPLAY "$program_dir/kolmexa4" $args >"$work/out" 2>"$work/err"
  got=$?
  [ "$got" -eq "$status" ] || fail "'$args': exit status $got, expected $status ($(head -1 "$work/err"))"
  [ "$(head -1 "$work/out")" = "$out" ] || fail "'$args': stdout begins '$(head -1 "$work/out")', expected '$out'"
  [ "$(head -1 "$work/err")" = "$err" ] || fail "'$args': stderr begins '$(head -1 "$work/err")', expected '$err'"
  if [ "$status" -eq 2 ]; then
    grep -qxF "$usage" "$work/err" || fail "'$args': no usage on stderr"
  fi
  [ ! -e "$HOME/.Kolmexa4" ] || fail "'$args': settings were written"
  echo "ok: '$args'"
done <<TABLE
--help|0|$usage|
--version|0|Kolmexa4 1.25|
ordine.km4 --version|0|Kolmexa4 1.25|
--version --help|0|Kolmexa4 1.25|
--bogus|2||kolmexa4: opzione sconosciuta '--bogus'
-h|2||kolmexa4: opzione sconosciuta '-h'
ordine.km4 --versione|2||kolmexa4: opzione sconosciuta '--versione'
TABLE
[ "$(env -u DISPLAY "$program_dir/kolmexa4" --version)" = "Kolmexa4 1.25" ] || fail "--version: more than one line"

# A job file on the command line, in a program folder of its own.
keep_display

folder="$work/program"
mkdir -p "$folder"
cp "$program_dir/kolmexa4" "$program_dir/Kolmexa4.km4data" "$folder/"
job='<?xml version="1.0" encoding="utf-8"?>
<km4_root>
  <Cliente>Rossi</Cliente>
  <Estrusore>-1000</Estrusore>
</km4_root>'
echo "$job" >"$folder/ordine.km4"
echo "$job" >"$work/-strano.km4"
echo "$job" >"$work/altrove.km4"

# A relative name is where the shell that started the program sees it, never in the program's
# folder: "ordine.km4" there is not the one meant, and the message box (titled as the program)
# names the file looked for.
# arguments | window title
while IFS='|' read -r args title; do
  # shellcheck disable=SC2086
  (cd "$work" && exec "$folder/kolmexa4" $args) &
  pid=$!
  wait_window "$pid" "$title" >/dev/null || fail "'$args': no window titled '$title'"
  kill "$pid"
  wait "$pid" 2>/dev/null
  echo "ok: '$args'"
done <<TABLE
$work/altrove.km4|$work/altrove.km4 - Kolmexa4
altrove.km4|$work/altrove.km4 - Kolmexa4
program/ordine.km4|$folder/ordine.km4 - Kolmexa4
-- -strano.km4|$work/-strano.km4 - Kolmexa4
ordine.km4|Kolmexa4
manca.km4|Kolmexa4
ordine.km4 altrove.km4|Nuova commessa - Kolmexa4
|Nuova commessa - Kolmexa4
TABLE

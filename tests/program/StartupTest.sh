#!/usr/bin/env bash
# Starts the real program the way a user does and checks how it ends.
#   StartupTest.sh PROGRAM_DIR
# Needs a display (the test suite runs it under Xvfb) and xdotool to answer message boxes.
set -u
program_dir="$1"
# shellcheck source=ProgramTest.sh
. "$(dirname "$0")/ProgramTest.sh"
keep_display

# Answers the program's message box with Enter, then expects it to end with status 1.
expect_box_then_exit_1() {
  local folder="$1" what="$2"
  "$folder/kolmexa4" &
  local pid=$!
  local box
  box="$(wait_window "$pid" 'Kolmexa4')" || fail "$what: no message box appeared"
  sleep 0.3
  kill -0 "$pid" 2>/dev/null || fail "$what: the program did not wait for the message box"
  xdotool windowfocus --sync "$box" key Return
  local status=0
  wait "$pid" || status=$?
  [ "$status" -eq 1 ] || fail "$what: exit status $status, expected 1"
  [ ! -e "$HOME/.Kolmexa4" ] || fail "$what: settings were written on the failure path"
  echo "ok: $what"
}

# A program folder of its own, with the given catalogue (or none).
make_folder() {
  local folder="$work/$1"
  mkdir -p "$folder"
  cp "$program_dir/kolmexa4" "$folder/"
  echo "$folder"
}

old="$(make_folder old)"
sqlite3 "$old/Kolmexa4.km4data" "CREATE TABLE DATI_SERVIZIO (ID, testo); INSERT INTO DATI_SERVIZIO VALUES (1, '20091231');"
expect_box_then_exit_1 "$old" "too-old catalogue"

missing="$(make_folder missing)"
expect_box_then_exit_1 "$missing" "missing catalogue"
[ -f "$missing/Kolmexa4.km4data" ] && [ ! -s "$missing/Kolmexa4.km4data" ] \
  || fail "missing catalogue: no empty file was left behind"

corrupt="$(make_folder corrupt)"
head -c 4096 /dev/urandom > "$corrupt/Kolmexa4.km4data"
expect_box_then_exit_1 "$corrupt" "corrupt catalogue"

# The real program folder with the demo catalogue: the main window opens on a new order.
# Starting it without one would leave an empty catalogue file in the build's program folder.
[ -s "$program_dir/Kolmexa4.km4data" ] || fail "demo catalogue: not built"
# An Italian system, nothing stored: the program speaks the system's language.
LC_ALL=it_IT.UTF-8 "$program_dir/kolmexa4" &
pid=$!
main="$(wait_window "$pid" 'Nuova commessa - Kolmexa4')" || fail "demo catalogue: no main window"
if [ -n "${KM4_SCREENSHOT:-}" ]; then
  sleep 1
  import -window root "$KM4_SCREENSHOT" 2>/dev/null || true
fi
# Over a file-size limit a save must fail with its message, not the signal kill the program
# with the order unsaved: SIGXFSZ (25) is ignored, bit 24 of the mask.
sig_ignored="$(awk '/^SigIgn:/ { print $2 }' "/proc/$pid/status")"
(( (16#$sig_ignored >> 24) & 1 )) || fail "demo catalogue: SIGXFSZ is not ignored (SigIgn $sig_ignored)"
kill "$pid"
echo "ok: demo catalogue starts"

# The stored language wins over the system's; an unknown stored code is said once, in one
# box, and the system's language is used.
start_with_language() {
  local stored="$1" system="$2"
  printf '[Settings]\nui_language=%s\n' "$stored" >"$HOME/.Kolmexa4"
  LC_ALL="$system" "$program_dir/kolmexa4" &
  pid=$!
}

start_with_language de it_IT.UTF-8
wait_window "$pid" 'Neuer Auftrag - Kolmexa4' >/dev/null || fail "stored German: no German main window"
kill "$pid"; wait "$pid" 2>/dev/null
echo "ok: stored language"

start_with_language 'xx_bogus' fr_FR.UTF-8
box="$(wait_window "$pid" 'Kolmexa4')" || fail "unknown code: no message box"
others() { xdotool search --onlyvisible --pid "$pid" --name '.' 2>/dev/null | grep -vx "$1"; }
sleep 0.3
[ -z "$(others "$box")" ] || fail "unknown code: more than the one message box"
xdotool windowfocus --sync "$box" key Return
main="$(wait_window "$pid" 'Nouvelle commande - Kolmexa4')" || fail "unknown code: no main window in the system's French"
sleep 1
[ -z "$(others "$main")" ] || fail "unknown code: the message came again"
kill "$pid"; wait "$pid" 2>/dev/null
echo "ok: unknown stored language"

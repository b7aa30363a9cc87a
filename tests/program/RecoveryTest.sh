#!/usr/bin/env bash
# The recovery copy across real processes: a program killed with SIGKILL leaves its copy, the
# next start offers it and restores the order, and programs running at once are never
# offered each other's copy.
#   RecoveryTest.sh PROGRAM_DIR JOB_FILE
# Needs a display (the test suite runs it under Xvfb) and xdotool to answer message boxes.
set -u
program_dir="$1"
sample="$2"
# shellcheck source=ProgramTest.sh
. "$(dirname "$0")/ProgramTest.sh"
keep_display

export XDG_STATE_HOME="$work/state"
recovery="$XDG_STATE_HOME/kolmexa4/recovery"
mkdir -p "$recovery"
# The program names its copy after the host's short name, as the system gives it.
host="$(uname -n)"
host="${host%%.*}"
# The order as km4 shows it, without the line that names the file.
show() { "$program_dir/km4" show "$1" --catalogue "$program_dir/Kolmexa4.km4data" | tail -n +2; }

# A copy left by a program that is gone, of an order saved in ordine.km4 that the file on disk
# no longer has (the file is an empty order).
order="$work/ordine.km4"
printf 'not read by the restore\n' >"$order"
sleep 60 & dead=$!
kill -9 "$dead"; wait "$dead" 2>/dev/null
cp "$sample" "$recovery/$host-$dead.km4"
printf '1767000000\n%s' "$order" >"$recovery/$host-$dead.km4.info"

# Starts the program, answers the offer with Enter (Ripristina) and waits for the order.
start_and_restore() {
  local what="$1"
  "$program_dir/kolmexa4" &
  pid=$!
  local box
  box="$(wait_window "$pid" 'Kolmexa4')" || fail "$what: no offer of the copy"
  sleep 0.3
  xdotool windowfocus --sync "$box" key Return
  wait_window "$pid" "$order - Kolmexa4" >/dev/null || fail "$what: the order was not restored"
  # The restored order is in the new program's own copy, the old one is gone.
  for _ in $(seq 1 50); do [ -s "$recovery/$host-$pid.km4.info" ] && break; sleep 0.1; done
  [ -s "$recovery/$host-$pid.km4" ] || fail "$what: no copy of the restored order"
  diff <(show "$sample") <(show "$recovery/$host-$pid.km4") >/dev/null \
    || fail "$what: the copy does not hold the windows of the order"
  echo "ok: $what"
}

start_and_restore "copy of a program that is gone"
[ ! -e "$recovery/$host-$dead.km4" ] || fail "the restored copy was left behind"

# Killed outright: its copy is what the next start offers.
kill -9 "$pid"; wait "$pid" 2>/dev/null
killed=$pid
# A program still running (its copy must never be offered).
sleep 600 & live=$!
cp "$sample" "$recovery/$host-$live.km4"
start_and_restore "copy of a program killed with SIGKILL"
[ ! -e "$recovery/$host-$killed.km4" ] || fail "the killed program's copy was left behind"
first=$pid

# A second program while the first still runs with its copy: nothing to offer, it starts on a
# new order straight away.
LC_ALL=it_IT.UTF-8 "$program_dir/kolmexa4" &
second=$!
wait_window "$second" 'Nuova commessa - Kolmexa4' >/dev/null || fail "second program: no main window"
for w in $(xdotool search --onlyvisible --pid "$second" --name '.' 2>/dev/null); do
  [ "$(xdotool getwindowname "$w" 2>/dev/null)" != 'Kolmexa4' ] || fail "second program: offered a live program's copy"
done
[ -e "$recovery/$host-$first.km4" ] && [ -e "$recovery/$host-$live.km4" ] \
  || fail "a live program's copy was touched"
kill "$second" "$first" "$live"
echo "ok: live programs are not offered each other's copy"

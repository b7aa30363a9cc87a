# Shared by the scripts that start the real program: a scratch home (so that no settings of
# the user are read or written), failing, and waiting for the program's windows.
# Sourced after `set -u`; leaves the scratch folder in $work.

work="$(mktemp -d)"
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT
export HOME="$work/home" XDG_CONFIG_HOME="$work/home"
mkdir -p "$HOME"

fail() { echo "FAIL: $*"; exit 1; }

# Xvfb resets when its last client leaves, and refuses connections meanwhile; one client
# that stays connected keeps the server up between the programs started. Needs a display.
keep_display() {
  [ -n "${DISPLAY:-}" ] || fail "no display"
  xprop -root -spy >/dev/null 2>&1 &
}

# Waits for a visible window of process $1 titled exactly $2; prints its id. Needs xdotool.
wait_window() {
  local pid="$1" title="$2" id
  for _ in $(seq 1 150); do
    for id in $(xdotool search --onlyvisible --pid "$pid" --name '.' 2>/dev/null); do
      [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$title" ] && { echo "$id"; return 0; }
    done
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

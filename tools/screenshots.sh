#!/usr/bin/env bash
# Takes the README's screenshots again: builds, then lets the GUI tests that show the main
# window and the window entry dialog save what is on a virtual display, into docs/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${KM4_BUILD_DIR:-$root/build}"
"$root/tools/install-deps.sh"
"$root/tools/build.sh"
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
# One display for each picture: nothing of one window is left on the other's screen.
for test in MainFrameTest.ControlsStayInPlaceWithEntries EntryDialogUserTest.EditShowsTheStoredDoubleWindowAndOkKeepsItsList; do
  KM4_SCREENSHOT_DIR="$shots" xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$build/tests/km4gui_tests" --gtest_filter="$test" >/dev/null
done
mkdir -p "$root/docs"
cp "$shots/main.png" "$root/docs/main-window.png"
cp "$shots/entry-double.png" "$root/docs/window-entry-dialog.png"
echo "docs/main-window.png docs/window-entry-dialog.png"

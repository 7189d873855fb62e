#!/usr/bin/env bash
# End-to-end run of the real program under Xvfb with no window manager: start it, type a
# cone, calculate, look at the Flat Shape view, save its DXF, take a screenshot, quit through
# the menu. The DXF must hold the same part frustik-cli writes for the same numbers.
# Usage: e2e_xvfb.sh FRUSTIK FRUSTIK_CLI READERS_DIR OUT_DIR
set -euo pipefail
prog="$1"
cli="$2"
readers="$3"
out="$4"
source "$(dirname "${BASH_SOURCE[0]}")/xvfb_lib.sh"
xvfb_need Xvfb xdotool import compare
mkdir -p "$out"
work="$(mktemp -d)"
pid=
trap '[ -n "$pid" ] && kill $pid 2>/dev/null; kill ${xvfb_pid:-} 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; import -window root "$out/e2e-failure.png" 2>/dev/null || true; exit 1; }

xvfb_start "$work" 1400x900x24
export XDG_DATA_HOME="$work/data"
"$prog" & pid=$!
win=$(xvfb_window "^Frustik by" 90) || fail "window did not appear"
# Without a window manager the keyboard follows the pointer: keep both on the main window.
xdotool windowfocus --sync "$win"
xdotool mousemove --window "$win" 600 780
# The Top Diameter field has the focus at start; Tab moves to the next dimension.
xdotool type --delay 30 "5"; xdotool key Tab
xdotool type --delay 30 "10"; xdotool key Tab
xdotool type --delay 30 "8"; xdotool key Tab
xdotool key F2 alt+l
# File, Save Flat Pattern CAD. The file dialog comes once the keys before it are handled.
xdotool key alt+f
timeout 30 bash -c 'until [ "$(xdotool search --onlyvisible --class frustik 2>/dev/null | wc -l)" -ge 2 ]; do sleep 0.05; done' ||
  fail "the File menu did not open"
xdotool key f
dlg=$(xvfb_window "^Save" 60) || fail "no file dialog"
xdotool windowfocus --sync "$dlg"
xdotool mousemove --window "$dlg" 20 20
xdotool key ctrl+a; xdotool type --delay 20 "$work/flat.dxf"; xdotool key Return
xvfb_gone "^Save" || fail "the file dialog stayed open"
xvfb_file_complete "$work/flat.dxf" || fail "flat.dxf was not written"
xdotool windowfocus --sync "$win"
xdotool mousemove --window "$win" 600 780
xvfb_shot_settled "$win" "$out/frustik-flat-shape.png" || fail "the window did not settle"
xdotool key alt+f
timeout 30 bash -c 'until [ "$(xdotool search --onlyvisible --class frustik 2>/dev/null | wc -l)" -ge 2 ]; do sleep 0.05; done' ||
  fail "the File menu did not open"
xdotool key x
xvfb_exited "$pid" 30 || fail "program did not quit"
wait "$pid" || fail "program exit status $?"
pid=
# Written on close: the settings file proves the program quit through its own close steps.
test -f "$work/data/Ostrel/Frustik/Frustik.ini" || fail "no settings file after quitting"

# The same cone through frustik-cli: the typed numbers reached the part, and the window's
# DXF holds what the command line's does.
"$cli" --data-dir "$work/cli-data" --set ConeTopDiameter=5 --set ConeBottomDiameter=10 \
  --set ConeHeight=8 --flat "$work/cli.dxf" >/dev/null
xvfb_read_dxf "$work/flat.dxf" || fail "flat.dxf unreadable"
xvfb_read_dxf "$work/cli.dxf" || fail "cli.dxf unreadable"
for field in 'd["entities"]' 'd["layers"]' '[round(v, 4) for v in d["bbox"].values()]'; do
  gui=$(xvfb_json "$work/flat.dxf.json" "$field")
  want=$(xvfb_json "$work/cli.dxf.json" "$field")
  [ "$gui" = "$want" ] || fail "flat.dxf $field: $gui, frustik-cli writes $want"
done
# The 5/10/8 cone's large radius is 16.7631: the pattern's outer arc reaches that far.
xvfb_json "$work/flat.dxf.json" 'd["entities"].get("ARC", 0) >= 2 and abs(d["bbox"]["max_y"] - 16.7631) < 1e-3' |
  grep -qx True || fail "flat.dxf is not the 5/10/8 cone: $(head -c 300 "$work/flat.dxf.json")"
echo "1 passed, 0 failed"

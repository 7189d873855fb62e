#!/usr/bin/env bash
# The desktop program at the bench, under Xvfb with the openbox window manager, driven by
# keyboard through xdotool: five parts made and saved, then save, quit and reload. Checks
# what the files hold and keeps a screenshot of every job.
# It waits on windows, processes and complete files, never for a fixed time.
# Usage: e2e_desktop_xvfb.sh FRUSTIK READERS_DIR OUT_DIR
set -euo pipefail
prog="$1"
readers="$2"
out="$3"
source "$(dirname "${BASH_SOURCE[0]}")/xvfb_lib.sh"
xvfb_need Xvfb openbox xdotool xwininfo import compare /usr/bin/python3
mkdir -p "$out"
work="$(mktemp -d)"
data="$work/data"
mkdir -p "$data/Ostrel/Frustik"
pids=()
cleanup() {
  for p in "${pids[@]}" ${xvfb_pid:-}; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Millimetres, seam and bend bands shown, and the last file loaded at start.
printf '[Frustik]\nUnits=2\nShowSeam=1\nShowBends=1\nLoadLastFile=1\n' > "$data/Ostrel/Frustik/Frustik.ini"
# Parts opened through Load Definition, as a user opens the ones kept from earlier work.
printf '[VELDRA]\r\nUnits=2\r\nTopDiameter=300\r\nBottomDiameter=500\r\nConeHeight=400\r\nSeamAngle=90\r\nBends=8\r\n' > "$work/seam.cone"
printf '[VELDRA]\r\nUnits=2\r\nTopDiameter=300\r\nBottomDiameter=500\r\nConeHeight=400\r\nSheetWidth=1250\r\nSheetHeight=2500\r\nXClearance=10\r\nYClearance=10\r\n' > "$work/nest.cone"

xvfb_start "$work" 1280x800x24; pids+=("$xvfb_pid")
export XDG_DATA_HOME="$data" FRUSTIK_NO_OPENGL=1 LC_ALL=C
# The window manager is up once it has claimed the screen. One that ends before that (seen
# once on a busy CI machine, with nothing said) is started again, and its messages kept.
wm_up=
for attempt in 1 2 3; do
  openbox >>"$work/openbox.log" 2>&1 & wm=$!; pids+=("$wm")
  # The check window the root names must exist: a manager that ended leaves the name behind.
  if timeout 60 bash -c 'until id=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -o "0x[0-9a-f]*") &&
      xprop -id "$id" _NET_WM_NAME 2>/dev/null | grep -q Openbox; do
      kill -0 "$1" 2>/dev/null || exit 1; sleep 0.05; done' _ "$wm"; then
    wm_up=1; break
  fi
  echo "openbox attempt $attempt did not claim the screen" >&2
  kill "$wm" 2>/dev/null || true
done
[ -n "$wm_up" ] || { echo "openbox did not start"; cat "$work/openbox.log"; xprop -root | head -n 20; exit 1; }

fail() {
  echo "FAIL: $*" >&2
  kill -0 "${app:-0}" 2>/dev/null || echo "(the program is not running)" >&2
  import -window root "$out/desktop-failure.png" 2>/dev/null || true
  exit 1
}
# Waits for a visible window whose title matches, and prints its id.
# The program's first window may take longer on a machine still busy with the rest of the run.
wait_window() {
  xvfb_window "$1" "${2:-60}" || fail "no window \"$1\""
}
wait_gone() {
  xvfb_gone "$1" 30 || fail "window \"$1\" stayed open"
}
wait_file() {
  xvfb_file_complete "$1" 60 || fail "file $1 not written to its end"
}
# Raises a window and waits until the window manager says it has the keyboard.
activate() {
  timeout 30 bash -c "until [ \"\$(xdotool getactivewindow 2>/dev/null)\" = $1 ]; do
    xdotool windowactivate $1 2>/dev/null; sleep 0.05; done" || fail "window $1 does not take the keyboard"
}
keys() { xdotool key --clearmodifiers --delay 40 "$@"; }
typeit() { xdotool type --delay 20 "$1"; }
# A File menu item by its letter; the menu must be open before the letter arrives, else the
# letter lands in the field that has the cursor.
menu() {
  keys alt+f
  timeout 30 bash -c 'until [ "$(xdotool search --onlyvisible --class frustik 2>/dev/null | wc -l)" -ge 2 ]; do sleep 0.05; done' ||
    fail "the File menu did not open"
  keys "$1"
}
# Answers a file dialog with a full path.
save_as() {
  local dlg
  dlg=$(wait_window "$1")
  activate "$dlg"
  keys ctrl+a; typeit "$2"; keys Return
  wait_gone "$1"
}
shot() { xvfb_shot_settled root "$out/desktop-$1.png" || fail "the screen did not settle for $1"; }
start() {
  "$prog" & pids+=($!); app=$!
  # Seen once on a freshly set-up machine: the first start showed no window for minutes
  # while a second one came up at once. Start again once before calling it a failure.
  if ! xvfb_window "^Frustik" 90 >/dev/null; then
    echo "note: no window after 90 s; starting the program again" >&2
    kill "$app" 2>/dev/null || true
    "$prog" & pids+=($!); app=$!
  fi
  win=$(wait_window "^Frustik" 90)
  activate "$win"
}
# What ezdxf reads from a DXF: dxf_read FILE; then dxf_extent FILE prints the largest |x| or
# |y| of its outline, to the unit, and dxf_count FILE TYPE the number of entities of a type.
dxf_read() { xvfb_read_dxf "$1" || fail "$1 is no sound DXF"; }
dxf_extent() { xvfb_json "$1.json" 'int(max(abs(v) for k, v in d["bbox"].items() if k[:3] in ("min", "max")))'; }
dxf_count() { xvfb_json "$1.json" "d['entities'].get('$2', 0)"; }

start
# The window fits the 1280 x 800 screen, status line included.
read -r wx wy ww wh < <(xwininfo -frame -id "$win" | awk -F: '/Absolute upper-left X/{x=$2}/Absolute upper-left Y/{y=$2}/Width/{w=$2}/Height/{h=$2}END{print x+0, y+0, w+0, h+0}')
[ $((wy + wh)) -le 800 ] && [ $((wx + ww)) -le 1280 ] || fail "window $ww x $wh at $wx,$wy is off the screen"

# Job 1: a 300/500/400 mm frustum typed in, then the same part with a seam at 90 degrees and
# 8 bends opened, saved as DXF and as a full-size PDF.
typeit 300; keys Tab; typeit 500; keys Tab; typeit 400; keys Tab F2
keys alt+s
shot 1-frustum-typed
keys ctrl+o; save_as "Load Cone File" "$work/seam.cone"
wait_window "seam.cone" >/dev/null
keys alt+l
shot 1-frustum-seam-bends
menu f; save_as "Save" "$work/frustum.dxf"
wait_file "$work/frustum.dxf"
menu p; save_as "Save Pattern PDF" "$work/frustum.pdf"
wait_file "$work/frustum.pdf"
dxf_read "$work/frustum.dxf"
# Large radius of the sector: 250 x 412.3 / 100 = 1030.8 mm.
ext=$(dxf_extent "$work/frustum.dxf")
[ "$ext" -ge 1020 ] && [ "$ext" -le 1100 ] || fail "frustum DXF reaches $ext mm, not about 1031"
[ "$(dxf_count "$work/frustum.dxf" LINE)" -ge 8 ] || fail "frustum DXF lacks its bend lines"
xvfb_read_pdf "$work/frustum.pdf" || fail "frustum.pdf is no sound PDF"
pages=$(xvfb_json "$work/frustum.pdf.json" 'd["pages"]')
[ "$pages" -ge 2 ] || fail "the full-size print has $pages pages"

# Job 2: a square-to-round typed on the Square tab.
keys alt+q
typeit 600; keys Tab; typeit 400; keys Tab; typeit 300; keys Tab; typeit 250; keys Tab F2
keys alt+l
shot 2-square-to-round
menu f; save_as "Save" "$work/square.dxf"
wait_file "$work/square.dxf"
dxf_read "$work/square.dxf"
ext=$(dxf_extent "$work/square.dxf")
[ "$ext" -ge 300 ] && [ "$ext" -le 3000 ] || fail "square-to-round DXF reaches $ext mm"

# Job 3: an oblique cone (top shifted 100 mm).
keys alt+o
typeit 200; keys Tab; typeit 400; keys Tab; typeit 300; keys Tab Tab Tab; typeit 100; keys Tab F2
keys alt+l
shot 3-oblique-cone
menu f; save_as "Save" "$work/oblique.dxf"
wait_file "$work/oblique.dxf"
dxf_read "$work/oblique.dxf"
[ "$(dxf_count "$work/oblique.dxf" LINE)" -ge 20 ] || fail "oblique cone DXF has too few lines"

# Job 4: a 200 mm pipe cut at 30 degrees (through the Square tab, so that coming back to
# the Cone tab puts the cursor into its first field).
keys alt+q alt+o
typeit 200; keys Tab; typeit 200; keys Tab; typeit 300; keys Tab Tab Tab; typeit 0; keys Tab; typeit 30; keys Tab F2
keys alt+l
shot 4-pipe-cut-30
menu f; save_as "Save" "$work/pipe.dxf"
wait_file "$work/pipe.dxf"
dxf_read "$work/pipe.dxf"
# The pipe unrolls to its circumference, 628.3 mm.
ext=$(dxf_extent "$work/pipe.dxf")
[ "$ext" -ge 300 ] && [ "$ext" -le 700 ] || fail "pipe DXF reaches $ext mm"

# Job 5: cones nested on a 1250 x 2500 sheet, saved under a new name, quit, started again.
keys ctrl+o; save_as "Load Cone File" "$work/nest.cone"
wait_window "nest.cone" >/dev/null
keys alt+e
shot 5-nested-sheet
keys ctrl+shift+s; save_as "Save Cone File" "$work/kept.cone"
wait_window "kept.cone" >/dev/null
grep -q "SheetWidth=1250" "$work/kept.cone" || fail "kept.cone lacks the sheet width"
grep -q "TopDiameter=300" "$work/kept.cone" || fail "kept.cone lacks the top diameter"
menu x
xvfb_exited "$app" 30 || fail "program did not quit"
grep -q "ConeFile=$work/kept.cone" "$data/Ostrel/Frustik/Frustik.ini" || fail "settings do not name kept.cone"
start
wait_window "kept.cone" >/dev/null
keys alt+e
shot 6-reloaded
menu x
xvfb_exited "$app" 30 || fail "program did not quit"
echo "6 passed, 0 failed"

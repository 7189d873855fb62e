#!/usr/bin/env bash
# The "Solid" tab through OpenGL (Mesa's software renderer) under Xvfb: a cone, a top-shifted
# cone and a square-to-round are typed into the real program, each view is captured and its
# pixels checked; a mouse drag must turn the view by 0.3 degree per pixel.
# Usage: e2e_solid_xvfb.sh FRUSTIK OUT_DIR
set -euo pipefail
prog="$1"
out="$2"
source "$(dirname "${BASH_SOURCE[0]}")/xvfb_lib.sh"
xvfb_need Xvfb xdotool import convert compare
mkdir -p "$out"
work="$(mktemp -d)"
pid=
trap '[ -n "$pid" ] && kill $pid 2>/dev/null; kill ${xvfb_pid:-} 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
die() { echo "FAILED: $*"; import -window root "$out/solid-failure.png" 2>/dev/null || true; exit 1; }

xvfb_start "$work" 1400x900x24 +extension GLX
export XDG_DATA_HOME="$work/data"
export LIBGL_ALWAYS_SOFTWARE=1
unset FRUSTIK_NO_OPENGL
# With only Mesa's software renderer the program would paint the view instead.
export FRUSTIK_OPENGL=1
"$prog" > "$out/e2e_solid.log" 2>&1 & pid=$!
win=$(xvfb_window "^Frustik by" 90) || die "window did not appear"
# Without a window manager the keyboard follows the pointer: keep both on the main window.
xdotool windowfocus --sync "$win"
xdotool mousemove --window "$win" 600 780
# The 3D view's inside in the program's 1200 x 800 start-up window.
view="800x700+380+60"
# Each picture is taken once the 3D view shows something other than in the one before and
# has then stayed the same for half a second: software OpenGL draws slowly on a busy machine.
last="$out/solid-start.png"
xvfb_shot_settled "$win" "$last" 5 || die "the window did not settle"
shot() {
  xvfb_shot_settled "$win" "$out/$1.png" 5 "$last" "$view" || die "the 3D view did not change for $1"
  last="$out/$1.png"
}
menu_open() {
  timeout 30 bash -c 'until [ "$(xdotool search --onlyvisible --class frustik 2>/dev/null | wc -l)" -ge 2 ]; do sleep 0.05; done' ||
    die "the menu did not open"
}

xdotool type --delay 30 "5"; xdotool key Tab
xdotool type --delay 30 "10"; xdotool key Tab
xdotool type --delay 30 "8"; xdotool key Tab
xdotool key F2
shot solid-cone
# From Side Angle two fields on is Top Shift.
xdotool key Tab Tab
xdotool type --delay 30 "3"
xdotool key F2
shot solid-shifted
# Front View (View menu, fourth item), then 300 pixels to the right turn the view by
# 90 degrees about the vertical.
xdotool key alt+v
menu_open
xdotool key Down Down Down Return
shot solid-shifted-front
xdotool mousemove --window "$win" 600 600 mousedown 1
for i in $(seq 1 30); do xdotool mousemove_relative -- 10 0; sleep 0.02; done
xdotool mouseup 1
shot solid-shifted-turned
xdotool mousemove --window "$win" 600 780
xdotool key F3
# The Square input tab; switching tabs puts the cursor in its first field.
xdotool key ctrl+Tab
xdotool type --delay 30 "20"; xdotool key Tab
xdotool type --delay 30 "16"; xdotool key Tab
xdotool type --delay 30 "12"; xdotool key Tab
xdotool type --delay 30 "10"
xdotool key F2
shot solid-square
xdotool key alt+f
menu_open
xdotool key x
xvfb_exited "$pid" 30 || die "program did not quit"
pid=

fail=0
check() { # description, condition (awk expression on $1)
  if awk -v v="$3" "BEGIN { exit !($2) }"; then echo "ok: $1 ($3)"; else echo "FAILED: $1 ($3)"; fail=1; fi
}
# The 3D view's inside in the program's 1200 x 800 start-up window.
view="800x700+380+60"
# Orange (the top rim) as white on black.
orange_mask() { convert "$1" -crop "$view" +repage -fuzz 10% -fill black -opaque white \
  -fuzz 15% -fill white -opaque '#FFA500' -fill black +opaque white "$2"; }
# Mean brightness of a square around the middle of the 3D view, where the part stands.
middle() { convert "$1" -crop 120x120+722+360 +repage -colorspace Gray -format '%[fx:mean]' info:; }
# Centre x of the part's top: the lit surface in a band just under its highest point.
top_x() { convert "$1" -crop "$view" +repage -fuzz 15% -fill black -opaque '#008000' \
    -opaque '#FF0000' -opaque '#0000FF' -opaque '#505050' -colorspace Gray -threshold 25% "$out/lit.png"
  read -r w h x y < <(convert "$out/lit.png" -format '%@' info: | tr 'x+' '  ')
  convert "$out/lit.png" -crop "${w}x12+${x}+$((y + 4))" +repage -format '%@' info: |
    awk -F'[x+]' -v x0="$x" '{ print x0 + $3 + $1 / 2 }'; }
orange_share() { orange_mask "$1" "$out/mask.png"; convert "$out/mask.png" -format '%[fx:mean]' info:; }
# The view's vertical axis (green) marks its middle.
green_x() { convert "$1" -crop "$view" +repage -fuzz 20% -fill black -opaque white -fill white -opaque '#008000' \
  -fill black +opaque white -format '%@' info: | awk -F'[x+]' '{ print $3 + $1 / 2 }'; }

for s in solid-cone solid-shifted solid-square; do
  test -s "$out/$s.png"
  check "$s: the part fills the middle of the view" 'v > 0.25' "$(middle "$out/$s.png")"
  check "$s: the top rim is drawn" 'v > 0.00005' "$(orange_share "$out/$s.png")"
done
axis=$(green_x "$out/solid-cone.png")
cone=$(top_x "$out/solid-cone.png")
shifted=$(top_x "$out/solid-shifted-front.png")
turned=$(top_x "$out/solid-shifted-turned.png")
check "the cone's top is centred on the axis" "v < 4" "$(awk -v a="$cone" -v b="$axis" 'BEGIN { d = a - b; print d < 0 ? -d : d }')"
check "in front view a top shift moves the top sideways" "v > 30" "$(awk -v a="$shifted" -v b="$axis" 'BEGIN { d = a - b; print d < 0 ? -d : d }')"
check "a 90-degree turn brings the shifted top back over the axis" "v < 6" "$(awk -v a="$turned" -v b="$axis" 'BEGIN { d = a - b; print d < 0 ? -d : d }')"
if grep -q -i 'error\|warning' "$out/e2e_solid.log"; then echo "FAILED: program log:"; cat "$out/e2e_solid.log"; fail=1; fi
[ "$fail" -eq 0 ] || exit 1
echo "1 passed, 0 failed"

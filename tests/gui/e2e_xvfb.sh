#!/usr/bin/env bash
# End-to-end run of the real program under Xvfb: start it, type a cone, calculate, look at
# the Flat Shape view, take a screenshot, quit through the menu. Usage: e2e_xvfb.sh FRUSTIK OUT_DIR
set -euo pipefail
prog="$1"
out="$2"
for tool in xvfb-run xdotool import; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool missing"; exit 77; }
done
mkdir -p "$out"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT

cat > "$out/e2e_inner.sh" <<INNER
#!/usr/bin/env bash
set -euo pipefail
export XDG_DATA_HOME="$data"
"$prog" & pid=\$!
for i in \$(seq 1 100); do
  win=\$(xdotool search --onlyvisible --name "^Frustik by" 2>/dev/null | head -n1 || true)
  [ -n "\$win" ] && break
  sleep 0.1
done
[ -n "\$win" ] || { echo "window did not appear"; kill \$pid; exit 1; }
# Without a window manager the keyboard follows the pointer: keep both on the main window.
xdotool windowfocus --sync "\$win"
xdotool mousemove --window "\$win" 600 780
sleep 0.5
# The Top Diameter field has the focus at start; Tab moves to the next dimension.
xdotool type --delay 30 "5"; xdotool key Tab
xdotool type --delay 30 "10"; xdotool key Tab
xdotool type --delay 30 "8"; xdotool key Tab
xdotool key F2
sleep 0.3
xdotool key alt+l
sleep 0.8
import -window "\$win" "$out/frustik-flat-shape.png"
xdotool key alt+f
sleep 0.2
xdotool key x
for i in \$(seq 1 50); do kill -0 \$pid 2>/dev/null || break; sleep 0.1; done
if kill -0 \$pid 2>/dev/null; then echo "program did not quit"; kill \$pid; exit 1; fi
wait \$pid
INNER
chmod +x "$out/e2e_inner.sh"
xvfb-run -a -s "-screen 0 1400x900x24" "$out/e2e_inner.sh"
test -s "$out/frustik-flat-shape.png"
# Written on close: the settings file proves the program quit through its own close steps.
test -f "$data/Ostrel/Frustik/Frustik.ini"
echo "1 passed, 0 failed"

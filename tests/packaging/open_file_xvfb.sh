#!/usr/bin/env bash
# "frustik FILE.cone", as the desktop entry starts it for a double-clicked part file: the real
# program under Xvfb opens the file (its name in the title), from an absolute or a relative
# path, and says so when the file is not there.
#   open_file_xvfb.sh FRUSTIK FRUSTIK_CLI
set -uo pipefail
prog=$(realpath "$1")
cli=$(realpath "$2")
source "$(dirname "${BASH_SOURCE[0]}")/../gui/xvfb_lib.sh"
xvfb_need Xvfb xdotool
work=$(mktemp -d)
mkdir "$work/parts"
"$cli" --data-dir "$work/data" --set ConeTopDiameter=5 --set ConeBottomDiameter=10 \
    --set ConeHeight=8 --save "$work/parts/hood.cone" >/dev/null || exit 1
grep -q '^TopDiameter=5' "$work/parts/hood.cone" || { echo "hood.cone lacks its top diameter"; exit 1; }

pid=
trap '[ -n "$pid" ] && kill $pid 2>/dev/null; kill ${xvfb_pid:-} 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
xvfb_start "$work" 1400x900x24 || exit 1

# Answers the message box with Return until it is gone. Under load the box can be mapped
# before it takes the keyboard, and the key is lost: it is then sent again.
answer() {
  local box="$1" try
  for try in 1 2 3 4 5; do
    xdotool windowfocus --sync "$box" 2>/dev/null
    xdotool key --clearmodifiers Return
    xvfb_gone '^Frustik$' 10 && return 0
  done
  return 1
}

# Each case: a folder to start in, the argument, the window to wait for and, for a message
# box, the main window that follows once it is answered.
failures=0
while IFS='|' read -r dir arg first then; do
    export XDG_DATA_HOME=$work/data-$RANDOM
    (cd "$work/$dir" && exec "$prog" "$arg") & pid=$!
    if ! win=$(xvfb_window "^$first\$" 90); then
        echo "FAIL: frustik $arg (in $dir) shows no window '$first'"
        kill -0 "$pid" 2>/dev/null || echo "(the program is not running)"
        failures=$((failures + 1))
    elif [[ -n $then ]]; then
        if ! answer "$win"; then
            echo "FAIL: frustik $arg: the message stays open"; failures=$((failures + 1))
        elif ! xvfb_window "^$then\$" 60 >/dev/null; then
            echo "FAIL: frustik $arg: no '$then' after the message"; failures=$((failures + 1))
        fi
    fi
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    pid=
done <<CASES
.|$work/parts/hood.cone|Frustik \[hood.cone\]|
parts|hood.cone|Frustik \[hood.cone\]|
.|$work/parts/nothing.cone|Frustik|Frustik by Ostrel Software
CASES
exit $((failures > 0))

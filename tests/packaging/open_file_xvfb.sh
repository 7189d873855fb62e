#!/usr/bin/env bash
# "frustik FILE.cone", as the desktop entry starts it for a double-clicked part file: the real
# program under Xvfb opens the file (its name in the title), from an absolute or a relative
# path, and says so when the file is not there.
#   open_file_xvfb.sh FRUSTIK FRUSTIK_CLI
set -uo pipefail
prog=$(realpath "$1")
cli=$(realpath "$2")
for tool in Xvfb xdotool; do
    if ! command -v "$tool" >/dev/null; then
        echo "missing $tool (./dev.sh test installs it)"
        [[ ${CI:-} == true ]] && exit 1
        exit 77
    fi
done
work=$(mktemp -d)
mkdir "$work/parts"
"$cli" --data-dir "$work/data" --set ConeTopDiameter=5 --set ConeBottomDiameter=10 \
    --set ConeHeight=8 --save "$work/parts/hood.cone" >/dev/null || exit 1

# Xvfb picks a free display itself (-displayfd): other test runs on this machine start X
# servers too, and a display number chosen beforehand can be taken in the meantime.
Xvfb -displayfd 3 -screen 0 1400x900x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for i in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=:$(head -n 1 "$work/display")

# Each case: a folder to start in, the argument, the window to wait for and, for a message
# box, the main window that follows once it is answered.
failures=0
wait_window() {
    local i
    for i in $(seq 100); do
        xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 | grep . && return 0
        sleep 0.1
    done
    return 1
}
while IFS='|' read -r dir arg first then; do
    export XDG_DATA_HOME=$work/data-$RANDOM
    (cd "$work/$dir" && exec "$prog" "$arg") & pid=$!
    if ! win=$(wait_window "$first"); then
        echo "FAIL: frustik $arg (in $dir) shows no window '$first'"
        failures=$((failures + 1))
    elif [[ -n $then ]]; then
        xdotool windowfocus --sync "$win" key Return
        wait_window "$then" >/dev/null ||
            { echo "FAIL: frustik $arg: no '$then' after the message"; failures=$((failures + 1)); }
    fi
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
done <<CASES
.|$work/parts/hood.cone|Frustik \[hood.cone\]|
parts|hood.cone|Frustik \[hood.cone\]|
.|$work/parts/nothing.cone|Frustik|Frustik by Ostrel Software
CASES
exit $((failures > 0))

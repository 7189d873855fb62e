#!/usr/bin/env bash
# "frustik FILE.cone", as the desktop entry starts it for a double-clicked part file: the real
# program under Xvfb opens the file (its name in the title), from an absolute or a relative
# path, and says so when the file is not there.
#   open_file_xvfb.sh FRUSTIK FRUSTIK_CLI
set -uo pipefail
prog=$(realpath "$1")
cli=$(realpath "$2")
for tool in xvfb-run xdotool; do
    if ! command -v "$tool" >/dev/null; then
        echo "missing $tool (./dev.sh test installs it)"
        [[ ${CI:-} == true ]] && exit 1
        exit 77
    fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/parts"
"$cli" --data-dir "$work/data" --set ConeTopDiameter=5 --set ConeBottomDiameter=10 \
    --set ConeHeight=8 --save "$work/parts/hood.cone" >/dev/null || exit 1

cat >"$work/inner.sh" <<'INNER'
#!/usr/bin/env bash
# inner.sh PROG WORK: each case is a folder to start in, the argument, the window to wait
# for and, for a message box, the main window that follows once it is answered.
prog=$1 work=$2 failures=0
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
INNER
chmod +x "$work/inner.sh"
xvfb-run -a -s "-screen 0 1400x900x24" "$work/inner.sh" "$prog" "$work"

#!/usr/bin/env bash
# The bash completion of frustik-cli as a user meets it: the words offered after TAB.
#   completion_test.sh COMPLETION_FILE FRUSTIK_CLI
set -uo pipefail
completion=$(realpath "$1")
cli=$(realpath "$2")
# shellcheck source=/dev/null
source "$completion"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
mkdir parts
touch a.dxf b.DXF c.igs d.cdl e.pdf f.cone g.txt h.png parts/inner.cone

failures=0
# complete LINE: what the completion offers for the last word of LINE, sorted, one line.
# The line is split as bash splits it, with '=' a word of its own.
complete_line() {
    local line=$1
    local -a words
    read -r -a words <<<"${line//=/ = }"
    [[ $line == *" " ]] && words+=("")
    COMP_WORDS=("${words[@]}")
    COMP_CWORD=$((${#words[@]} - 1))
    COMP_LINE=$line
    COMP_POINT=${#line}
    COMPREPLY=()
    _frustik_cli 2>/dev/null
    printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ' | sed 's/ $//'
}

# Each case: the line typed, then the offered words (sorted) or, after '~', a word that
# must be among them.
check() {
    local line=$1 want=$2 got
    got=$(complete_line "$line")
    if [[ $want == "~"* ]]; then
        [[ " $got " == *" ${want#\~} "* ]] && return
    elif [[ $got == "$want" ]]; then
        return
    fi
    echo "FAIL: '$line' offers [$got], wanted [$want]"
    failures=$((failures + 1))
}

check "frustik-cli --fl"                      "--flat"
check "frustik-cli --set"                     "--set --setting"
check "frustik-cli -"                         "~--datasheet"
check "frustik-cli --set ConeT"               "ConeThickness= ConeThicknessRef= ConeTopAngle= ConeTopDiameter= ConeTopXShift="
check "frustik-cli --set Num"                 "NumSegments="
check "frustik-cli --set ConeHeight=8 --set Half" "HalfPatternCheckBox="
check "frustik-cli --set ConeHeight="         ""
check "frustik-cli --set ConeHeight=8"        ""
check "frustik-cli --setting PDF"             "PDFLineThickness= PDFPrintAids= PDFSize="
check "frustik-cli --setting Units=2 --setting Sh" "ShowBends= ShowSeam= ShowSideCut="
check "frustik-cli --flat "                   "a.dxf b.DXF c.igs d.cdl parts"
check "frustik-cli --sheet "                  "a.dxf b.DXF c.igs d.cdl parts"
check "frustik-cli --flat="                   "a.dxf b.DXF c.igs d.cdl parts"
check "frustik-cli --pdf "                    "e.pdf parts"
check "frustik-cli --datasheet e"             "e.pdf"
check "frustik-cli --dim "                    "g.txt parts"
check "frustik-cli --save "                   "f.cone parts"
check "frustik-cli "                          "f.cone parts"
check "frustik-cli parts/"                    "parts/inner.cone"
check "frustik-cli --data-dir "               "parts"

# Every name the program accepts is offered, so the completion is never older than it.
for what in controls settings; do
    option=--set
    [[ $what == settings ]] && option=--setting
    for name in $("$cli" --list-names "$what"); do
        check "frustik-cli $option $name" "~$name="
    done
done
for name in $("$cli" --list-names options); do
    check "frustik-cli $name" "~$name"
done

if ((failures)); then
    echo "$failures completion case(s) failed"
    exit 1
fi

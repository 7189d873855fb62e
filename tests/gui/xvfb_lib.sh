# shellcheck shell=bash
# Sourced by the scripts that drive the real program under Xvfb: they wait on what the X
# server and the file system say (a window mapped or gone, a process ended, a file written
# to its last byte), never for a fixed time, so a machine busy with other work only makes
# them slower. Needs `readers` set to tests/readers for the file checks.

# A missing tool: skipped (77), but a failure under CI, which must not check less.
xvfb_need() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null && continue
    echo "MISSING: $tool (./dev.sh test installs it)"
    [ "${CI:-}" = true ] && exit 1
    exit 77
  done
}

# Starts Xvfb on a display it picks itself (-displayfd; other runs on this machine start X
# servers too) and exports DISPLAY. Leaves the server's process id in xvfb_pid.
# xvfb_start WORK_DIR [SCREEN] [EXTRA SERVER ARGUMENTS...]
xvfb_start() {
  local work="$1" screen="${2:-1400x900x24}"
  shift 2 || shift $#
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp "$@" 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  # The server writes its display number once it accepts clients.
  timeout 60 bash -c "until [ -s '$work/display' ]; do kill -0 $xvfb_pid || exit 1; sleep 0.05; done" ||
    { echo "Xvfb did not start"; cat "$work/xvfb.log"; return 1; }
  export DISPLAY=":$(head -n1 "$work/display")"
  timeout 30 bash -c 'until xdotool getmouselocation >/dev/null 2>&1; do sleep 0.05; done'
}

# Prints the id of the first visible window whose title matches, once it is mapped.
# xvfb_window REGEX [SECONDS]
xvfb_window() {
  timeout "${2:-60}" xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -n1 | grep .
}

# Waits until no visible window's title matches. xvfb_gone REGEX [SECONDS]
xvfb_gone() {
  timeout "${2:-30}" bash -c "while xdotool search --onlyvisible --name \"\$1\" >/dev/null 2>&1; do sleep 0.05; done" _ "$1"
}

# Waits until the process has ended. xvfb_exited PID [SECONDS]
xvfb_exited() {
  timeout "${2:-30}" tail --pid="$1" -f /dev/null
}

# Waits until a file is there to its last byte: a DXF up to its EOF record, a PDF up to its
# %%EOF, anything else (written by replacing the old file) as soon as it exists.
# xvfb_file_complete FILE [SECONDS]
xvfb_file_complete() {
  timeout "${2:-60}" bash -c '
    f="$1"
    while :; do
      if [ -s "$f" ]; then
        case "$f" in
          *.dxf) tail -c 16 "$f" | tr -d "\r" | grep -qx "EOF" && exit 0 ;;
          *.pdf) tail -c 16 "$f" | tr -d "\r" | grep -q "%%EOF" && exit 0 ;;
          *) exit 0 ;;
        esac
      fi
      sleep 0.05
    done' _ "$1"
}

# One JSON field of a reader's summary: xvfb_json FILE.json PYTHON_EXPRESSION_ON_d
xvfb_json() {
  /usr/bin/python3 -c 'import json, sys; d = json.load(open(sys.argv[1])); print(eval(sys.argv[2]))' "$1" "$2"
}

# Reads a DXF with ezdxf into FILE.dxf.json; fails when the reader refuses it.
xvfb_read_dxf() {
  /usr/bin/python3 "$readers/dxf_check.py" --json "$1" > "$1.json" ||
    { echo "ezdxf refuses $1: $(head -c 400 "$1.json")"; return 1; }
}

# Reads a PDF with qpdf and poppler into FILE.pdf.json; fails when they find fault with it.
xvfb_read_pdf() {
  "$readers/pdf_check.sh" --strict "$1" > "$1.json" ||
    { echo "qpdf/poppler find fault with $1: $(head -c 400 "$1.json")"; return 1; }
}

# Two pictures differ in no more than a text cursor's pixels.
xvfb_alike() {
  local n
  n=$(compare -metric AE "$1" "$2" null: 2>&1) || [ -n "$n" ]
  [[ $n =~ ^[0-9]+$ ]] && [ "$n" -le 64 ]
}

# Takes a screenshot of a window once its picture has stopped changing: SETTLED captures in a
# row alike (3). Alike allows a few pixels: a text cursor blinks in the field that has focus. With BEFORE.png, the part of the picture in CROP (WxH+X+Y) must first differ
# from that of BEFORE.png: the program has drawn what the last keys asked for.
# xvfb_shot_settled WINDOW OUT.png [SETTLED [BEFORE.png CROP]]
xvfb_shot_settled() {
  local win="$1" png="$2" settled="${3:-3}" before="${4:-}" crop="${5:-}" tmp i same=1
  tmp=$(mktemp -d)
  # The part of BEFORE.png to look at is cut out once; each capture then only has its own cut.
  [ -n "$before" ] && { convert "$before" -crop "$crop" +repage "$tmp/before.png" || return 1; }
  local changed=
  for i in $(seq 1 600); do
    if import -window "$win" "$tmp/a.png" 2>/dev/null; then
      [ -z "$before" ] && { changed=1; break; }
      convert "$tmp/a.png" -crop "$crop" +repage "$tmp/cut.png" &&
        ! xvfb_alike "$tmp/before.png" "$tmp/cut.png" && { changed=1; break; }
    fi
    sleep 0.1
  done
  [ -n "$changed" ] || { echo "the picture did not change"; rm -rf "$tmp"; return 1; }
  for i in $(seq 1 300); do
    sleep 0.1
    import -window "$win" "$tmp/b.png" 2>/dev/null || continue
    if xvfb_alike "$tmp/a.png" "$tmp/b.png"; then
      same=$((same + 1))
      [ "$same" -ge "$settled" ] && { mv "$tmp/b.png" "$png"; rm -rf "$tmp"; return 0; }
    else
      same=1
    fi
    mv "$tmp/b.png" "$tmp/a.png"
  done
  rm -rf "$tmp"
  return 1
}

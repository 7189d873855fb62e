#!/usr/bin/python3
"""Renders a DXF with LibreCAD (librecad dxf2pdf, headless) at scale 1:1 and prints the size
of what was drawn, in millimetres on paper, as JSON: {"ok", "width_mm", "height_mm"}.
LibreCAD sizes the drawing by the file's $INSUNITS, so an inch drawing 5 units wide prints
127 mm wide. Exit status 0 when rendered, 1 when LibreCAD failed, 2 when a tool is missing."""
import json
import os
import shutil
import subprocess
import sys
import tempfile


def main():
    dxf = os.path.abspath(sys.argv[1])
    for tool in ("librecad", "pdftoppm"):
        if not shutil.which(tool):
            print(json.dumps({"ok": False, "error": tool + " missing"}))
            return 2
    with tempfile.TemporaryDirectory() as tmp:
        pdf = os.path.join(tmp, os.path.splitext(os.path.basename(dxf))[0] + ".pdf")
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=tmp, HOME=tmp)
        subprocess.run(["librecad", "dxf2pdf", "-c", "-s", "1", "-m", "-t", tmp, dxf], cwd=tmp, env=env,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120)
        if not os.path.exists(pdf):
            print(json.dumps({"ok": False, "error": "librecad wrote no PDF"}))
            return 1
        # One pixel per millimetre.
        subprocess.run(["pdftoppm", "-r", "25.4", "-gray", "-singlefile", pdf,
                        os.path.join(tmp, "page")], check=True, timeout=120)
        data = open(os.path.join(tmp, "page.pgm"), "rb").read()
        header = data.split(b"\n", 3)
        width, height = map(int, header[1].split())
        pixels = header[3]
        min_x = min_y = None
        max_x = max_y = -1
        for y in range(height):
            row = pixels[y * width:(y + 1) * width]
            if min(row) >= 128:
                continue
            xs = [x for x in range(width) if row[x] < 128]
            min_x = xs[0] if min_x is None else min(min_x, xs[0])
            max_x = max(max_x, xs[-1])
            min_y = y if min_y is None else min_y
            max_y = y
        if min_x is None:
            print(json.dumps({"ok": False, "error": "nothing drawn"}))
            return 1
        print(json.dumps({"ok": True, "width_mm": max_x - min_x + 1, "height_mm": max_y - min_y + 1}))
        return 0


if __name__ == "__main__":
    sys.exit(main())

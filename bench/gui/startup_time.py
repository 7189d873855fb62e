#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the desktop program to its first painted window with a part loaded, under Xvfb:
# the median wall time of several runs and the peak memory (ru_maxrss) of the process.
#   bench/gui/startup_time.py build/release/src/gui/frustik [PART.cone] [RUNS]
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__ or "usage: startup_time.py FRUSTIK [PART.cone] [RUNS]")
    prog = os.path.abspath(sys.argv[1])
    part = os.path.abspath(sys.argv[2]) if len(sys.argv) > 2 else os.path.join(HERE, "sheet-100k.cone")
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 7
    if not os.environ.get("DISPLAY"):
        if not shutil.which("xvfb-run"):
            sys.exit("xvfb-run is missing")
        os.execvp("xvfb-run", ["xvfb-run", "-a", "-s", "-screen 0 1920x1080x24", sys.executable,
                               os.path.abspath(__file__), prog, part, str(runs)])
    times, peaks = [], []
    with tempfile.TemporaryDirectory() as data:
        env = dict(os.environ, XDG_DATA_HOME=data, FRUSTIK_QUIT_AFTER_FIRST_PAINT="1")
        for i in range(runs + 1):
            start = time.perf_counter()
            child = subprocess.Popen([prog, part], env=env, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL)
            _, status, usage = os.wait4(child.pid, 0)
            elapsed = time.perf_counter() - start
            if os.waitstatus_to_exitcode(status) != 0:
                sys.exit(f"run {i}: exit status {status}")
            if i == 0:
                continue  # the first run fills the file cache
            times.append(elapsed * 1000.0)
            peaks.append(usage.ru_maxrss / 1024.0)
    load = os.getloadavg()[0]
    print(f"start to first paint: median {statistics.median(times):.0f} ms, "
          f"min {min(times):.0f}, max {max(times):.0f} over {runs} runs (load {load:.1f})")
    print(f"peak memory: median {statistics.median(peaks):.0f} MB")


if __name__ == "__main__":
    main()

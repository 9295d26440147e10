"""Start-up of the real program: time from process start to the first painted
board, and the peak memory of the whole process. Run under an X server.

usage: startup.py GAME_BINARY [RUNS]   (prints JSON)"""

import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

BINARY = os.path.abspath(sys.argv[1])
RUNS = int(sys.argv[2]) if len(sys.argv) > 2 else 5
TITLE = "ヌアラパズル　ベルトリム"


def out(*args):
    return subprocess.run(args, capture_output=True, text=True).stdout.strip()


def board_painted(wid):
    """The window shows more than a flat colour: the board is drawn."""
    png = subprocess.run(["import", "-window", wid, "png:-"], capture_output=True).stdout
    if not png:
        return False
    colours = subprocess.run(["convert", "png:-", "-format", "%k", "info:-"], input=png,
                             capture_output=True).stdout
    return colours and int(colours) > 20


def one_run():
    folder = tempfile.mkdtemp(prefix="velutorim-startup-")
    stats = os.path.join(folder, "time.txt")
    start = time.perf_counter()
    proc = subprocess.Popen(["/usr/bin/time", "-v", "-o", stats, BINARY], cwd=folder,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    painted = None
    while time.perf_counter() - start < 20:
        wid = next((w for w in out("xdotool", "search", "--onlyvisible", "--name", TITLE).split()), None)
        if wid and board_painted(wid):
            painted = time.perf_counter() - start
            break
        time.sleep(0.01)
    if wid:
        out("xdotool", "windowfocus", "--sync", wid)
        out("xdotool", "key", "alt+x")
    try:
        proc.wait(timeout=10)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()
    peak_kb = None
    with open(stats) as f:
        for line in f:
            if "Maximum resident set size" in line:
                peak_kb = int(line.split(":")[1])
    subprocess.run(["rm", "-rf", folder])
    return painted, peak_kb


results = [one_run() for _ in range(RUNS)]
times = [t for t, _ in results if t is not None]
peaks = [p for _, p in results if p is not None]
print(json.dumps({
    "first_paint_s": statistics.median(times) if times else None,
    "peak_rss_mb": statistics.median(peaks) / 1024 if peaks else None,
    "runs": RUNS,
}))

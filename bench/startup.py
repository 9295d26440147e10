# SPDX-License-Identifier: MIT
"""Start-up of the real program beside a bare Qt window: time from process
start to the first painted window, and the resident memory once painted.
The two programs take turns, so that a busy moment of the machine falls on
both; the game also starts crowded, with 2,000 orphaned journals and a
200 MB settings file in its data folders. Run under an X server.

usage: startup.py GAME_BINARY BARE_BINARY [RUNS]   (prints JSON)"""

import ctypes
import ctypes.util
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

GAME = os.path.abspath(sys.argv[1])
BARE = os.path.abspath(sys.argv[2])
RUNS = int(sys.argv[3]) if len(sys.argv) > 3 else 5
ORPHANS = 2000  # journals left behind, for the crowded start
TITLE = "ヌアラパズル　ベルトリム"


def out(*args):
    return subprocess.run(args, capture_output=True, text=True).stdout.strip()


class _Image(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_uint8)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int)]


_x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
_x11.XOpenDisplay.restype = ctypes.c_void_p
_x11.XGetImage.restype = ctypes.POINTER(_Image)
_x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                           ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
_x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_void_p]
_x11.XFree.argtypes = [ctypes.c_void_p]
_ERRORS = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda d, e: 0)
_x11.XSetErrorHandler(_ERRORS)  # a window not yet viewable is no reason to stop
_display = _x11.XOpenDisplay(None)


MAROON = bytes((0, 0, 128))  # the board's background, as the server stores it (B, G, R)


def painted(wid, board):
    """The window shows what it is for: a band of lines across its middle,
    read straight from the X server (cheap enough to ask every few
    milliseconds), holds several colours, and for the game the board."""
    attributes = (ctypes.c_int * 64)()
    if not _x11.XGetWindowAttributes(_display, int(wid), attributes):
        return False
    width, height = attributes[2], attributes[3]
    if width < 10 or height < 10:
        return False
    band = 5
    image = _x11.XGetImage(_display, int(wid), 0, height // 2, width, band, 0xFFFFFFFF, 2)
    if not image:
        return False
    img = image.contents
    if img.bits_per_pixel != 32:
        return False
    colours = set()
    raw = ctypes.string_at(img.data, img.bytes_per_line * band)
    for y in range(band):
        line = raw[y * img.bytes_per_line:y * img.bytes_per_line + width * 4]
        colours.update(line[i:i + 3] for i in range(0, len(line), 4 * 3))
    _x11.XFree(ctypes.cast(img.data, ctypes.c_void_p))
    _x11.XFree(ctypes.cast(image, ctypes.c_void_p))
    return len(colours) > 3 and (not board or MAROON in colours)


def rss_kb(pid):
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
    except OSError:
        return None
    return None


def _sealed(payload):
    """A journal line: its payload and the FNV-1a checksum the game writes."""
    h = 2166136261
    for byte in payload.encode():
        h = ((h ^ byte) * 16777619) & 0xFFFFFFFF
    return f"{payload} ~{h:08x}\n"


def crowd(folder, orphans):
    """A data folder as years of crashes could leave it: journals of windows
    that are gone (a small game each), and a settings file far too large."""
    journals = os.path.join(folder, "velutorim", "journals")
    os.makedirs(journals)
    text = (_sealed("VJ1 0 0 0 " + "Velutorim01".encode().hex() + " -") +
            _sealed("P 2 3 12 .1....") + _sealed("M 1 1 0") + _sealed("T 15"))
    for i in range(orphans):
        with open(os.path.join(journals, f"journal-20260101-000000-000-{i:08x}.txt"), "w") as f:
            f.write(text)
    settings = os.path.join(folder, "velutorim")
    with open(os.path.join(settings, "velutorim.conf"), "wb") as f:
        f.truncate(200 * 1024 * 1024)  # sparse: no disk is spent


def one_run(binary, board, orphans=0):
    folder = tempfile.mkdtemp(prefix="velutorim-startup-")
    env = dict(os.environ, XDG_DATA_HOME=folder, XDG_CONFIG_HOME=folder)
    if orphans:
        crowd(folder, orphans)
    start = time.perf_counter()
    proc = subprocess.Popen([binary], cwd=folder, env=env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    first_paint = rss = None
    wid = None
    while time.perf_counter() - start < 20:
        wid = next((w for w in out("xdotool", "search", "--onlyvisible", "--pid", str(proc.pid),
                                   "--name", TITLE).split()), None)
        if wid and painted(wid, board):
            first_paint = time.perf_counter() - start
            break
        time.sleep(0.002)
    # Settled: what the program keeps once it is up.
    time.sleep(0.5)
    rss = rss_kb(proc.pid)
    if wid and not orphans:
        out("xdotool", "windowfocus", "--sync", wid)
        out("xdotool", "key", "alt+x")
    elif orphans:
        proc.kill()  # the offer of the newest journal stands open
    try:
        proc.wait(timeout=10)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()
    subprocess.run(["rm", "-rf", folder])
    return first_paint, rss


def median(values):
    values = [v for v in values if v is not None]
    return statistics.median(values) if values else None


game, bare, crowded = [], [], []
one_run(GAME, True)  # warms the caches of fonts and libraries for both
one_run(BARE, False)
for _ in range(RUNS):
    game.append(one_run(GAME, True))
    bare.append(one_run(BARE, False))
    crowded.append(one_run(GAME, True, ORPHANS))
result = {"runs": RUNS, "orphans": ORPHANS}
for name, runs in (("game", game), ("bare", bare), ("crowded", crowded)):
    result[f"{name}_first_paint_s"] = median(t for t, _ in runs)
    rss = median(r for _, r in runs)
    result[f"{name}_rss_mb"] = rss / 1024 if rss else None
# Each game run over the bare run next to it, then the median: a busy moment
# of the machine falls on both runs of a pair, and drops out of its ratio.
def paired(index, runs=None):
    return median(g[index] / b[index] for g, b in zip(runs or game, bare) if g[index] and b[index])


result["paint_ratio"] = paired(0)
result["rss_ratio"] = paired(1)
result["crowded_paint_ratio"] = paired(0, crowded)
print(json.dumps(result))

# SPDX-License-Identifier: MIT
"""Drives the real game window under an X server with xdotool and checks it
with screenshots (ImageMagick) and the files the game writes."""

import os
import shutil
import subprocess
import tempfile
import time

TITLE = "ヌアラパズル　ベルトリム"
TITLE_EN = "Nuara Puzzle Velutorim"  # the same in English


def run(*args, check=True):
    return subprocess.run(args, check=check, capture_output=True, text=True).stdout.strip()


def wait_for(what, predicate, timeout=15.0):
    end = time.time() + timeout
    while time.time() < end:
        value = predicate()
        if value:
            return value
        time.sleep(0.1)
    raise AssertionError(f"timed out waiting for {what}")


def visible_windows():
    out = run("xdotool", "search", "--onlyvisible", "--name", ".", check=False)
    return [w for w in out.split() if w]


def window_name(wid):
    return run("xdotool", "getwindowname", wid, check=False)


def geometry(wid):
    """Position of the window's client area on the screen, and its size. Under
    a window manager xdotool's own position counts the title bar twice, so the
    absolute position comes from xwininfo."""
    values = {}
    for line in run("xwininfo", "-id", wid).splitlines():
        key, _, value = line.strip().partition(":")
        values[key] = value.strip()
    return (int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]),
            int(values["Width"]), int(values["Height"]))


def board_box(png, box):
    """The bounding box (x, y, w, h) of what is not background inside box of the
    screenshot: the board's rectangle inside the board view."""
    x, y, w, h = box
    text = run("convert", png, "-crop", f"{w}x{h}+{x}+{y}", "+repage", "-bordercolor",
               "rgb(128,0,0)", "-border", "1", "-format", "%@", "info:-")
    size, bx, by = text.split("+")
    bw, bh = size.split("x")
    return x + int(bx) - 1, y + int(by) - 1, int(bw), int(bh)


class WindowManager:
    """openbox on the test's X server, so that windows get title bars and are
    maximised and focused as on a desktop."""

    def __init__(self):
        self.proc = subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL)
        time.sleep(1.0)

    def stop(self):
        self.proc.terminate()
        self.proc.wait()


def pixel(png, x, y):
    text = run("convert", png, "-format", f"%[pixel:p{{{x},{y}}}]", "info:-")
    return text


def colours(png, box=None):
    """Number of distinct colours in the image or a crop of it."""
    args = ["convert", png]
    if box:
        x, y, w, h = box
        args += ["-crop", f"{w}x{h}+{x}+{y}", "+repage"]
    args += ["-format", "%k", "info:-"]
    return int(run(*args))


class Game:
    """One run of the game in its own working folder."""

    def __init__(self, binary, folder):
        self.folder = folder
        self.log = open(os.path.join(folder, "game.log"), "w")
        # The game's data folder (journals, helped games) is this run's own, so
        # that no earlier run, killed at its end, offers its work back.
        env = dict(os.environ, XDG_DATA_HOME=os.path.join(folder, ".data"))
        self.proc = subprocess.Popen([binary], cwd=folder, stdout=self.log, stderr=self.log,
                                     env=env)
        self.main = wait_for("the main window", self._find_main)
        wait_for("the board", lambda: geometry(self.main)[2] > 0)
        time.sleep(0.5)
        self.x, self.y, self.w, self.h = geometry(self.main)

    def _find_main(self):
        for wid in visible_windows():
            if window_name(wid).startswith((TITLE, TITLE_EN)):
                return wid
        return None

    def title(self):
        return window_name(self.main)

    # Positions, in screen pixels, of the controls as the window lays them out.
    def at(self, wx, wy):
        return self.x + wx, self.y + wy

    def menu_item(self, i):
        return self.at(self.w - 134 + 1 + 4 + 30, 1 + 4 + 28 * i + 14)

    def command(self, panel_y, bx, by, bh):
        return self.at(self.w - 134 + 1 + bx + 60, panel_y + by + bh // 2)

    def edit_button(self, by):   # PanelMondai: 開く 26, 新規 60, 保存 94
        return self.command(66, 8, by, 29)

    def play_button(self, by):   # PanelPuzzle: 開く 31, 開始 64, 続行 98, 中断 197
        return self.command(66, 8, by, 28)

    def cell(self, rows, cols, r, c):
        x, y = self.image_pixel(rows, cols, 2 * c - 1 - cols, 2 * r - 1 - rows)
        return self.at(34 + x, 1 + y)

    def unit(self, rows, cols):
        """The zoom a board of this size is fitted at."""
        iw, ih = self.w - 186, self.h - 19
        return max(3, min(40, ih // (2 * rows + 2), iw // (2 * cols + 2)))

    def image_pixel(self, rows, cols, x, y):
        """Board view pixel of world point (x, y) right after the board was fitted."""
        iw, ih = self.w - 186, self.h - 19
        unit = self.unit(rows, cols)
        return iw // 2 + unit * x, ih // 2 + unit * y

    def chooser_item(self, rows, cols, r, c, item):
        """The pillar chooser opened on cell (r, c) stands just right of the
        cell, level with it (as long as there is room there)."""
        ih = self.h - 19
        x1, y1 = self.image_pixel(rows, cols, 2 * c - 2 - cols, 2 * r - 2 - rows)
        x2, y2 = self.image_pixel(rows, cols, 2 * c - cols, 2 * r - rows)
        left = 34 + x2 + 3
        top = min(max(1 + (y1 + y2) // 2 - 121 // 2, 1), 1 + ih - 121)
        caption = 15
        height = 121 - caption - 4
        row, col = item % 4, item // 4
        return self.at(left + 4 + 49 * col + 24, top + caption + height * row // 4 + height // 8)

    def chooser_beside(self, by, dx, dy):
        """Point (dx, dy) of the size or difficulty chooser, which opens at the
        board area's right edge level with the editor's button at by."""
        iw = self.w - 186
        return self.at(34 + iw - 185 - 4 + dx, 66 + by + dy)

    def click(self, point, button=1):
        run("xdotool", "mousemove", "--sync", str(point[0]), str(point[1]))
        run("xdotool", "click", str(button))
        time.sleep(0.15)

    def click_here(self, button=1):
        run("xdotool", "click", str(button))
        time.sleep(0.15)

    def pointer(self):
        values = dict(kv.split(":") for kv in run("xdotool", "getmouselocation").split()[:2])
        return int(values["x"]), int(values["y"])

    def new_window(self, before, what):
        return wait_for(what, lambda: next((w for w in visible_windows() if w not in before), None))

    def key(self, *keys, window=None):
        if window:
            run("xdotool", "windowfocus", "--sync", window, check=False)
        run("xdotool", "key", "--delay", "40", *keys)
        time.sleep(0.2)

    def type_into(self, window, text):
        run("xdotool", "windowfocus", "--sync", window, check=False)
        run("xdotool", "key", "ctrl+a")
        run("xdotool", "type", "--delay", "15", text)
        run("xdotool", "key", "Return")
        time.sleep(0.5)

    def shot(self, name, window="root"):
        path = os.path.join(self.folder, name)
        run("import", "-window", window, path)
        return path

    def running(self):
        return self.proc.poll() is None

    def stop(self):
        if self.running():
            self.proc.kill()
        self.proc.wait()
        self.log.close()


def file_text(path):
    with open(path, "rb") as f:
        return f.read().decode("utf-8")


ROOT = tempfile.mkdtemp(prefix="velutorim-e2e-")


def new_folder():
    return tempfile.mkdtemp(dir=ROOT)


def remove_folders():
    shutil.rmtree(ROOT, ignore_errors=True)

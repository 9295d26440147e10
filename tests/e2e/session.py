# SPDX-License-Identifier: MIT
"""Real-window sessions of the game, run under xvfb-run by CTest.

usage: session.py GAME_BINARY OUTPUT_FOLDER CHECKER_BINARY"""

import os
import shutil
import subprocess
import sys
import time

from driver import (TITLE, Game, WindowManager, board_box, colours, file_text, geometry,
                    new_folder, pixel, remove_folders, visible_windows, wait_for, window_name)

BINARY = sys.argv[1]
OUT = sys.argv[2]
CHECKER = sys.argv[3]
os.makedirs(OUT, exist_ok=True)

# A 2 x 3 puzzle solved by lamps on (1,1) and (2,3), saved as a game with the
# first lamp placed after 30 seconds.
SMALL_GAME = "   2   3\r\n.1.\r\n...\r\n   1 30\r\n   1   1   0\r\n"


def check(condition, message):
    if not condition:
        raise AssertionError(message)


def start_up():
    """The window appears maximised under the window manager, with its title
    and the built-in puzzle fitted to the board view's real size."""
    game = Game(BINARY, new_folder())
    try:
        check(game.title() == TITLE + "　　　Velutorim000　記録なし", f"title {game.title()!r}")
        shot = game.shot("startup.png")
        shutil.copy(shot, os.path.join(OUT, "startup.png"))
        # The zoom shown: the board's 17 cells across, in pixels (its outer
        # outline is maroon like the background). The zoom the view's real
        # size gives: the largest that leaves a unit on each side.
        view = (game.x + 34, game.y + 1, game.w - 186, game.h - 19)
        _, _, bw, bh = board_box(shot, view)
        shown = (bw + 1) // 34
        check(bw == bh and shown * 34 - 1 == bw, f"board of {bw} x {bh} pixels")
        check(shown == game.unit(17, 17),
              f"zoom {shown} shown, {game.unit(17, 17)} fits the view of {view[2]} x {view[3]}")
        # The board area holds the maroon background, white and black cells
        # and coloured numbers, not one flat colour.
        board = (game.x + 40, game.y + 10, game.w - 200, game.h - 40)
        check(colours(shot, board) > 6, "the board is blank")
        cx, cy = game.cell(17, 17, 1, 2)
        corner = game.unit(17, 17) * 3 // 4  # inside the cell, clear of its number
        check(pixel(shot, cx - corner, cy - corner) in ("srgb(0,0,0)", "black"),
              "cell (1,2) is a pillar")
        check(not os.path.exists(os.path.join(game.folder, "RecVelutorim.txt")),
              "start-up writes no records file")
    finally:
        game.stop()


def open_continue_and_solve():
    """A game opened through the real dialog, continued and solved."""
    folder = new_folder()
    with open(os.path.join(folder, "VelutorimE2_a.txt"), "w", newline="") as f:
        f.write(SMALL_GAME)
    game = Game(BINARY, folder)
    try:
        game.click(game.menu_item(1))  # パズル実行
        through_dialog(game, game.play_button(31), os.path.join(folder, "VelutorimE2_a.txt"), "the open dialog")  # 開く
        wait_for("the game to load", lambda: "VelutorimE2" in game.title())
        game.click(game.play_button(98))  # 続行
        before = visible_windows()
        game.click(game.cell(2, 3, 2, 3))
        box = game.new_window(before, "the congratulation")
        game.shot("solved.png")
        # Written before the message shows, so that what it announces is kept.
        answer = os.path.join(folder, "VelutorimE2_Kotae.txt")
        check(os.path.exists(answer), "the answer file is written before the message")
        game.key("Return", window=box)
        text = file_text(answer)
        check(text.startswith("   2   3\r\n.1.\r\n...\r\n   2 3"), f"answer file {text!r}")
        check(text.endswith("   1   1   0\r\n   2   3   0\r\n"), f"answer moves {text!r}")
        records = file_text(os.path.join(folder, "RecVelutorim.txt"))
        check(records.startswith("VelutorimE2                 3"), f"records {records!r}")
    finally:
        game.stop()


def through_dialog(game, button, path, what):
    """Clicks a button that opens a file dialog and types the path into it."""
    before = visible_windows()
    game.click(button)
    dialog = game.new_window(before, what)
    game.type_into(dialog, path)


def has_colour(png, colour):
    """Whether any pixel of the screenshot has exactly this colour, "rgb(r,g,b)"."""
    return subprocess.run(["convert", png, "-fill", "black", "+opaque", colour, "-format",
                           "%[fx:mean>0]", "info:-"], capture_output=True,
                          text=True).stdout.strip() == "1"


def new_small_board(game):
    """問題編集 → 新規 → 小　　10×10."""
    game.click(game.menu_item(0))  # 問題編集
    game.click(game.edit_button(60))  # 新規
    game.click(game.chooser_beside(60, 50, 30))  # 小　　10×10
    wait_for("the new board", lambda: "Velutorim*" in game.title())


def full_session():
    """Make a puzzle with the chooser, save it, play it, solve it, close."""
    folder = new_folder()
    game = Game(BINARY, folder)
    try:
        new_small_board(game)

        # Row 2 of pillars: "1" on the left, unnumbered ones after it. After
        # each choice the pointer rests on the next cell, so a click edits it.
        game.click(game.cell(10, 10, 2, 1))
        for c in range(1, 11):
            game.click(game.chooser_item(10, 10, 2, c, 1 if c == 1 else 5))
            moved = game.pointer()
            check(moved == game.cell(10, 10, 2, c + 1), f"pointer after column {c}: {moved}")
            if c < 10:
                game.click_here()

        through_dialog(game, game.edit_button(94), os.path.join(folder, "VelutorimE3.txt"), "the save dialog")  # 保存
        problem = os.path.join(folder, "VelutorimE3.txt")
        wait_for("the saved problem", lambda: os.path.exists(problem))
        check(file_text(problem) == "  10  10\r\n..........\r\n1555555555\r\n" +
              "..........\r\n" * 8, f"problem {file_text(problem)!r}")
        wait_for("the new name", lambda: "VelutorimE3" in game.title())

        game.click(game.menu_item(1))  # パズル実行
        game.click(game.play_button(64))  # 開始
        lamps = [(1, 1)] + [(r, r - 1) for r in range(3, 11)]
        for r, c in lamps[:-1]:
            game.click(game.cell(10, 10, r, c))
        game.click(game.cell(10, 10, 4, 5), button=3)  # a cross on a lit cell
        before = visible_windows()
        game.click(game.cell(10, 10, *lamps[-1]))
        box = game.new_window(before, "the congratulation")
        game.key("Return", window=box)
        answer = os.path.join(folder, "VelutorimE3_Kotae.txt")
        wait_for("the answer file", lambda: os.path.exists(answer))
        moves = file_text(answer).split("\r\n")[11:]
        check(moves[0].startswith("  10 "), f"moves header {moves[0]!r}")
        check(moves[10] == "  10   9   0", f"last move {moves[10]!r}")
        records = file_text(os.path.join(folder, "RecVelutorim.txt"))
        check(records.startswith("VelutorimE3    "), f"records {records!r}")
        time.sleep(0.3)
        shutil.copy(game.shot("final.png", game.main), os.path.join(OUT, "solved.png"))

        # The answer file saved the game. An edit is unsaved: closing asks
        # first, and Cancel keeps the window.
        game.click(game.menu_item(0))  # 問題編集
        # A pillar by the chooser's key, taken back and played again.
        cx, cy = game.cell(10, 10, 5, 5)
        corner = game.unit(10, 10) * 3 // 4
        def cell_is_pillar(name):
            shot = game.shot(name)
            return pixel(shot, cx - corner, cy - corner) in ("srgb(0,0,0)", "black")
        game.click((cx, cy))
        game.key("2", window=game.main)
        check(cell_is_pillar("key2.png"), "the key 2 makes a pillar")
        game.key("ctrl+z", window=game.main)
        check(not cell_is_pillar("undone.png"), "Ctrl+Z takes it back")
        game.key("ctrl+y", window=game.main)
        check(cell_is_pillar("redone.png"), "Ctrl+Y plays it again")
        before = visible_windows()
        game.key("alt+x", window=game.main)
        question = game.new_window(before, "the close question")
        game.key("Escape", window=question)
        check(game.running(), "Cancel keeps the game open")
        before = visible_windows()
        game.key("alt+x", window=game.main)
        question = game.new_window(before, "the close question again")
        game.key("shift+Tab", "space", window=question)
        wait_for("the game to end", lambda: not game.running())
    finally:
        game.stop()


def game_time(path):
    """The time in a saved game's moves header."""
    lines = file_text(path).split("\r\n")
    rows = int(lines[0][:4])
    return int(lines[rows + 1].split()[1])


def editor_stops_the_clock():
    """A game started, the editor chosen while its clock runs, back, started
    again: the clock counts on from the time spent before the editor, and
    nothing is counted while the editor is shown."""
    folder = new_folder()
    game = Game(BINARY, folder)
    try:
        game.click(game.menu_item(1))  # パズル実行
        game.click(game.play_button(64))  # 開始
        played = time.time()
        time.sleep(3.2)
        game.click(game.cell(17, 17, 2, 1))  # a move, not saved
        before = visible_windows()
        game.click(game.menu_item(0))  # 問題編集
        question = game.new_window(before, "the question before the game is dropped")
        game.key("shift+Tab", "space", window=question)  # Yes
        played = time.time() - played
        editor = 4.0
        time.sleep(editor)  # the editor: the clock must not count this
        game.click(game.menu_item(1))  # パズル実行
        game.click(game.play_button(64))  # 開始: no moves left, so no question
        again = time.time()
        time.sleep(2.2)
        game.click(game.cell(17, 17, 2, 1))
        game.click(game.play_button(197))  # 中断
        played += time.time() - again
        path = os.path.join(folder, "Velutorim000_t.txt")
        through_dialog(game, game.play_button(230), path, "the save dialog")  # 保存
        wait_for("the saved game", lambda: os.path.exists(path))
        # The clock's seconds against the time the game was in play, measured
        # here around the clicks. The clock shows whole seconds and each of the
        # two stops keeps what its last tick showed, so it may read up to two
        # seconds short, and the clicks and the question measured here add
        # their own delay on a busy machine; the editor's four seconds, had
        # they been counted, would put it well above.
        seconds = game_time(path)
        check(-2.5 <= seconds - played <= 1.5,
              f"the clock shows {seconds} s after {played:.1f} s of play and {editor} s "
              "in the editor")
    finally:
        game.stop()


def showcase():
    """The built-in puzzle in play with lamps, crosses, the three light glyphs
    and numbers in several colours: the README's picture."""
    game = Game(BINARY, new_folder())
    try:
        game.click(game.menu_item(1))  # パズル実行
        game.click(game.play_button(64))  # 開始
        for r, c in [(2, 1), (8, 4), (12, 10), (16, 8), (4, 17)]:
            game.click(game.cell(17, 17, r, c))
        for r, c in [(3, 2), (5, 9), (14, 4)]:
            game.click(game.cell(17, 17, r, c), button=3)
        time.sleep(0.5)
        shot = game.shot("showcase.png", game.main)
        shutil.copy(shot, os.path.join(OUT, "screenshot.png"))
        lamps = 0
        for r, c in [(2, 1), (8, 4), (12, 10), (16, 8), (4, 17)]:
            x, y = game.cell(17, 17, r, c)
            lamps += pixel(shot, x - game.x, y - game.y) in ("srgb(255,0,0)", "red")
        check(lamps == 5, f"{lamps} of 5 lamps drawn")
    finally:
        game.stop()


def solve(path):
    """The verdict of the command-line checker, and the lamps of a unique solution."""
    out = subprocess.run([CHECKER, "--lamps", path], capture_output=True, text=True).stdout
    lines = out.splitlines()
    verdict = lines[0].split(": ", 1)[1].split()[0].rstrip(",")
    lamps = [tuple(int(v) for v in line.split()) for line in lines[1:]]
    return verdict, lamps


SAMPLE = ("  17  17\r\n.01.5....1..1..5.\r\n...............1.\r\n........5......5.\r\n"
          "..5..2..5.11..2..\r\n.......2....2....\r\n15....1.551...55.\r\n.....5......5....\r\n"
          ".51.5..4..5......\r\n...5.5.....3.2...\r\n......1..0..5.55.\r\n....0......1.....\r\n"
          ".15...151.5....51\r\n....5....1.......\r\n..5..05.5..0..2..\r\n.5......1........\r\n"
          ".1...............\r\n.5..5..1....1.51.\r\n")


def close_box(game, before, what, title=None):
    """Waits for a message box, checks its title, and closes it with Enter."""
    box = game.new_window(before, what)
    if title is not None:
        name = window_name(box)
        check(name == title, f"{what}: title {name!r}, not {title!r}")
    game.key("Return", window=box)


def generate_check_and_solve():
    """問題編集 → 新規 → 小 → 自動作成 → かんたん → 検証 (唯一解) → 保存 →
    パズル実行 → 開始, then the puzzle solved by clicks from the checker's
    solution, to the congratulation."""
    folder = new_folder()
    game = Game(BINARY, folder)
    try:
        new_small_board(game)
        game.click(game.edit_button(162))  # 自動作成
        game.click(game.chooser_beside(162, 50, 30))  # かんたん
        time.sleep(1.0)
        before = visible_windows()
        game.click(game.edit_button(128))  # 検証
        close_box(game, before, "the check's answer", "検証：唯一解")
        path = os.path.join(folder, "VelutorimE5.txt")
        through_dialog(game, game.edit_button(94), path, "the save dialog")  # 保存
        wait_for("the saved puzzle", lambda: os.path.exists(path))
        shutil.copy(path, os.path.join(OUT, "generated.txt"))
        verdict, lamps = solve(path)
        check(verdict == "unique", f"the generated puzzle is {verdict}")

        game.click(game.menu_item(1))  # パズル実行
        game.click(game.play_button(64))  # 開始
        for r, c in lamps[:-1]:
            game.click(game.cell(10, 10, r, c))
        before = visible_windows()
        game.click(game.cell(10, 10, *lamps[-1]))
        close_box(game, before, "the congratulation")
        answer = os.path.join(folder, "VelutorimE5_Kotae.txt")
        wait_for("the answer file", lambda: os.path.exists(answer))
    finally:
        game.stop()


def hint_and_redo():
    """A hint asked for mid-game frames cells on the board and explains them
    in a box; a move taken back comes again with Ctrl+Y."""
    folder = new_folder()
    with open(os.path.join(folder, "sample.txt"), "w", newline="") as f:
        f.write(SAMPLE)
    verdict, lamps = solve(os.path.join(folder, "sample.txt"))
    check(verdict == "unique", f"the built-in puzzle is {verdict}")
    game = Game(BINARY, folder)
    try:
        game.click(game.menu_item(1))  # パズル実行
        game.click(game.play_button(64))  # 開始
        for r, c in lamps[:3]:
            game.click(game.cell(17, 17, r, c))
        game.click(game.play_button(298))  # ヒント
        time.sleep(0.8)
        shot = game.shot("hint.png", game.main)
        shutil.copy(shot, os.path.join(OUT, "hint.png"))
        check(has_colour(shot, "rgb(0,0,255)") or has_colour(shot, "rgb(255,128,0)"),
              "the hint frames a cell in blue or orange")
        check(has_colour(shot, "rgb(255,255,225)"), "the hint's box is shown")

        r, c = lamps[3]
        x, y = game.cell(17, 17, r, c)
        game.click((x, y))
        game.key("ctrl+z", window=game.main)
        undone = pixel(game.shot("undone.png", game.main), x - game.x, y - game.y)
        game.key("ctrl+y", window=game.main)
        redone = pixel(game.shot("redone.png", game.main), x - game.x, y - game.y)
        check(undone != redone and redone in ("srgb(255,0,0)", "red"),
              f"the lamp taken back ({undone}) comes again ({redone})")

        # The same by keys: Enter shows the cell cursor on the centre cell, the
        # arrows take it to the next lamp of the solution, Space plays it.
        game.key("Return", window=game.main)
        r, c = lamps[4]
        moves = (["Down"] * (r - 9) if r > 9 else ["Up"] * (9 - r)) + \
                (["Right"] * (c - 9) if c > 9 else ["Left"] * (9 - c))
        if moves:
            game.key(*moves, window=game.main)
        game.key("space", window=game.main)
        x, y = game.cell(17, 17, r, c)
        shot = game.shot("keys.png", game.main)
        check(pixel(shot, x - game.x, y - game.y) in ("srgb(255,0,0)", "red"),
              f"Space puts a lamp on ({r}, {c})")
        check(has_colour(shot, "rgb(210,120,210)"), "the cell cursor is framed")
    finally:
        game.stop()


def check_picture():
    """A puzzle with several solutions, checked in the editor: the cells that
    differ between solutions are marked. The README's picture of a check."""
    source = os.path.join(OUT, "generated.txt")
    lines = file_text(source).split("\r\n")
    folder = new_folder()
    path = os.path.join(folder, "VelutorimE6.txt")
    # Numbers taken off one by one until the puzzle has several solutions.
    for r in range(1, 11):
        for c in range(10):
            if lines[r][c] in "01234":
                lines[r] = lines[r][:c] + "5" + lines[r][c + 1:]
                with open(path, "w", newline="") as f:
                    f.write("\r\n".join(lines))
                if solve(path)[0] == "multiple":
                    break
        else:
            continue
        break
    check(solve(path)[0] == "multiple", "a puzzle with several solutions")
    game = Game(BINARY, folder)
    try:
        game.click(game.menu_item(0))  # 問題編集
        through_dialog(game, game.edit_button(26), path, "the open dialog")  # 開く
        wait_for("the puzzle", lambda: "VelutorimE6" in game.title())
        before = visible_windows()
        game.click(game.edit_button(128))  # 検証
        close_box(game, before, "the check's answer", "検証：複数解")
        time.sleep(0.5)
        shot = game.shot("check.png", game.main)
        shutil.copy(shot, os.path.join(OUT, "check.png"))
        check(has_colour(shot, "rgb(0,128,255)"), "cells are marked")
    finally:
        game.stop()


def shelf_new_and_next():
    """Ctrl+L lists the folder's puzzles; 新しい問題… makes a 10 x 10 one,
    saves it in the folder and opens it; Ctrl+Shift+N goes on to the next
    puzzle not solved; in the list, the first row chosen by the keys opens
    with Enter."""
    folder = new_folder()
    small = SMALL_GAME.split("   1 30")[0]
    for name in ("VelutorimA", "VelutorimB", "VelutorimC"):
        with open(os.path.join(folder, name + ".txt"), "w", newline="") as f:
            f.write(small)
    with open(os.path.join(folder, "RecVelutorim.txt"), "w", newline="") as f:
        f.write("VelutorimB                  42          2026/01/02\r\n")
    game = Game(BINARY, folder)
    try:
        game.click(game.menu_item(1))  # パズル実行
        before = visible_windows()
        game.key("ctrl+l")
        shelf = game.new_window(before, "問題一覧")
        check(window_name(shelf) == "問題一覧", f"list titled {window_name(shelf)!r}")
        time.sleep(0.5)
        shutil.copy(game.shot("shelf.png"), os.path.join(OUT, "shelf.png"))
        # 新しい問題…: third of the buttons' row at the foot of the list, the
        # one before キャンセル; its size and difficulty box takes Enter.
        sx, sy, sw, sh = geometry(shelf)
        before = visible_windows()
        game.click((sx + sw - 156, sy + sh - 24))
        ask = game.new_window(before, "新しい問題")
        game.key("Return", window=ask)
        made = os.path.join(folder, "Velutorim01.txt")
        wait_for("the new puzzle saved", lambda: os.path.exists(made), timeout=60)
        wait_for("the new puzzle opened", lambda: "Velutorim01" in game.title())
        # The progress box of a slow generation gone, the keys go to the window.
        wait_for("the progress box gone",
                 lambda: all(w == game.main or not window_name(w).startswith(TITLE)
                             for w in visible_windows()))
        game.key("ctrl+shift+n", window=game.main)
        wait_for("the next puzzle", lambda: "VelutorimA" in game.title())
        game.key("ctrl+shift+n", window=game.main)
        wait_for("the next one, past B (solved)", lambda: "VelutorimC" in game.title())
        before = visible_windows()
        game.key("ctrl+l")
        shelf = game.new_window(before, "問題一覧 again")
        time.sleep(0.5)
        game.key("ctrl+Home", "Return", window=shelf)
        wait_for("the first row opened", lambda: "Velutorim01" in game.title())
    finally:
        game.stop()


def main():
    wm = WindowManager()
    try:
        for scenario in (start_up, open_continue_and_solve, full_session, editor_stops_the_clock,
                         showcase, generate_check_and_solve, hint_and_redo, check_picture,
                         shelf_new_and_next):
            print(f"--- {scenario.__name__}", flush=True)
            scenario()
    finally:
        wm.stop()
    remove_folders()  # kept for a look when a session fails
    print("all sessions passed")


if __name__ == "__main__":
    main()

# SPDX-License-Identifier: MIT
"""Runs velutorim-check on puzzle files written to a temporary folder and
checks its lines, its lamp, step and cell listings, its errors and its exit
codes.

usage: check_test.py PATH_TO_VELUTORIM_CHECK
(VELUTORIM_VERSION in the environment: the version it must report)"""

import os
import re
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.abspath(sys.argv.pop(1))
TIME = r"[0-9.]+ m?s"


def puzzle(*rows, moves=None, end="\r\n"):
    """Puzzle text: the header with rows and columns right-aligned, the rows,
    and with moves a game's moves section."""
    lines = [f"{len(rows):4d}{len(rows[0]):4d}", *rows]
    if moves is not None:
        lines.append(f"{len(moves):4d} 12")
        lines += [f"{r:4d}{c:4d}{a:4d}" for r, c, a in moves]
    return end.join(lines) + end


class CheckTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.addCleanup(self.dir.cleanup)

    def write(self, name, text):
        path = os.path.join(self.dir.name, name)
        with open(path, "wb") as f:
            f.write(text.encode("utf-8") if isinstance(text, str) else text)
        return name

    def run_check(self, *args):
        result = subprocess.run([CHECK, *args], cwd=self.dir.name, capture_output=True,
                                text=True, timeout=120)
        return result.returncode, result.stdout.splitlines(), result.stderr.splitlines()

    # The 2 takes both its neighbours; they light all but the far corner.
    CORNER = ("2..", "...", "...")
    ONLY = "照らせるのは一か所だけ"
    # Levels 1 and 2 leave the cells round the middle open: a trial settles them.
    TRIAL = ("55.2.", "55...", ".....", "...55", ".1.05")

    def test_verdict_lines(self):
        cases = [
            ("unique", puzzle(*self.CORNER),
             rf"unique, logic level 1 \({self.ONLY}\), 3 steps, 3 lamps, {TIME}", 0),
            ("game file, moves ignored", puzzle(*self.CORNER, moves=[(2, 2, 0), (3, 3, 1)]),
             rf"unique, logic level 1 \({self.ONLY}\), 3 steps, 3 lamps, {TIME}", 0),
            ("needs a trial", puzzle(*self.TRIAL),
             rf"unique, logic level 3 \(仮に●(を置く|なしにする)と矛盾\), 15 steps, 5 lamps, {TIME}",
             0),
            ("line ends LF only", puzzle(*self.CORNER, end="\n"), r"unique, .*", 0),
            ("line ends CR only", puzzle(*self.CORNER, end="\r"), r"unique, .*", 0),
            # Without --cells only the two solutions found are compared.
            ("multiple", puzzle("..."),
             rf"multiple, differs at row 1 col \d, two solutions differ in 2 cells, {TIME}", 1),
            # The 1 needs the one cell the 0 forbids.
            ("none", puzzle("0.1"), rf"none, culprits row 1 col 1, {TIME}", 1),
            ("pillars only", puzzle("50", "55"),
             rf"unique, logic level 0, 0 steps, 0 lamps, {TIME}", 0),
        ]
        for name, text, pattern, status in cases:
            with self.subTest(name):
                path = self.write("board.txt", text)
                code, out, err = self.run_check(path)
                self.assertEqual(code, status)
                self.assertEqual(len(out), 1, out)
                self.assertRegex(out[0], "^" + re.escape(path + ": ") + pattern + "$")
                self.assertEqual(err, [])

    def test_lamps_follow_a_unique_line_only(self):
        one = self.write("one.txt", puzzle(*self.CORNER))
        many = self.write("many.txt", puzzle("..."))
        code, out, _ = self.run_check("--lamps", many, one)
        self.assertEqual(code, 1)
        self.assertEqual(len(out), 5, out)
        self.assertTrue(out[0].startswith("many.txt: multiple"))
        self.assertTrue(out[1].startswith("one.txt: unique"))
        self.assertEqual(out[2:], ["1 2", "2 1", "3 3"])

    def test_steps_in_the_graders_order(self):
        corner = self.write("corner.txt", puzzle(*self.CORNER))
        code, out, _ = self.run_check("--steps", "--lamps", corner)
        self.assertEqual(code, 0)
        self.assertEqual(out[1:], [
            "1 2 lamp level 1 残りのマスがすべて●; from 1 1",
            "2 1 lamp level 1 残りのマスがすべて●; from 1 1",
            f"3 3 lamp level 1 {self.ONLY}; from 3 3",
            "1 2", "2 1", "3 3"])

        # The names as the game shows them in English, when asked.
        code, out, _ = self.run_check("--lang", "en", "--steps", corner)
        self.assertEqual(out[1:], [
            "1 2 lamp level 1 All remaining cells are lamps; from 1 1",
            "2 1 lamp level 1 All remaining cells are lamps; from 1 1",
            "3 3 lamp level 1 Only one cell can light it; from 3 3"])
        self.assertEqual(self.run_check("--lang=ja", "--steps", corner)[1][1],
                         "1 2 lamp level 1 残りのマスがすべて●; from 1 1")

        trial = self.write("trial.txt", puzzle(*self.TRIAL))
        code, out, _ = self.run_check("--steps", trial)
        self.assertEqual(code, 0)
        steps = out[1:]
        self.assertEqual(len(steps), 15, steps)
        line = re.compile(r"^(\d+) (\d+) (lamp|no-lamp) level ([123]) (\S+); from \d+ \d+(, \d+ \d+)*"
                          r"(; via \d+ \d+ (lamp|no-lamp)(, \d+ \d+ (lamp|no-lamp))*)?$")
        levels, cells = [], set()
        for step in steps:
            m = line.match(step)
            self.assertIsNotNone(m, step)
            level = int(m.group(4))
            levels.append(level)
            self.assertEqual(level == 3, "; via " in step, step)
            cells.add((m.group(1), m.group(2)))
        self.assertEqual(len(cells), 15, "each cell settled once")
        self.assertEqual(max(levels), 3)
        # The grader applies the lowest level available each round: a trial
        # comes only after the rounds of levels 1 and 2 found nothing more.
        first_trial = levels.index(3)
        self.assertIn(2, levels[:first_trial])
        # Nothing follows a line that is not unique.
        many = self.write("many.txt", puzzle("..."))
        self.assertEqual(len(self.run_check("--steps", many)[1]), 1)

    def test_cells_lists_every_differing_cell(self):
        many = self.write("many.txt", puzzle("..."))
        code, out, _ = self.run_check("--cells", many)
        self.assertEqual(code, 1)
        self.assertRegex(out[0], rf"^many.txt: multiple, differs at row 1 col 1, 3 cells differ, {TIME}$")
        self.assertEqual(out[1:], ["1 1", "1 2", "1 3"])
        # A pillar splits the row: the single cell is settled, the pair is not.
        split = self.write("split.txt", puzzle("..5."))
        code, out, _ = self.run_check("--cells", split)
        self.assertEqual(out[1:], ["1 1", "1 2"])

    def test_unreadable_files(self):
        cases = [
            ("missing", None, "missing.txt"),
            ("rows missing", puzzle("...").replace("...\r\n", ""), "1行目|2行目"),
            ("board too big", "253  10\r\n", "1行目"),
            ("a folder", "dir", "フォルダ"),
            ("a FIFO, refused without waiting for a writer", "fifo", "ふつうのファイルではありません"),
        ]
        for name, text, message in cases:
            with self.subTest(name):
                if text == "dir":
                    path = "folder"
                    os.makedirs(os.path.join(self.dir.name, path), exist_ok=True)
                elif text == "fifo":
                    path = "fifo.txt"
                    os.mkfifo(os.path.join(self.dir.name, path))
                elif text is None:
                    path = "missing.txt"
                else:
                    path = self.write("bad.txt", text)
                good = self.write("good.txt", puzzle(*self.CORNER))
                code, out, err = self.run_check(path, good)
                self.assertEqual(code, 2)
                self.assertEqual(len(err), 1, err)
                self.assertTrue(err[0].startswith(path + ": "), err)
                self.assertRegex(err[0], message)
                self.assertEqual(len(out), 1, "the readable file is still checked")
                self.assertTrue(out[0].startswith("good.txt: unique"))

    def test_exit_status_is_the_worst_file(self):
        one = self.write("one.txt", puzzle(*self.CORNER))
        many = self.write("many.txt", puzzle("..."))
        none = self.write("none.txt", puzzle("0.1"))
        for files, status in [([one], 0), ([one, one], 0), ([one, many], 1), ([none, one], 1),
                              ([many, "missing.txt", one], 2)]:
            with self.subTest(files=files):
                self.assertEqual(self.run_check(*files)[0], status)

    def test_budget(self):
        big = self.write("big.txt", puzzle(*["." * 252] * 252))
        code, out, _ = self.run_check("--budget", "0.000001", big)
        self.assertEqual(code, 1)
        self.assertRegex(out[0], rf"^big.txt: undecided, budget spent, {TIME}$")
        # Without a solution: the 1 in the corner needs the cell below it,
        # which the 0 under that forbids. With time the culprits are found;
        # with almost none the answer is undecided or the culprit the rules
        # meet first, never a wrong one. (How long it takes is measured by
        # the benchmarks.)
        rows = ["10" + "." * 250, "." * 252, "0" + "." * 251] + ["." * 252] * 249
        none = self.write("none.txt", puzzle(*rows))
        for budget in ("0.005", "10"):
            with self.subTest(budget=budget):
                code, out, _ = self.run_check("--budget", budget, none)
                self.assertEqual(code, 1)
                self.assertRegex(out[0], rf"^none.txt: (undecided, budget spent|none, culprits row 1 col 1"
                                         rf"(, row 3 col 1)?), {TIME}$")
        self.assertIn("row 3 col 1", out[0], "with time both numbers are named")
        one = self.write("one.txt", puzzle(*self.CORNER))
        for args in (["--budget", "5"], ["--budget=0.5"], ["--budget", "1e1"]):
            with self.subTest(args=args):
                self.assertEqual(self.run_check(*args, one)[0], 0)

    def test_bad_arguments(self):
        one = self.write("one.txt", puzzle(*self.CORNER))
        cases = [
            ("no files", []),
            ("no files after options", ["--lamps"]),
            ("unknown option", ["--quiet", one]),
            ("budget without a value", [one, "--budget"]),
            ("budget of zero", ["--budget", "0", one]),
            ("negative budget", ["--budget", "-1", one]),
            ("budget not a number", ["--budget", "soon", one]),
            ("budget not finite", ["--budget=inf", one]),
            ("budget with trailing text", ["--budget", "5s", one]),
            ("a language without a translation", ["--lang", "fr", one]),
            ("language without a value", [one, "--lang"]),
        ]
        for name, args in cases:
            with self.subTest(name):
                code, out, err = self.run_check(*args)
                self.assertEqual(code, 2)
                self.assertEqual(out, [])
                self.assertTrue(err)

    def test_version(self):
        one = self.write("one.txt", puzzle(*self.CORNER))
        # The version wherever it stands, and nothing checked.
        for args in (["--version"], ["--version", one], [one, "--version"]):
            with self.subTest(args=args):
                self.assertEqual(self.run_check(*args),
                                 (0, [f"velutorim-check {os.environ['VELUTORIM_VERSION']}"], []))

    def test_file_named_like_an_option(self):
        odd = self.write("-odd.txt", puzzle(*self.CORNER))
        code, out, _ = self.run_check("--", odd)
        self.assertEqual(code, 0)
        self.assertTrue(out[0].startswith("-odd.txt: unique"))

    def test_output_that_cannot_be_written_exits_2(self):
        one = self.write("one.txt", puzzle(*self.CORNER))
        for name, stdout in (("full", "/dev/full"), ("closed", None), ("pipe", "pipe")):
            with self.subTest(name):
                if stdout == "pipe":  # a reader that has gone away
                    reader, writer = os.pipe()
                    os.close(reader)
                    result = subprocess.run([CHECK, one], cwd=self.dir.name, stdout=writer,
                                            stderr=subprocess.PIPE, text=True, timeout=120)
                    os.close(writer)
                elif stdout:
                    with open(stdout, "w") as target:
                        result = subprocess.run([CHECK, one], cwd=self.dir.name, stdout=target,
                                                stderr=subprocess.PIPE, text=True, timeout=120)
                else:
                    result = subprocess.run([CHECK, one], cwd=self.dir.name,
                                            stderr=subprocess.PIPE, text=True, timeout=120,
                                            preexec_fn=lambda: os.close(1))
                self.assertEqual(result.returncode, 2, result.stderr)
                self.assertIn("cannot write the output", result.stderr)

    def test_help(self):
        code, out, err = self.run_check("--help")
        self.assertEqual(code, 0)
        text = "\n".join(out)
        for word in ("--lamps", "--steps", "--cells", "--budget", "--lang", "--version", "unique",
                     "multiple", "none", "undecided", "Exit status"):
            self.assertIn(word, text)
        self.assertEqual(err, [])


if __name__ == "__main__":
    unittest.main(verbosity=1)

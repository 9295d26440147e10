# SPDX-License-Identifier: MIT
"""Measures the share of puzzles that need a trial (level 3) or more: runs
velutorim-check on every puzzle file of a folder and counts its unique lines
by group (the file name up to its size: hand_, tied_, gen_L1_, gen_L2_, gen_L3_ as
tests/solve/MeasureSet.cpp names them) and by the hardest technique named;
for the puzzles that need a trial, the chains of their trials (the
consequences each "what if" of --steps goes through), median and longest.
A tool for measuring, run by hand; not a test.

usage: trial_share.py PATH_TO_VELUTORIM_CHECK FOLDER [BUDGET_SECONDS]"""

import collections
import os
import re
import statistics
import subprocess
import sys

check, folder = sys.argv[1], sys.argv[2]
budget = sys.argv[3] if len(sys.argv) > 3 else "30"

UNIQUE = re.compile(r"^(?P<path>.*): unique, (?:logic level (?P<level>\d)(?: \((?P<hardest>[^)]*)\))?"
                    r"|(?P<search>needs search)|(?P<spent>grade unknown))")


def group(name):
    if name.startswith("hand_"):
        return "hand-made"
    if name.startswith("tied_"):
        return "needed a trial before (tied_)"
    m = re.match(r"gen_L(\d)_(\d+)x(\d+)_", name)
    if not m:
        return "other"
    side = max(int(m.group(2)), int(m.group(3)))
    size = "5-8" if side <= 8 else "10-20" if side <= 20 else "25-50" if side <= 64 else "70-100"
    return f"generated level {m.group(1)}, {size}"


files = sorted(f for f in os.listdir(folder) if f.endswith(".txt"))
counts = collections.defaultdict(lambda: [0, 0])  # group: [puzzles, needing a trial]
chains = collections.defaultdict(list)  # group: the chain length of each trial
hardest = collections.Counter()
other = []
for name in files:
    out = subprocess.run([check, "--budget", budget, name], cwd=folder, capture_output=True,
                         text=True).stdout.strip()
    m = UNIQUE.match(out)
    if not m:
        other.append(out)
        continue
    trial = m.group("search") is not None or m.group("spent") is not None or m.group("level") == "3"
    for g in (group(name), "all"):
        counts[g][0] += 1
        counts[g][1] += trial
    if trial and m.group("level") == "3":
        steps = subprocess.run([check, "--budget", budget, "--steps", name], cwd=folder,
                               capture_output=True, text=True).stdout.splitlines()[1:]
        lengths = [len(s.split("; via ")[1].split(", ")) for s in steps if "; via " in s]
        for g in (group(name), "all"):
            chains[g] += lengths
    if m.group("hardest"):
        hardest[m.group("hardest")] += 1

for g in sorted(counts, key=lambda g: (g == "all", g)):
    n, t = counts[g]
    line = f"{g:34s} {n:4d} puzzles, {t:4d} need a trial ({100 * t / n:5.1f} %)"
    if chains[g]:
        line += (f"; chains of {len(chains[g])} trials: median {statistics.median(chains[g]):g},"
                 f" longest {max(chains[g])}")
    print(line)
if hardest:
    print()
    for name, n in hardest.most_common():
        print(f"{n:5d}  hardest technique {name}")
for line in other:
    print("not unique:", line)

# SPDX-License-Identifier: MIT
"""Turns the benchmark and start-up results into the table of the README.

usage: table.py BENCH_JSON STARTUP_JSON"""

import json
import platform
import subprocess
import sys
import time

bench = json.load(open(sys.argv[1]))
startup = json.load(open(sys.argv[2]))

# Median real time of each benchmark, in nanoseconds.
ns = {}
for b in bench["benchmarks"]:
    if b.get("aggregate_name", "median") != "median":
        continue
    name = b.get("run_name", b["name"]).split("/")[0]
    scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[b["time_unit"]]
    ns[name] = b["real_time"] * scale

fill = ns["Redraw_BaselineFill"]
move = ns["Move_PlayMove"] / 2  # a place and a removal per iteration
frame = 1e9 / 60

rows = [
    ("1. Move: lamp placed or removed, centre of 252 × 252",
     f"{move / 1e3:.2f} µs", f"{ns['Move_PlayMove'] / ns['Move_Baseline']:.2f} × plain loop",
     "≤ 3 ×"),
    ("2. Replay of a 65535-move game on 252 × 252, per move",
     f"{ns['Replay_LoadMondai'] / 65535 / 1e3:.2f} µs",
     f"{ns['Replay_LoadMondai'] / 65535 / move:.2f} × move", "≤ 1.5 ×"),
    ("3a. Full redraw, 50 × 64 board, fitted zoom, 1600 × 1000 view",
     f"{ns['Redraw_DrawBoard50x64'] / 1e6:.2f} ms",
     f"{ns['Redraw_DrawBoard50x64'] / fill:.1f} × one fill", "≤ 20 ×"),
    ("3b. Full redraw, 252 × 252 board at zoom 3",
     f"{ns['Redraw_DrawBoard252Zoom3'] / 1e6:.2f} ms",
     f"{ns['Redraw_DrawBoard252Zoom3'] / fill:.1f} × one fill", "≤ 180 ×"),
    ("3c. Full redraw, 252 × 252 board at zoom 40 (most cells out of view)",
     f"{ns['Redraw_DrawBoard252Zoom40'] / 1e6:.2f} ms",
     f"{ns['Redraw_DrawBoard252Zoom40'] / fill:.1f} × one fill; "
     f"{ns['Redraw_DrawBoard252Zoom40'] / ns['Redraw_DrawBoard252Zoom3']:.2f} × zoom 3",
     "≤ 1 × zoom 3"),
    ("4. Click to picture: lamp on 50 × 64 at zoom 40",
     f"{ns['Click_ImageMouseUp'] / 1e3:.0f} µs",
     f"{ns['Click_ImageMouseUp'] / fill:.1f} × one fill; {ns['Click_ImageMouseUp'] / frame * 100:.1f} % of a 60 Hz frame",
     "well inside a frame"),
    ("4b. A move with its journal entry written, centre of 252 × 252",
     f"{ns['Move_PlayMoveJournaled'] / 2 / 1e3:.2f} µs",
     f"{ns['Move_PlayMoveJournaled'] / ns['Move_PlayMove']:.2f} × move without it", "report"),
    ("4c. Click to picture through the window's event path, journal written (a cross)",
     f"{ns['Click_EventJournaled'] / 1e3:.0f} µs",
     f"{ns['Click_EventJournaled'] / frame * 100:.2f} % of a 60 Hz frame", "well inside a frame"),
    ("5. Drag: one MoveCenter step, 252 × 252",
     f"{ns['Drag_MoveCenter'] / 1e3:.0f} µs", f"{ns['Drag_MoveCenter'] / fill:.1f} × one fill",
     "report"),
    ("Opening the 65535-move 252 × 252 game (window, offscreen)",
     f"{ns['Open_FullGame'] / 1e6:.0f} ms", "", "< 2 s"),
    ("問題一覧 with 10,000 puzzle files: press to the list painted",
     f"{ns['Shelf_FirstShow10000'] / 1e6:.0f} ms",
     f"{ns['Shelf_FirstShow10000'] / ns['Shelf_BaselineListing']:.1f} × listing the folder", "≤ 300 ms"),
    ("問題一覧 with 10,000 files: longest interface-thread take while it fills in",
     f"{ns['Shelf_LongestPoll10000'] / 1e6:.1f} ms",
     f"{ns['Shelf_LongestPoll10000'] / frame * 100:.0f} % of a 60 Hz frame", "within a frame"),
    ("6. Start-up to the first painted board (Xvfb)",
     f"{startup['game_first_paint_s'] * 1e3:.0f} ms" if startup.get("game_first_paint_s") else "n/a",
     f"{startup['paint_ratio']:.2f} × a bare Qt window ({startup['bare_first_paint_s'] * 1e3:.0f} ms)"
     if startup.get("paint_ratio") else "", "≤ 1.25 ×"),
    ("6b. Resident memory once started (Xvfb)",
     f"{startup['game_rss_mb']:.1f} MB" if startup.get("game_rss_mb") else "n/a",
     f"{startup['rss_ratio']:.2f} × a bare Qt window ({startup['bare_rss_mb']:.1f} MB)"
     if startup.get("rss_ratio") else "", "≤ 1.25 ×"),
    (f"6c. Start-up with {startup.get('orphans', 2000):,} orphaned journals and a 200 MB settings file",
     f"{startup['crowded_first_paint_s'] * 1e3:.0f} ms" if startup.get("crowded_first_paint_s") else "n/a",
     f"{startup['crowded_paint_ratio']:.2f} × a bare Qt window"
     if startup.get("crowded_paint_ratio") else "", "≤ 1.25 ×"),
]

# The generator (bench/GenerateBench.cpp): ten seeds per case, each timed on
# its own; the counters hold the median and worst seed and the median
# grading of the puzzles made, the baseline of the ratio. The check of a
# 50 x 64 board with several solutions stands beside a count of the same board.
runs = {}
for b in bench["benchmarks"]:
    if b.get("aggregate_name", "median") == "median":
        runs[b.get("run_name", b["name"]).split("/")[0]] = b


def generate_row(name, case, target):
    b = runs[name]
    return (case, f"median {b['median_s'] * 1e3:.0f} ms, worst {b['worst_s'] * 1e3:.0f} ms",
            f"{b['ratio']:.0f} × grading its puzzle", target)


rows += [
    generate_row("Generate_Hard10x10", "Generate: hard 10 × 10 puzzle", "report"),
    generate_row("Generate_Hard17x17", "Generate: hard 17 × 17 puzzle", "report"),
    generate_row("Generate_Hard25x25", "Generate: hard 25 × 25 puzzle", "≤ 0.2 s"),
    generate_row("Generate_Hard50x64", "Generate: hard 50 × 64 puzzle", "≤ 2 s"),
    generate_row("Generate_Normal50x64", "Generate: normal 50 × 64 puzzle", "report"),
    generate_row("Generate_Easy50x64", "Generate: easy 50 × 64 puzzle", "report"),
    ("Check: 50 × 64 board with several solutions, every differing cell",
     f"{ns['Check_Ambiguous50x64'] / 1e6:.0f} ms",
     f"{ns['Check_Ambiguous50x64'] / ns['Check_CountBaseline50x64']:.0f} × counting to two "
     f"solutions; {runs['Check_Ambiguous50x64']['ambiguous_cells']:.0f} cells differ", "≤ 1 s"),
]

# The solver (bench/SolveBench.cpp): each case beside one full propagation of
# the same board and marks (the state built, every rule to a fixpoint), which
# every solver call begins with; on the board without pillars that is little
# more than building the state.
def duration(t):
    if t < 1e6:
        return f"{t / 1e3:.0f} µs"
    return f"{t / 1e6:.{2 if t < 1e7 else 1}f} ms"


def solve_row(case, name, base, target, detail=""):
    return (case, duration(ns[name]), f"{ns[name] / ns[base]:.1f} × one propagation{detail}",
            target)


rows += [
    solve_row(f"Solve: 100 × 100 puzzle with one solution ("
              f"{runs['Solve_Count100x100']['pillars_pct']:.0f} % pillars, "
              f"{runs['Solve_Count100x100']['numbered_pct']:.0f} % of them numbered), decided",
              "Solve_Count100x100", "Solve_Propagate100x100", "≤ 20 ms",
              f"; {runs['Solve_Count100x100']['nodes']:.0f} search nodes"),
    solve_row("Solve: 252 × 252 board without pillars, two solutions found",
              "Solve_CountOpen252", "Solve_PropagateOpen252", "≤ 100 ms"),
    solve_row("Hint: deductions of the lowest level, 50 × 64 board half solved",
              "Hint_Next50x64", "Hint_Propagate50x64", "≤ 5 ms",
              f"; level {runs['Hint_Next50x64']['level']:.0f}"),
    solve_row("Hint: the next hint with the kept solution, same state",
              "Hint_FindCached50x64", "Hint_Propagate50x64", "≤ 5 ms"),
    solve_row("Hint: the next hint without a kept solution (counts first), same state",
              "Hint_FindUncached50x64", "Hint_Propagate50x64", "well under 16 ms"),
    solve_row("Hint: slowest state on the way to the end, all deductions of its level",
              "Hint_NextSlowest50x64", "Hint_PropagateSlowest50x64", "report",
              f"; level {runs['Hint_NextSlowest50x64']['level']:.0f}"),
    solve_row("Hint: slowest state, the next hint with the kept solution",
              "Hint_FindCachedSlowest50x64", "Hint_PropagateSlowest50x64", "report"),
    solve_row("Hint: slowest state for a hint with what the hint a round before left",
              "Hint_KeptSlowest50x64", "Hint_PropagateKeptSlowest50x64", "≤ 4 ms",
              f"; level {runs['Hint_KeptSlowest50x64']['level']:.0f}"),
    solve_row("Hint: normal 252 × 252 puzzle, slowest state of level 2, with what the hint "
              "a round before left",
              "Hint_KeptSlowest252", "Hint_PropagateKeptSlowest252", "≤ 16 ms"),
    solve_row("Hint: a \"what if\" hint with its chain, hard 50 × 64 puzzle",
              "Hint_ChainTrial50x64", "Hint_PropagateTrial50x64", "within a frame (16.7 ms)",
              f"; {runs['Hint_ChainTrial50x64']['chain_steps']:.0f} steps"),
]

# The check (bench/CheckBench.cpp) of stored generated puzzles and of the
# hand-made ones, each beside a SAT solver asked the same in the same process
# (or the count where none was installed), and the hand-made ones beside the
# count alone.
per_arg = {}
for b in bench["benchmarks"]:
    if b.get("aggregate_name", "median") != "median":
        continue
    name = b.get("run_name", b["name"])
    if "/" in name:
        scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[b["time_unit"]]
        per_arg[name] = (b["real_time"] * scale, b.get("label", ""))

if "Check_Stored/0" in per_arg:
    reference = per_arg["Check_ReferenceStored/0"][1] or "reference"
    against = "the SAT solver" if reference == "sat" else "the count"
    hard = [per_arg[f"Check_Stored/{i}"][0] / per_arg[f"Check_ReferenceStored/{i}"][0]
            for i in range(3)]
    worst = max(range(3), key=lambda i: hard[i])
    rows.append(("Check: hard 100 × 100 puzzles made by the generator, worst of three",
                 duration(per_arg[f"Check_Stored/{worst}"][0]),
                 f"{hard[worst]:.1f} × {against} (the others {', '.join(f'{hard[i]:.1f}' for i in range(3) if i != worst)})",
                 "≤ 2 ×"))
    large = [per_arg[f"Check_Stored/{i}"][0] / per_arg[f"Check_ReferenceStored/{i}"][0]
             for i in range(3, 6)]
    rows.append(("Check: 252 × 252 puzzles made by the generator, easy, normal, hard",
                 ", ".join(duration(per_arg[f"Check_Stored/{i}"][0]) for i in range(3, 6)),
                 f"{sum(large) / 3:.2f} × {against} on average ({', '.join(f'{r:.2f}' for r in large)})",
                 "≤ 1 × on average"))
    checks = [per_arg[f"Check_HandMade/{i}"][0] for i in range(12)]
    refs = [per_arg[f"Check_ReferenceHandMade/{i}"][0] for i in range(12)]
    counts = [per_arg[f"Check_CountHandMade/{i}"][0] for i in range(12)]
    rows.append(("Check: the 12 hand-made puzzles of the tests, count and grade",
                 f"{sum(checks) / 1e3:.0f} µs in all",
                 f"{sum(checks) / sum(refs):.2f} × {against}; each at most "
                 f"{max(c / r for c, r in zip(checks, refs)):.1f} × it",
                 "≤ 1 ×"))
    rows.append(("Check: the same, each beside its count alone",
                 f"{max(checks) / 1e3:.0f} µs the slowest",
                 f"at most {max(c / n for c, n in zip(checks, counts)):.1f} × its count; "
                 f"{sum(checks) / sum(counts):.1f} × in all", "≤ 1 × each"))

# The checker's budget on a 252 x 252 board without solution: the worst
# overrun of the budget over the runs (culprit search included).
for b in bench["benchmarks"]:
    name = b.get("run_name", b["name"])
    if name.startswith("Check_BudgetNoSolution252/") and b.get("aggregate_name") == "median":
        budget = int(name.split("/")[1])
        rows.append((f"Check within a budget of {budget} ms, 252 × 252 board without solution",
                     f"{b['real_time']:.0f} ms", f"overrun {b['overrun_ms']:.1f} ms",
                     "overrun ≤ 10 ms"))

cpu = ""
try:
    for line in open("/proc/cpuinfo"):
        if line.startswith("model name"):
            cpu = line.split(":", 1)[1].strip()
            break
except OSError:
    pass
cores = subprocess.run(["nproc"], capture_output=True, text=True).stdout.strip()
print(f"Measured {time.strftime('%Y-%m-%d')} on {cpu or platform.processor()}, {cores} cores, "
      f"{platform.system()} {platform.release()}; medians of three runs, fill = one "
      f"QImage::fill of the 1600 × 1000 board bitmap ({fill / 1e3:.0f} µs).")
print()
print("| Case | Time | Ratio | Target |")
print("|---|---|---|---|")
for case, t, ratio, target in rows:
    print(f"| {case} | {t} | {ratio} | {target} |")

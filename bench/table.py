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
    ("5. Drag: one MoveCenter step, 252 × 252",
     f"{ns['Drag_MoveCenter'] / 1e3:.0f} µs", f"{ns['Drag_MoveCenter'] / fill:.1f} × one fill",
     "report"),
    ("Opening the 65535-move 252 × 252 game (window, offscreen)",
     f"{ns['Open_FullGame'] / 1e6:.0f} ms", "", "< 2 s"),
    ("6. Start-up to the first painted board (Xvfb)",
     f"{startup['first_paint_s'] * 1e3:.0f} ms" if startup["first_paint_s"] else "n/a",
     f"peak memory {startup['peak_rss_mb']:.0f} MB" if startup["peak_rss_mb"] else "", "report"),
]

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

#!/usr/bin/env python3
"""Prints the README's stage table from what is committed and measured:
themes and scroll modes (the stage table of the game), the map codes each
map uses, its tokens, and per proof its length, the stage clock at the clear,
the hits it takes and the share of timing-error runs that still clear it
(tamaruke-jitter, as scripts/stage-ramp.sh runs it).

Usage: scripts/stage-table.py [--runs N]   (BUILD: build directory, default build)
"""
import json
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
sys.path.insert(0, os.path.join(ROOT, "scripts", "stages"))
from stagekit import Stage  # noqa: E402

BUILD = os.environ.get("BUILD", os.path.join(ROOT, "build"))
THEMES = [1, 11, 7, 4, 14, 8, 19, 21, 10, 13, 21, 6, 3, 17, 1]
MODES = [0, 0, 0, 0, 0, 0, 3, 1, 0, 0, 1, 0, 4, 3, 0]


def ranges(codes):
    out, run = [], []
    for c in sorted(codes):
        if run and c == run[-1] + 1:
            run.append(c)
        else:
            if run:
                out.append(run)
            run = [c]
    if run:
        out.append(run)
    return " ".join(f"{r[0]}-{r[-1]}" if len(r) > 2 else " ".join(map(str, r)) for r in out)


def jitter(stage, runs):
    nn = f"{stage:02d}"
    plan = os.path.join(ROOT, "tests", "stage-proofs", f"stage{nn}.plan")
    replay = os.path.join(ROOT, "tests", "stage-proofs", f"stage{nn}.replay")
    args = ["--play", plan, "--stage", str(stage)] if os.path.exists(plan) else ["--replay", replay]
    out = subprocess.run([os.path.join(BUILD, "tamaruke-jitter"), "--dir", os.path.join(BUILD, "data"),
                          "--runs", str(runs), *args], capture_output=True, text=True)
    if out.returncode != 0:
        return None
    return json.loads(out.stdout.strip().splitlines()[-1])


def main():
    runs = 200
    if len(sys.argv) == 3 and sys.argv[1] == "--runs":
        runs = int(sys.argv[2])
    rows = {}
    with open(os.path.join(ROOT, "tests", "stage-proofs", "expected.txt")) as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            w = line.split()
            rows[int(w[1])] = {"passes": int(w[3])}
    stages = [n for n in range(1, 16) if os.path.exists(os.path.join(ROOT, "data", "stages", f"moji{n - 1}.txt"))]
    with ThreadPoolExecutor(max_workers=os.cpu_count()) as pool:
        measured = dict(zip(stages, pool.map(lambda n: jitter(n, runs), stages)))
    print("| stage | theme | scroll mode | map codes used | tokens | proof: passes (s) "
          "| stage clock at the clear (s) | hits taken | timing-error runs that clear |")
    print("|---|---|---|---|---|---|---|---|---|")
    total = 0
    for n in stages:
        s = Stage.read(os.path.join(ROOT, "data", "stages", f"moji{n - 1}.txt"))
        codes = s.codes_used()
        m = measured[n] or {}
        passes = rows.get(n, {}).get("passes")
        clock = m.get("stage_seconds", "?")
        if n <= 14 and isinstance(clock, int):
            total += clock
        share = f"{round(100 * m['share'])} %" if "share" in m else "?"
        print(f"| {n} | {THEMES[n - 1]} | {MODES[n - 1]} | {ranges(codes)} | {s.count(65)} | "
              f"{passes} ({passes / 60:.1f}) | {clock} | {m.get('hits', '?')} | {share} |")
    print(f"\nStages 1-14 together: {total} s of stage clock ({total // 60} min {total % 60} s).")


if __name__ == "__main__":
    main()

"""Turns a short play plan into an input script for tamaruke-sim.

A plan is a list of steps; each step appends input passes:

    ("hold", MASK, N)                     N passes of MASK
    ("until", MASK, COND, LIMIT)          MASK until COND(state) holds (at most LIMIT)
    ("shoot", MASK, N)                    N passes of MASK, firing every second one
    ("jump", MASK, HOLD, AFTER)           jump (0x10 added) for HOLD passes, then
                                          MASK without jump for AFTER passes

COND is a function of the watched fields of one pass. Each "until" runs the
runner once from the stage start, so a plan stays exact even where the route
depends on enemies and lifts.
"""

import json
import os
import subprocess
import sys
import tempfile

RIGHT, LEFT, JUMP, FIRE = 0x04, 0x02, 0x10, 0x20
FIELDS = ("player_x,player_y,player_state,life,tokens,world_turned,goal_x,goal_y,scene,boss_hp,"
          "gadget_x[0],gadget_x[1],autoscroll_x,kills")

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..")
SIM = os.path.join(ROOT, "build", "tamaruke-sim")
DATA = os.path.join(ROOT, "build", "data")


def run(stage, masks, frames=None, extra=()):
    frames = frames or len(masks)
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as f:
        f.write("".join(f"{m}\n" for m in masks))
        name = f.name
    try:
        out = subprocess.run(
            [SIM, "--dir", DATA, "--stage", str(stage), "--seed", "1",
             "--frames", str(frames), "--input", name, "--watch", FIELDS, *extra],
            check=True, capture_output=True, text=True).stdout
    finally:
        os.unlink(name)
    return [json.loads(l) for l in out.splitlines() if l.startswith("{")]


def plan_inputs(stage, plan, verbose=True):
    masks = []
    for step in plan:
        kind = step[0]
        if kind == "hold":
            masks += [step[1]] * step[2]
        elif kind == "jump":
            _, mask, hold, after = step
            masks += [mask | JUMP] * hold + [mask] * after
        elif kind == "shoot":
            _, mask, n = step
            masks += [mask | FIRE if k % 2 == 0 else mask for k in range(n)]
        elif kind == "until":
            _, mask, cond, limit = step
            if callable(mask):  # a pattern: pass number -> mask
                pattern = [mask(k) for k in range(limit)]
            else:
                pattern = [mask] * limit
            states = run(stage, masks + pattern)
            base = len(masks)
            for k in range(base, len(states)):
                if cond(states[k]):
                    masks += pattern[:k - base + 1]
                    break
            else:
                s = states[-1]
                raise RuntimeError(f"step {step} never held; last state {s}")
        else:
            raise ValueError(kind)
        if verbose:
            s = run(stage, masks)[-1] if masks else {}
            print(f"{len(masks):5d} {kind:5s} {s}", file=sys.stderr)
    return masks


def write_inputs(masks, path):
    with open(path, "w") as f:
        f.write("".join(f"{m}\n" for m in masks))


def firing(mask):
    """A pattern that holds MASK and fires every second pass."""
    return lambda k: mask | FIRE if k % 2 == 0 else mask


def compress(masks):
    """Input-script text with runs written as N*MASK."""
    out, i = [], 0
    while i < len(masks):
        j = i
        while j < len(masks) and masks[j] == masks[i]:
            j += 1
        out.append(f"{j - i}*{masks[i]}" if j - i > 1 else f"{masks[i]}")
        i = j
    return "\n".join(out) + "\n"


def record(stage, masks, name):
    """Writes tests/stage-proofs/NAME.input and NAME.replay and returns the
    runner's verdict on the replay."""
    base = os.path.join(ROOT, "tests", "stage-proofs", name)
    with open(base + ".input", "w") as f:
        f.write(compress(masks))
    subprocess.run([SIM, "--dir", DATA, "--stage", str(stage), "--seed", "1",
                    "--frames", str(len(masks)), "--input", base + ".input",
                    "--record", base + ".replay"], check=True, capture_output=True)
    out = subprocess.run([SIM, "--dir", DATA, "--replay", base + ".replay"],
                         check=True, capture_output=True, text=True).stdout
    return json.loads(out.strip().splitlines()[-1])

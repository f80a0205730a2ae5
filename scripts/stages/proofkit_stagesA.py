"""Turns a short route plan into a frame-by-frame input for tamaruke-sim.

A plan is a list of steps that react to where the player is, resolved one
step at a time by running the headless runner on the input built so far:

    ("run", x)          hold right until player_x >= x ("left", x: until <= x)
    ("jump", n)         hold right + jump for n frames ("ljump", n: left + jump)
    ("hop", n)          jump straight up for n frames
    ("wait", n)         stand still for n frames
    ("land",)           keep holding right until the player stands again
    ("stand",)          stand still until the player stands again
    ("keys", mask, n)   any mask for n frames
    ("raw", mask, n)    exactly this mask for n frames (no fire added)

Fire is pressed every other frame throughout, so shots clear the way.
Usage: proofkit_stagesA.py STAGE PLANFILE OUT.input [--record OUT.replay]
PLANFILE is Python evaluating to the list of steps.
"""
import json
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
SIM = os.path.join(ROOT, "build", "tamaruke-sim")
DATA = os.path.join(ROOT, "build", "data")
RIGHT, LEFT, JUMP, FIRE = 0x04, 0x02, 0x10, 0x20
FIELDS = "player_x,player_y,player_state,life,tokens,scene,boss_hp,stage_ticks"


def with_fire(masks, start):
    return [m | (FIRE if (start + i) % 2 == 0 else 0) for i, m in enumerate(masks)]


def simulate(stage, masks, tmp):
    with open(tmp, "w") as f:
        f.write("\n".join(str(m) for m in masks) + "\n")
    out = subprocess.run([SIM, "--dir", DATA, "--stage", str(stage), "--seed", "1",
                          "--frames", str(len(masks)), "--input", tmp, "--watch", FIELDS],
                         capture_output=True, text=True, check=True).stdout
    return [json.loads(line) for line in out.splitlines()]


def resolve(stage, plan, tmp, verbose=True):
    masks = []
    for step in plan:
        kind = step[0]
        if kind in ("run", "left", "land", "stand"):
            key = {"run": RIGHT, "left": LEFT, "land": RIGHT, "stand": 0}[kind]
            look = masks + with_fire([key] * 600, len(masks))
            states = simulate(stage, look, tmp)
            end = None
            for i in range(len(masks), len(states)):
                d = states[i]
                if kind == "run" and d["player_x"] >= step[1]:
                    end = i
                elif kind == "left" and d["player_x"] <= step[1]:
                    end = i
                elif kind in ("land", "stand") and d["player_state"] in (0, 4) and i > len(masks):
                    end = i
                if end is not None:
                    break
            if end is None:
                raise SystemExit(f"step {step} never reached; last {states[-1]}")
            masks = look[:end + 1]
        else:
            n = step[-1]
            key = {"jump": RIGHT | JUMP, "ljump": LEFT | JUMP, "hop": JUMP, "wait": 0}.get(kind)
            if kind == "keys":
                key = step[1]
            if kind == "raw":
                masks += [step[1]] * n
            else:
                masks += with_fire([key] * n, len(masks))
        if verbose:
            d = simulate(stage, masks, tmp)[-1]
            print(f"{str(step):22} f{len(masks):5} x{d['player_x']:5} y{d['player_y']:4} "
                  f"s{d['player_state']} L{d['life']} T{d['tokens']} sc{d['scene']} hp{d['boss_hp']}")
    return masks


def main():
    stage, plan_file, out = int(sys.argv[1]), sys.argv[2], sys.argv[3]
    with open(plan_file) as f:
        plan = eval(f.read())
    tmp = out + ".tmp"
    masks = resolve(stage, plan, tmp)
    os.remove(tmp)
    with open(out, "w") as f:
        f.write("\n".join(str(m) for m in masks) + "\n")
    print("frames", len(masks))


if __name__ == "__main__":
    main()

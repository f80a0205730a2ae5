"""Turns a hand plan into a frame-by-frame input for tamaruke-sim.

A plan is a Python list of steps, resolved one at a time by running the
headless runner on the input built so far:

    ("run", x)            hold right until player_x >= x
    ("left", x)           hold left until player_x <= x
    ("jump", n)           right + jump for n passes   ("ljump", n: left + jump;
                          "hop", n: jump straight up)
    ("land",)             hold right until the player stands again
                          ("lland",: left; "stand",: no keys)
    ("wait", n)           no keys for n passes
    ("keys", mask, n)     this mask for n passes
    ("until", mask, expr, limit)  mask until the Python expression over the
                          watched fields (a dict `s`) holds

Fire (button 2) is added on every other pass unless the plan's first step is
("nofire",). Usage:
    proofkit_stagesC.py STAGE PLAN OUT.input [--record OUT.replay] [--sim SIM] [--dir DIR]
"""
import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
RIGHT, LEFT, JUMP, FIRE = 0x04, 0x02, 0x10, 0x20
FIELDS = "player_x,player_y,player_state,life,tokens,boss_hp,autoscroll_x,rapid_fire_level,boss_defeated,stage_ticks"
SIM = os.path.join(ROOT, "build", "tamaruke-sim")
DATA = os.path.join(ROOT, "build", "data")
FIRE_ON = True


def fired(masks, start):
    if not FIRE_ON:
        return list(masks)
    return [m | (FIRE if (start + i) % 2 == 0 else 0) for i, m in enumerate(masks)]


def simulate(stage, masks, extra=()):
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as f:
        f.write("".join(f"{m}\n" for m in masks))
        name = f.name
    try:
        out = subprocess.run([SIM, "--dir", DATA, "--stage", str(stage), "--seed", "1",
                              "--frames", str(len(masks)), "--input", name, "--watch", FIELDS, *extra],
                             capture_output=True, text=True, check=True).stdout
    finally:
        os.unlink(name)
    return [json.loads(l) for l in out.splitlines() if l.startswith("{")]


def resolve(stage, plan, verbose=True):
    global FIRE_ON
    masks = []
    for step in plan:
        kind = step[0]
        if kind == "nofire":
            FIRE_ON = False
            continue
        if kind in ("run", "left", "land", "lland", "stand", "until"):
            if kind == "until":
                key, expr, limit = step[1], step[2], step[3]
            else:
                key = {"run": RIGHT, "left": LEFT, "land": RIGHT, "lland": LEFT, "stand": 0}[kind]
                limit = 900
            look = masks + fired([key] * limit, len(masks))
            states = simulate(stage, look)
            end = None
            for i in range(len(masks), len(states)):
                s = states[i]
                if kind == "run" and s["player_x"] >= step[1]: end = i
                elif kind == "left" and s["player_x"] <= step[1]: end = i
                elif kind in ("land", "lland", "stand") and s["player_state"] in (0, 4) and i > len(masks): end = i
                elif kind == "until" and eval(expr, {}, {"s": s}): end = i
                if end is not None:
                    break
            if end is None:
                raise SystemExit(f"step {step} never finished; last {states[-1]}")
            masks = look[:end + 1]
        else:
            n = step[-1]
            key = {"jump": RIGHT | JUMP, "ljump": LEFT | JUMP, "hop": JUMP, "wait": 0}.get(kind)
            if kind == "keys":
                key = step[1]
            masks += fired([key] * n, len(masks))
        if verbose:
            s = simulate(stage, masks)[-1]
            print(len(masks), step, {k: s[k] for k in ("player_x", "player_y", "player_state", "life", "tokens", "boss_hp")},
                  file=sys.stderr)
    return masks


def main():
    global SIM, DATA
    args = sys.argv[1:]
    record = None
    if "--record" in args:
        i = args.index("--record"); record = args[i + 1]; del args[i:i + 2]
    if "--sim" in args:
        i = args.index("--sim"); SIM = args[i + 1]; del args[i:i + 2]
    if "--dir" in args:
        i = args.index("--dir"); DATA = args[i + 1]; del args[i:i + 2]
    stage, plan_file, out = int(args[0]), args[1], args[2]
    with open(plan_file) as f:
        plan = eval(f.read())
    masks = resolve(stage, plan)
    with open(out, "w") as f:
        f.write("".join(f"{m}\n" for m in masks))
    end = simulate(stage, masks)[-1]
    print(json.dumps(end))
    if record:
        subprocess.run([SIM, "--dir", DATA, "--stage", str(stage), "--seed", "1", "--frames", str(len(masks)),
                        "--input", out, "--record", record], check=True, capture_output=True)


if __name__ == "__main__":
    main()

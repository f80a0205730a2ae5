"""Building blocks for stages 13-15.

Rows grow downwards. `top` is always the first solid row of a floor: the
player stands with its feet on it, its body filling rows top-6 .. top-1.
A stage script builds a Builder, paints it and calls write(stage).
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from stagekit import (  # noqa: E402,F401
    Stage, ROWS, COLS, EMPTY, GROUND, PANEL, BREAKABLE, SPRING, ONE_WAY, LIFT_DROPPER,
    COIN, EXTRA_LIFE, TOKEN, RAPID_FIRE, GATE, PLAYER_START, GOAL,
)

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))

# Rotating bars and turning objects.
FIRE_BAR_CW, FIRE_BAR_CCW, BALL_CW, BALL_CCW = 7, 8, 9, 10
TURNSTILE = {52: (0, 2), 53: (1, 3), 54: (0, 1), 55: (0, 3), 56: (2, 3), 57: (2, 1),
             58: (0, 1, 2), 59: (0, 1, 3), 60: (0, 2, 3), 61: (1, 3, 2)}
TURNING_PLATFORM, ROCKING_PAIR = 62, 63
# Machine objects.
SINKER, SQUARE_PATH, SHUTTLE_UP = 11, 12, 13
RIDE_RIGHT, RIDE_LEFT, RIDE_UP, RIDE_DOWN = 14, 15, 16, 17
MACHINE_21, MACHINE_22, MACHINE_23, MACHINE_27 = 21, 22, 23, 27
MACHINE_49, MACHINE_50, MACHINE_51 = 49, 50, 51
# Droppers.
BLOCKMAKER_DROP, WALKER_DROP, MACHINE_DROP = 19, 20, 48
# Enemies (map code = kind + 27; 67..74 are kinds 40..47).
PACER, CLIMBER, LEDGE_WALKER, BOUNCER, HOMER = 28, 29, 30, 31, 32
JUMPER, GUNNER, BOBBER_RING, RINGER, BOBBER = 38, 39, 40, 41, 42
PACER_RING, SPINNER, WANDERER, HUB_SMALL, HUB_LARGE = 43, 44, 45, 46, 47
TURRET, SHUTTLE_V, SHUTTLE_H, HOMING_MACHINE = 67, 68, 69, 70
FLYER, EMITTER, CHARGER, INVISIBLE = 71, 72, 73, 74


class Builder:
    def __init__(self):
        self.s = Stage()

    def put(self, c, r, code):
        self.s.put(c, r, code)

    def ground(self, c0, c1, top, bottom=ROWS - 1, code=GROUND):
        self.s.ground(c0, c1, top, bottom, code)

    def clear(self, c0, r0, c1, r1):
        self.s.fill(c0, r0, c1, r1, EMPTY)

    def fill(self, c0, r0, c1, r1, code):
        self.s.fill(c0, r0, c1, r1, code)

    def one_way(self, c0, c1, row):
        self.s.row_of(c0, c1, row, ONE_WAY)

    def coins(self, c0, c1, row, step=2):
        self.s.coins(c0, c1, row, step)

    def coin_arc(self, c0, c1, row, height=6, step=2):
        self.s.coin_arc(c0, c1, row, height, step)

    def start(self, col, top):
        """Player start standing on the floor whose first solid row is `top`."""
        self.s.put(col, top - 1, PLAYER_START)

    def enemy(self, c, top, code):
        """A ground enemy set down so its feet land on the floor row `top`."""
        self.s.put(c, top - 4, code)

    def write(self, stage, tokens=None):
        s = self.s
        assert s.count(PLAYER_START) == 1, "one start"
        assert s.count(GOAL) == 1, "one goal or boss"
        if tokens is not None:
            assert s.count(TOKEN) == tokens, f"{s.count(TOKEN)} tokens"
        path = os.path.join(ROOT, "data", "stages", f"moji{stage - 1}.txt")
        s.write(path)
        return f"stage {stage}: codes {sorted(s.codes_used())}, tokens {s.count(TOKEN)} -> {path}"

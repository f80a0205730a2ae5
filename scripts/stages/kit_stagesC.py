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
    COIN, EXTRA_LIFE, TOKEN, RAPID_FIRE, GATE, PLAYER_START, GOAL, map_code,
)

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))

# Rotating bars and turning objects.
def _codes(*names):
    return tuple(map_code(n) for n in names)


FIRE_BAR_CW, FIRE_BAR_CCW, BALL_CW, BALL_CCW = _codes("fire_bar_cw", "fire_bar_ccw", "ball_cw", "ball_ccw")
# Each turnstile code's arms (0 right, 1 up, 2 left, 3 down), from the first
# turnstile code on; the game holds the same list where it places them.
TURNSTILE = {map_code("turnstile_lr") + i: arms for i, arms in enumerate(
    [(0, 2), (1, 3), (0, 1), (0, 3), (2, 3), (2, 1), (0, 1, 2), (0, 1, 3), (0, 2, 3), (1, 3, 2)])}
TURNING_PLATFORM, ROCKING_PAIR = _codes("turning_platform", "rocking_pair")
# Machine objects.
SINKER, SQUARE_PATH, SHUTTLE_UP = _codes("sinker", "square_path", "shuttle_up")
RIDE_RIGHT, RIDE_LEFT, RIDE_UP, RIDE_DOWN = _codes("ride_right", "ride_left", "ride_up", "ride_down")
MACHINE_21, MACHINE_22, MACHINE_23, MACHINE_27 = _codes("switch_block", "toggle_pair", "toggle2_pair", "turn_block")
MACHINE_49, MACHINE_50, MACHINE_51 = _codes("shuttle_right", "shuttle_down", "shuttle_left")
# Droppers.
BLOCKMAKER_DROP, WALKER_DROP, MACHINE_DROP = _codes("blockmaker_drop", "walker_drop", "machine_drop")
# Enemies (map code = kind + 27; 67..74 are kinds 40..47).
PACER, CLIMBER, LEDGE_WALKER, BOUNCER, HOMER = _codes("pacer", "climber", "ledge_walker", "bouncer", "homer")
JUMPER, GUNNER, BOBBER_RING, RINGER, BOBBER = _codes("jumper", "gunner", "bobber_ring", "ringer", "bobber")
PACER_RING, SPINNER, WANDERER, HUB_SMALL, HUB_LARGE = _codes(
    "pacer_ring", "spinner", "wanderer", "hub_small", "hub_large")
TURRET, SHUTTLE_V, SHUTTLE_H, HOMING_MACHINE = _codes("turret", "shuttle_v", "shuttle_h", "homing_machine")
FLYER, EMITTER, CHARGER, INVISIBLE = _codes("flyer", "emitter", "charger", "invisible")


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

"""Building blocks for stages 1-7.

Shapes shared by the first seven stages: a floor with a wall at each world
edge, pits, one-way stepping stones, breakable walls with something behind
them, coin lines and arcs, and enemies set down so that they land on the
floor they are meant to patrol.

Rows grow downwards. `top` is always the first solid row of a floor; the
player stands with its feet on it, its body filling rows top-6 .. top-1.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from stagekit import (  # noqa: E402
    Stage, ROWS, COLS, EMPTY, GROUND, BREAKABLE, ONE_WAY, LIFT_DROPPER,
    COIN, EXTRA_LIFE, TOKEN, RAPID_FIRE, GATE, PLAYER_START, GOAL, map_code,
)

# Rotating bars.
FIRE_BAR_CW, FIRE_BAR_CCW, BALL_CW, BALL_CCW = (
    map_code(n) for n in ("fire_bar_cw", "fire_bar_ccw", "ball_cw", "ball_ccw"))
TURNSTILE_LR, TURNSTILE_UD = map_code("turnstile_lr"), map_code("turnstile_ud")  # arms right+left, up+down
# Machine objects.
SINKER, SQUARE_PATH, SHUTTLE_UP = (map_code(n) for n in ("sinker", "square_path", "shuttle_up"))
RIDE_RIGHT, RIDE_LEFT, RIDE_UP, RIDE_DOWN = (
    map_code(n) for n in ("ride_right", "ride_left", "ride_up", "ride_down"))
SWITCH_BLOCK = map_code("switch_block")
# Walker droppers and the enemy dropper.
BLOCKMAKER_DROP, WALKER_DROP, MACHINE_DROP = (
    map_code(n) for n in ("blockmaker_drop", "walker_drop", "machine_drop"))
# Enemies by kind: map code = kind + 27.
PACER = map_code("pacer")                # kind 1: walks at its height, never falls
CLIMBER = map_code("climber")            # kind 2: falls, climbs steps
LEDGE_WALKER = map_code("ledge_walker")  # kind 3: turns back at ledges
BOUNCER = map_code("bouncer")            # kind 4: rises and sinks, drifting shots
HOMER = map_code("homer")                # kind 5: homes in, aimed shots
BOMB = map_code("bomb")                  # kind 6: sits, explodes into debris when shot
BREAKER = map_code("breaker")            # kind 7: falls, climbs
DRIFTER = map_code("drifter")            # kind 8: flees, drops diggers
WALKER = map_code("walker")              # kind 9: plain walker, falls
DIVER = map_code("diver")                # kind 10: ceiling diver

FLOOR = 100       # the usual floor row


class Builder:
    def __init__(self, floor=FLOOR):
        self.s = Stage()
        self.floor = floor

    # terrain ---------------------------------------------------------
    def ground(self, c0, c1, top=None, bottom=ROWS - 1, code=GROUND):
        self.s.ground(c0, c1, self.floor if top is None else top, bottom, code)

    def clear(self, c0, r0, c1, r1):
        self.s.fill(c0, r0, c1, r1, EMPTY)

    def edges(self, left_end=2, right_start=COLS - 3, top=40):
        """Walls at both ends of the world so the player cannot leave sideways."""
        self.s.ground(0, left_end, top)
        self.s.ground(right_start, COLS - 1, top)

    def one_way(self, c0, c1, row):
        self.s.row_of(c0, c1, row, ONE_WAY)

    def breakable(self, c0, r0, c1, r1):
        self.s.fill(c0, r0, c1, r1, BREAKABLE)

    # pickups -----------------------------------------------------------
    def coins(self, c0, c1, row, step=2):
        self.s.coins(c0, c1, row, step)

    def coin_arc(self, c0, c1, row, height=6, step=2):
        self.s.coin_arc(c0, c1, row, height, step)

    def put(self, col, row, code):
        self.s.put(col, row, code)

    def token(self, col, row):
        self.s.put(col, row, TOKEN)

    # actors ------------------------------------------------------------
    def start(self, col, top=None):
        self.s.put(col, (self.floor if top is None else top) - 1, PLAYER_START)

    def goal(self, col, top=None):
        self.s.put(col, (self.floor if top is None else top) - 1, GOAL)

    def enemy(self, col, code, top=None):
        """An enemy dropped just above the floor `top` so it lands standing."""
        self.s.put(col, (self.floor if top is None else top) - 4, code)

    # checks and output -------------------------------------------------
    def check(self, tokens=5, boss=False):
        s = self.s
        assert s.count(PLAYER_START) == 1, "one player start"
        assert s.count(GOAL) == 1, "one goal (or boss)"
        assert s.count(TOKEN) == tokens, f"{s.count(TOKEN)} tokens, want {tokens}"

    def write(self, stage_number, tokens=5):
        self.check(tokens)
        here = os.path.dirname(os.path.abspath(__file__))
        out = os.path.join(here, "..", "..", "data", "stages", f"moji{stage_number - 1}.txt")
        os.makedirs(os.path.dirname(out), exist_ok=True)
        self.s.write(out)
        return out

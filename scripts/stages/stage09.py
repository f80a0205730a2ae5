"""Stage 9: the high hills (theme 10, scroll mode 0).

The stage climbs and drops over the whole height of the map: a meadow at
the bottom, cliffs and a sky road along the top, two deep gorges crossed on
shuttles and two tall climbs.

New over stage 8:
- Turnstile arms standing free in the open air, resting as an L of a ledge
  and a post. Nothing on this stage turns them, but each stands where a
  full turn would meet no rock. The first one, over the meadow, holds a
  token on its ledge and teaches getting over a post.
- Ladders: ledges jutting from a rock face alternate with arms across the
  air from them, their posts standing on the far side like a railing. The
  first ladder climbs from a valley floor; the last one hangs over a pit
  with a ring bobber in it, its rungs farther apart.
- Shuttles in stairs: hop from one to the next as it slides in overhead
  (up the first gorge) or step off as the next one passes below (down the
  second), and a relay of three over the widest gap.
- Jumpers that leap shots, gunners kept on their ground by kerbs and dips,
  ring bobbers in the gorges whose volleys rise slowly, and a lid of sand
  that breaks underfoot over a hollow with a token.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from kit_stagesb import *  # noqa: E402,F401,F403

JUMPER, GUNNER, BOBBER = 38, 39, 40
SHUTTLE_OUT, SHUTTLE_BACK = 49, 51            # horizontal shuttles: right first / left first
ARMS_RIGHT_UP, ARMS_LEFT_UP = 54, 57          # turnstile arms that nothing here turns


import math

ROCK = (GROUND, BREAKABLE)
ARM_CODES = range(52, 62)
ARM_REACH, ARM_POINTS = 14.142, 7       # seven links past the pivot, as the game lays them


def walker(s, col, floor_row, code):
    """A ground enemy two cells above its floor: it drops onto it and walks
    left, towards a player coming from the left."""
    s.put(col, floor_row - 2, code)


def arm_sweep(col, row):
    """Every cell an arm on this pivot cell would make solid at any angle of
    a full turn (the game marks the row under a link's cell and the column
    beside it)."""
    px, py = 8 * col - 4, 8 * row - 4
    cells = set()
    for deg in range(360):
        a = math.radians(deg)
        for k in range(ARM_POINTS + 1):
            x = int(px + ARM_REACH * k * math.cos(a))
            y = int(py + ARM_REACH * k * math.sin(a))
            cells.add((x // 8, y // 8 + 1))
            cells.add((x // 8 + 1, y // 8 + 1))
    return cells


def check_arms_turn_free(s):
    """An arm reads as something that turns, so nothing solid may stand
    where a turn would carry it."""
    for r in range(ROWS):
        for c in range(COLS):
            if s.get(c, r) in ARM_CODES:
                hit = sorted(p for p in arm_sweep(c, r) if s.get(*p) in ROCK)
                assert not hit, f"arm at ({c}, {r}) would turn through rock at {hit[:4]}"


def ladder(s, arm_col, arm_code, arm_rows, ledge_c0, ledge_c1, ledge_rows, thick=3):
    """A climb up a rock face: ledges jut from the rock on one side, and
    across the air from them arms whose posts stand on the far side like a
    railing; the way up goes ledge, arm, ledge, arm..."""
    for row in arm_rows:
        s.put(arm_col, row, arm_code)
    for row in ledge_rows:
        s.fill(ledge_c0, row, ledge_c1, row + thick - 1, GROUND)


def build():
    s = Stage()
    s.ground(0, 1, 0)                         # the world's left wall

    # A. 2-44: the start meadow. A boulder, and over it the first arm in the
    # open air: up onto its ledge for a token, then over its post and down.
    s.ground(2, 44, 100)
    s.put(6, 99, PLAYER_START)
    s.ground(11, 16, 95)                      # the boulder
    s.put(36, 86, ARMS_LEFT_UP)               # ledge 23-36 at row 86, post 35-36
    s.put(31, 84, TOKEN)
    s.coins(24, 28, 84)
    s.coin_arc(33, 43, 72, height=3)

    # B. 45-76: a dip where a gunner paces, too deep for it to climb out;
    # over it and up the hill steps to the first top.
    s.ground(45, 52, 104)
    walker(s, 50, 104, GUNNER)
    s.ground(53, 58, 94)
    s.ground(59, 64, 88)
    s.ground(65, 76, 82)

    # C. 77-106: the first sky gap, ferried by a shuttle that goes out first.
    s.put(79, 82, SHUTTLE_OUT)
    s.coin_arc(82, 102, 78, height=4)

    # D. 107-166: a plateau under the first cliff, climbed by a tread; a
    # gunner paces the cliff's top.
    s.ground(107, 125, 78)
    s.fill(107, 76, 108, 77, GROUND)          # a kerb keeps the gunner on the plateau
    s.ground(117, 125, 68)                    # the tread
    s.ground(126, 149, 60)
    s.fill(126, 58, 127, 59, GROUND)          # and one keeps the gunner on the cliff
    walker(s, 142, 60, GUNNER)
    s.ground(150, 166, 52)

    # E. 167-196: a stair of four shuttles up a gorge, each passing the
    # ones above and below it halfway.
    for k, row in enumerate((52, 40, 28, 16)):
        s.put(169 if k % 2 == 0 else 188, row, SHUTTLE_OUT if k % 2 == 0 else SHUTTLE_BACK)
    s.put(182, 92, BOBBER)                    # far below, its volleys rise slowly

    # F. 197-254: a ridge whose end is a lid of sand over a hollow with a
    # token; then steps down towards the valley.
    s.ground(197, 226, 16)
    s.fill(207, 17, 226, 28, EMPTY)           # the hollow, open to the east
    s.fill(221, 16, 226, 16, EMPTY)
    s.fill(211, 16, 220, 16, BREAKABLE)       # its lid
    s.put(219, 25, TOKEN)
    for k, row in enumerate((40, 52, 64, 76)):
        s.ground(227 + 5 * k, 231 + 5 * k, row)
    s.ground(247, 254, 88)
    s.put(259, 84, TOKEN)

    # G. 255-335: the valley and a jumper, under the face of the sky road's
    # cliff.
    s.ground(255, 335, 100)
    walker(s, 282, 100, JUMPER)

    # H. 289-350: the first ladder: ledges out of the cliff, arms in the
    # air beside them with their posts on the valley side; a token waits on
    # the top arm against its post.
    s.ground(315, 350, 16)                    # the cliff, topped by the sky road
    ladder(s, 290, ARMS_RIGHT_UP, (78, 58, 38), 307, 314, (68, 48, 27))
    s.ground(303, 314, 90)                    # the foot of the climb
    s.put(292, 36, TOKEN)
    s.coins(296, 300, 76)
    s.coins(296, 300, 56)

    # I. 336-438: the sky road and the wide gap: shuttles in relay, the
    # second handing over to a lone pillar where the third comes by later;
    # a ring bobber in the gorge below.
    s.coins(338, 348, 14)
    s.put(370, 16, SHUTTLE_BACK)
    s.put(381, 16, SHUTTLE_OUT)
    s.put(376, 90, BOBBER)                    # far below, its volleys rise slowly
    s.ground(407, 413, 16)                    # the pillar
    s.put(409, 5, TOKEN)                      # a hop above it while the next shuttle comes
    s.put(415, 16, SHUTTLE_OUT)

    # X. 439-549: a ridge, a stair of shuttles down a second gorge, and the
    # last valley.
    s.ground(447, 458, 16)
    for k, row in enumerate((16, 30, 44, 58)):
        s.put(461 if k % 2 == 0 else 480, row, SHUTTLE_OUT if k % 2 == 0 else SHUTTLE_BACK)
    s.ground(492, 500, 58)
    s.ground(501, 505, 70)
    s.ground(506, 510, 82)
    s.ground(511, 597, 100)
    s.coins(449, 457, 14)
    s.coins(514, 538, 98, step=4)

    # J. 543-599: the last ladder, under the goal's crag: its arms hang over
    # a pit with a ring bobber in it.
    ladder(s, 547, ARMS_RIGHT_UP, (78, 58, 38), 575, 580, (68, 48, 28))
    s.fill(550, 100, 568, ROWS - 1, EMPTY)    # a pit under the arms
    s.put(558, 110, BOBBER)                   # low in it, its volleys rise at the climb
    s.ground(569, 580, 90)
    s.ground(581, 597, 16)                    # the crag
    s.coin_arc(545, 569, 90, height=4)        # the leap over the pit
    for row in (76, 56, 36):
        s.coins(551, 557, row)
    s.put(583, 16, GOAL)
    s.ground(598, 599, 0)
    return s


if __name__ == "__main__":
    s = build()
    check_arms_turn_free(s)
    check(s, 5, need=(1, 3, 18, 25, 26, 38, 39, 40, 49, 51, 54, 57, 65))
    print(write(s, 9))

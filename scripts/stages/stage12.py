"""Stage 12: wheels over the lake (theme 6, scroll mode 0).

The hardest regular stage but one, played over open water: the shore gives
way to stone pillars, arms and rocking pairs, and every rest spot is a
pillar top or an arm.

Ideas (over stage 11):
- Inside the wheel: a fireball wheel's rim is its only danger. The player
  slips in through the gap of a small wheel, waits in its safe middle and
  slips out when the gap comes round again, climbing a pillar's face.
- Still while you stand on an arm: a rocking pair turns only while the
  player touches no rotating object, so the player stops it by stepping
  onto an arm and lets it turn again by stepping off to the ground.
- The machines: a vertical shuttle guards an arch, a horizontal one sweeps
  the arm bridge, vertical shuttles rise and fall in the gaps of the high
  road, and at the end a homing machine whose ring of fire sweeps the last
  bridges has to be outrun to the goal.

Route: the shore and the arch (token 1 on the arch), the arm bridge, the
first rocking pair (token 2 over its pivot), the climb through the small
wheel up the tower (token 3 at its top), the high road through the great
wheel (token 4 under its hub), the drop to the low road, and the homing
machine's run over two rocking pairs and the meeting arms (token 5 on the
last ledge before the goal).
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from kit_stagesb import *  # noqa: E402,F401,F403

# Codes by name.
HUB_SMALL, HUB_LARGE = 46, 47
SHUTTLE_V, SHUTTLE_H, HOMING = 68, 69, 70
ARM_RIGHT_DOWN, ARM_LEFT_DOWN = 55, 56          # two arms each
ARM_T, ARM_UP_DOWN_LEFT = 60, 61                # three arms each
ARM_PAIR = 52                                   # right and left: a straight bar
ROCKING_PAIR = 63

NEED = (46, 47, 55, 56, 60, 61, 63, 68, 69, 70)
SHORE = 88      # the shore's floor row
ROAD = 40       # the high road's floor row
LOW = 96        # the low road's floor row


def pillar(s, c0, c1, top):
    """A stone pillar standing in the lake from row `top` to the bottom."""
    s.ground(c0, c1, top)


def build():
    s = Stage()
    s.ground(0, 1, 20)                             # the world's left end

    # --- The shore (0..64): the start under a cliff's overhang, where two
    # vertical shuttles drop from the rock to the floor and climb back:
    # pistons to pass one at a time (the second has a shorter stroke, so
    # they drift apart); token 1 waits in the safe spot between them.
    s.ground(2, 64, SHORE)
    s.ground(2, 9, 40)                             # the cliff ...
    s.fill(10, 62, 60, 70, GROUND)                 # ... and its overhang
    s.fill(50, 71, 60, 72, GROUND)                 # lower over the second piston
    s.put(13, SHORE - 1, PLAYER_START)
    s.coin_arc(16, 30, SHORE - 2, height=4)
    s.put(42, 72, SHUTTLE_V)
    s.put(53, 74, SHUTTLE_V)
    s.put(49, SHORE - 3, TOKEN)                    # token 1 between the pistons

    # --- The arm bridge (65..104): a T of arms over the first water.
    s.put(85, SHORE, ARM_T)
    s.coins(76, 94, SHORE - 3, step=3)
    s.ground(105, 128, SHORE)

    # --- Two rocking pairs in a row (129..195). They turn together and
    # stand still together: every jump lets both turn a little further.
    s.put(144, SHORE - 4, ROCKING_PAIR)
    s.put(178, SHORE - 4, ROCKING_PAIR)
    s.put(175, SHORE - 18, TOKEN)                  # token 2 over the second pivot
    s.ground(196, 213, SHORE)

    # --- The wheel tower (214..262): three bars one above the other, each
    # through a small wheel, each wheel entered and left level with its bar.
    # Up a stepped cliff on the right, then leftwards through the middle
    # wheel to an arm, up two arms on the left and rightwards through the
    # top wheel to the road.
    for row in (SHORE, SHORE - 22, SHORE - 44):
        s.put(229, row, ARM_PAIR)
        s.put(228, row - 2, HUB_SMALL)
    s.ground(243, 247, SHORE)                      # the cliff's steps
    s.ground(248, 251, SHORE - 11)
    s.ground(252, 262, ROAD - 4)
    s.fill(252, SHORE - 42, 256, SHORE - 23, EMPTY)    # a cave level with the middle bar
    s.put(215, SHORE - 22, ARM_LEFT_DOWN)          # arms leading on from the middle bar
    s.put(194, SHORE - 33, ARM_RIGHT_DOWN)
    s.put(215, SHORE - 44, ARM_LEFT_DOWN)          # ... and to the top bar
    s.put(196, SHORE - 37, TOKEN)                  # token 3 at the far end of the arms

    # --- The high road (247..367) under the great wheel, swept by a
    # horizontal shuttle that has to be jumped.
    pillar(s, 270, 296, ROAD - 3)                  # the road dips between two
    pillar(s, 349, 367, ROAD - 3)                  # pillars to a bridge of bars
    s.put(310, ROAD, ARM_PAIR)                     # (so that the wheel's rim swings
    s.put(336, ROAD, ARM_PAIR)                     # through open air below them)
    s.put(322, 24, HUB_LARGE)
    s.put(324, ROAD - 12, TOKEN)                   # token 4 under its hub
    s.put(298, ROAD - 4, SHUTTLE_H)
    s.coins(274, 290, ROAD - 7, step=4)
    s.coins(352, 364, ROAD - 7, step=4)

    # --- The way down (368..452): an arm standing in the water, its post
    # to be jumped clear, then stepping stones down to the low road.
    s.put(381, 56, ARM_UP_DOWN_LEFT)
    pillar(s, 392, 400, 64)
    pillar(s, 410, 418, 72)
    pillar(s, 428, 436, 80)
    pillar(s, 444, 452, 88)
    s.coin_arc(368, 390, 54, height=5)

    # --- The low road (453..522): a hill with a tunnel too low to jump a
    # horizontal shuttle in; a pocket in its roof to let it pass below.
    s.ground(453, 522, LOW)
    s.ground(470, 522, 52)
    s.fill(470, 84, 522, LOW - 1, EMPTY)
    s.fill(470, LOW - 4, 472, LOW - 1, GROUND)     # sills at both mouths
    s.fill(520, LOW - 6, 522, LOW - 1, GROUND)     # turn the shuttle back
    s.fill(486, 74, 499, 83, EMPTY)                # the pocket: a hole up ...
    s.fill(492, 84, 499, 84, GROUND)               # ... and a floor beside it
    s.put(496, 81, TOKEN)                          # token 5 in the pocket
    s.put(505, LOW - 4, SHUTTLE_H)
    s.coins(476, 484, LOW - 3, step=4)

    # --- The last run (523..599): a homing machine over a rocking pair and
    # two meeting arms to the goal.
    s.put(538, LOW - 4, ROCKING_PAIR)
    s.ground(554, 562, LOW)
    s.put(566, LOW, ARM_RIGHT_DOWN)
    s.put(590, LOW, ARM_LEFT_DOWN)
    s.ground(592, 599, LOW)
    s.put(588, LOW - 1, GOAL)
    s.put(575, 62, HOMING)
    s.ground(598, 599, 20)
    return s


if __name__ == "__main__":
    s = build()
    start = os.environ.get("STAGE12_START")
    if start:  # development only: begin at another spot
        c, r = map(int, start.split(","))
        for rr, row in enumerate(s.cells):
            for cc, v in enumerate(row):
                if v == PLAYER_START:
                    s.cells[rr][cc] = 0
        s.put(c, r, PLAYER_START)
    check(s, 5, need=NEED)
    print(write(s, 12))

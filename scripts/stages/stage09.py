"""Stage 9: the high hills (theme 10, scroll mode 0).

(draft 2)
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from kit_stagesb import *  # noqa: E402,F401,F403

JUMPER, GUNNER, BOBBER = 38, 39, 40
SHUTTLE_OUT, SHUTTLE_BACK = 49, 51            # horizontal shuttles: right first / left first
ARMS_RIGHT_UP, ARMS_LEFT_UP = 54, 57          # turnstile arms that nothing here turns


def walker(s, col, floor_row, code):
    """A ground enemy two cells above its floor: it drops onto it and walks
    left, towards a player coming from the left (one spawned standing in
    the floor turns right at once)."""
    s.put(col, floor_row - 2, code)


def chimney(s, left_arm_col, right_arm_col, left_rows, right_rows):
    """Still arms up both sides of a chimney: ledges to the right from its
    left wall, ledges to the left from its right wall."""
    for row in left_rows:
        s.put(left_arm_col, row, ARMS_RIGHT_UP)
    for row in right_rows:
        s.put(right_arm_col, row, ARMS_LEFT_UP)


def build():
    s = Stage()
    s.ground(0, 1, 0)                         # the world's left wall

    # A. 2-44: the start, in a short chimney under a tor: two still arms,
    # then over the second one's post onto the tor, where a token waits.
    s.ground(2, 36, 100)
    s.put(18, 99, PLAYER_START)
    chimney(s, 3, 35, (90,), (80,))
    s.ground(37, 44, 76)                      # the tor
    s.put(43, 75, TOKEN)

    # B. 45-76: down into a dell where a jumper paces, then hill steps up
    # to the first top.
    s.ground(45, 52, 100)
    walker(s, 49, 100, JUMPER)
    s.ground(53, 58, 94)
    s.ground(59, 64, 88)
    s.ground(65, 76, 82)

    # C. 77-106: the first sky gap, ferried by a shuttle that goes out first.
    s.put(79, 82, SHUTTLE_OUT)
    s.coin_arc(82, 102, 78, height=4)

    # D. 107-166: a plateau under the first cliff, which climbs by a tread
    # with a still arm jutting from its riser.
    s.ground(107, 125, 78)
    s.fill(107, 76, 108, 77, GROUND)          # a kerb keeps the gunner on the plateau
    s.put(124, 70, ARMS_LEFT_UP)
    s.ground(126, 149, 60)
    walker(s, 142, 60, GUNNER)
    s.ground(150, 166, 52)

    # E. 167-196: a stair of four shuttles up a gorge, each passing the
    # ones above and below it halfway.
    for k, row in enumerate((52, 40, 28, 16)):
        s.put(169 if k % 2 == 0 else 188, row, SHUTTLE_OUT if k % 2 == 0 else SHUTTLE_BACK)
    s.put(182, 92, BOBBER)                    # far below, its volleys rise slowly

    # F. 197-254: a ridge whose end is a lid of breakable blocks over a
    # hollow with a token; then steps down towards the valley.
    s.ground(197, 226, 16)
    s.fill(207, 17, 226, 28, EMPTY)           # the hollow, open to the east
    s.fill(221, 16, 226, 16, EMPTY)
    s.fill(211, 16, 220, 16, BREAKABLE)       # its lid
    s.put(219, 25, TOKEN)
    for k, row in enumerate((40, 52, 64, 76)):
        s.ground(227 + 5 * k, 231 + 5 * k, row)
    s.ground(247, 254, 88)
    s.put(259, 84, TOKEN)

    # G. 255-287: the valley and a jumper.
    s.ground(255, 335, 100)
    walker(s, 282, 100, JUMPER)

    # H. 288-335: a needle of rock with a tunnel through its foot, and a
    # chimney between it and the next cliff, climbed on still arms.
    s.fill(288, 25, 297, 93, GROUND)
    s.put(291, 24, TOKEN)                     # on the needle's top
    chimney(s, 299, 334, (90, 70, 50, 30), (80, 60, 40, 20))

    # I. 336-438: the sky road and the wide gap: shuttles in relay, the
    # second handing over to a lone pillar where the third comes by later;
    # a ring bobber in the gorge below.
    s.ground(336, 350, 16)
    s.put(370, 16, SHUTTLE_BACK)
    s.put(381, 16, SHUTTLE_OUT)
    s.put(376, 90, BOBBER)                    # far below, its volleys rise slowly
    s.ground(407, 413, 16)                    # the pillar
    s.put(410, 4, TOKEN)                      # a hop above it while the next shuttle comes
    s.put(415, 16, SHUTTLE_OUT)

    # X. 439-553: a ridge, a stair of shuttles down a second
    # gorge, and the last valley, a rest before the end.
    s.ground(447, 458, 16)
    for k, row in enumerate((16, 30, 44, 58)):
        s.put(461 if k % 2 == 0 else 480, row, SHUTTLE_OUT if k % 2 == 0 else SHUTTLE_BACK)
    s.ground(492, 500, 58)
    s.ground(501, 505, 70)
    s.ground(506, 510, 82)
    s.ground(511, 597, 100)

    # J. 547-599: the last chimney, whose needle holds the goal.
    s.fill(552, 11, 559, 93, GROUND)          # the last needle
    chimney(s, 561, 596, (88, 64, 40, 16), (76, 52, 28))
    s.put(553, 11, GOAL)
    s.ground(598, 599, 0)
    return s


if __name__ == "__main__":
    s = build()
    check(s, 5, need=(1, 3, 18, 25, 26, 38, 39, 40, 49, 51, 54, 57, 65))
    print(write(s, 9))

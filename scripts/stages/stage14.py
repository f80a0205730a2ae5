"""Stage 14: the last machine (theme 17, scroll mode 3, turned into the
slow automatic scroll by the boss).

A long hall between a floor and a ceiling: the boss drifts right with the
scroll, rises slowly while it fires and drops fast, bouncing between the two.
It comes down to the floor at the end of every drop, where the player's
shots reach it; rapid-fire charms and two hearts lie along the floor. In this
theme anything below the floor line is a fall, so the floor runs unbroken.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from kit_stagesb import *  # noqa: E402,F401,F403

FLOOR = 56   # player_y stays above the theme's fall line of 500 px


def build():
    s = Stage()
    s.fill(0, 0, 599, 1, GROUND)           # the ceiling the boss bounces from
    s.fill(0, FLOOR, 599, FLOOR + 3, GROUND)
    s.fill(0, 2, 1, FLOOR - 1, GROUND)     # the wall behind the start
    s.put(10, FLOOR - 1, PLAYER_START)
    s.put(60, 20, GOAL)                    # the boss
    # Nothing but the floor stands between the ceiling and the floor, so the
    # boss crashes all the way down to the player's height, where shots reach
    # it. Charms lie on the floor along the way.
    s.put(40, FLOOR - 3, RAPID_FIRE)
    s.put(120, FLOOR - 3, RAPID_FIRE)
    for c in (200, 340):
        s.put(c, FLOOR - 3, EXTRA_LIFE)
    for c in range(60, 560, 25):
        s.put(c, FLOOR - 3, COIN)
    return s


if __name__ == "__main__":
    s = build()
    assert s.count(PLAYER_START) == 1 and s.count(GOAL) == 1 and s.count(TOKEN) == 0
    print(write(s, 14))

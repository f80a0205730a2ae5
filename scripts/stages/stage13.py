"""Stage 13: the road that moves by itself (theme 3, scroll mode 4).

The screen scrolls one pixel a frame and pushes the player along; the road
is laid so that a player keeping up is never pinned: every wall is low
enough to jump, every pit narrow enough to clear from a standing start, and
nothing overhangs the way. The machine foes of the desert: straight flyers
that aim once, ring emitters pulsing fire from slabs over the road, a charger, and a
walker nobody can see, betrayed only by the line of coins it walks under.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from kit_stagesb import *  # noqa: E402,F401,F403

F = 90


def build():
    s = Stage()
    s.ground(0, 79, F)
    s.put(30, F - 1, PLAYER_START)
    for c in range(40, 70, 3):
        s.put(c, F - 4, COIN)
    s.put(75, F - 14, TOKEN)               # a high jump on the open road

    s.ground(80, 87, F - 6)                # low walls
    s.ground(88, 120, F)
    s.put(110, F - 30, 71)                 # straight flyer
    s.ground(121, 140, F - 8)
    s.fill(127, F - 21, 133, F - 20, GROUND)
    s.put(130, F - 22, 72)                 # ring emitter on a slab over the road
    s.ground(141, 150, F)
    s.ground(159, 220, F)                  # pit 151..158
    s.put(154, F - 11, TOKEN)              # over the pit, on the jump
    s.put(180, F - 1, 73)                  # charger
    s.put(200, F - 24, 71)

    # A ledge over the road with a token; the road runs under it freely.
    s.fill(230, F - 10, 245, F - 9, GROUND)
    s.put(237, F - 13, TOKEN)
    s.ground(221, 300, F)
    for c in range(262, 290, 2):
        s.put(c, F - 8, COIN)              # the coins mark the unseen walker
    s.put(276, F - 1, 74)

    s.ground(301, 306, F - 7)
    s.ground(307, 320, F)
    s.ground(329, 360, F)                  # pit 321..328
    s.fill(342, F - 21, 348, F - 20, GROUND)
    s.put(345, F - 22, 72)
    s.ground(361, 420, F)
    s.put(390, F - 1, 73)
    s.put(405, F - 28, 71)

    # A breakable wall: running into it opens it, and a token sits inside.
    s.fill(430, F - 6, 431, F - 1, BREAKABLE)
    s.put(434, F - 2, TOKEN)
    s.fill(432, F - 10, 445, F - 7, GROUND)
    s.ground(421, 470, F)
    s.ground(479, 520, F)                  # pit 471..478
    s.put(500, F - 14, TOKEN)
    s.put(510, F - 1, 74)
    for c in range(504, 518, 2):
        s.put(c, F - 8, COIN)
    s.ground(521, 599, F)
    s.put(560, F, GOAL)
    return s


if __name__ == "__main__":
    s = build()
    check(s, 5, need=(71, 72, 73, 74))
    print(write(s, 13))

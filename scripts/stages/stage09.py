"""Stage 9: shuttles over the sky (theme 10, scroll mode 0).

Horizontal shuttles ferry the player over pits too wide to jump, and a climb
up a cliff face on turnstile arms that stand still (nothing in this stage
switches them) teaches that arms are ledges. New foes: the jumper that hops
over shots, the four-shot gunner and the bobbing volley thrower.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from kit_stagesb import *  # noqa: E402,F401,F403

F = 90  # the floor's top row


def build():
    s = Stage()
    s.ground(0, 1, 40)                     # the world's left wall
    s.ground(2, 43, F)
    s.put(6, F - 1, PLAYER_START)
    for c in range(12, 30, 3):
        s.put(c, F - 4, COIN)
    s.put(34, F - 1, 38)                   # jumper: hops over shots

    # Pit 1, crossed on a shuttle that goes right first.
    s.put(45, F, 49)
    s.put(57, F - 14, TOKEN)               # over the pit, a jump from the shuttle
    s.ground(68, 119, F)
    s.put(86, F - 1, 39)                   # gunner

    # The cliff: a turnstile arm that nothing switches is a ledge, its other
    # arm standing up along the rock.
    s.put(119, 81, 57)                     # arm left (the ledge), arm up the face
    s.put(112, 78, TOKEN)
    s.ground(120, 170, 74)
    for c in range(124, 140, 3):
        s.put(c, 70, COIN)
    s.put(140, 73, 40)                     # bobbing volley thrower on the cliff top
    # A floating rock with a ledge on its right face, reached from the right.
    s.fill(148, 48, 151, 65, GROUND)
    s.put(152, 66, 54)                     # arm right (the ledge), arm up the rock
    s.put(158, 63, TOKEN)
    s.ground(171, 230, F)

    # A hollow at the cliff's foot, opened by touching its breakable side.
    s.fill(171, F - 8, 180, F - 7, GROUND)
    s.put(175, F - 2, TOKEN)
    s.fill(181, F - 8, 182, F - 1, BREAKABLE)
    s.put(200, F - 1, 38)
    s.put(214, F - 1, 39)

    # Pit 2, a shuttle that comes towards the player first.
    s.put(250, F, 51)
    s.put(243, F - 14, TOKEN)
    s.ground(255, 330, F)
    s.put(280, F - 1, 40)
    for c in range(295, 310, 3):
        s.put(c, F - 4, COIN)
    s.put(318, F, GOAL)
    s.ground(331, 332, 40)                 # the world ends in a wall
    return s


if __name__ == "__main__":
    s = build()
    check(s, 5, need=(38, 39, 40, 49, 51, 54, 57))
    print(write(s, 9))

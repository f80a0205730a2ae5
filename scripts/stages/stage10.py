"""Stage 10: the switch works (theme 13, scroll mode 0).

A vertical shuttle lifts the player up a cliff; then a switch block, bumped
from below, swaps every toggle block at once: the gate that closes the tunnel
turns passable and the ghost bridge over the next pit turns solid, while the
turnstiles in the tunnel take a quarter turn. A turning platform over a
shallow basin is the first arm that moves on its own. New foes: the bobbing
sentry, the ring-of-fire walker, the wanderer and the marksman whose aim
circles the player.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from kit_stagesb import *  # noqa: E402,F401,F403

F = 90
TOP = F - 18  # the cliff top


def build():
    s = Stage()
    s.ground(0, 1, 30)
    s.ground(2, 59, F)
    s.put(6, F - 1, PLAYER_START)
    for c in range(12, 28, 3):
        s.put(c, F - 4, COIN)
    s.put(30, F - 13, TOKEN)               # a high jump before the sentry
    s.put(40, F - 8, 42)                   # bobbing sentry, hovering over the path

    # A cliff climbed on a vertical shuttle that starts at the top.
    s.put(52, TOP - 1, 50)
    s.ground(58, 140, TOP)
    s.put(64, TOP - 4, TOKEN)
    s.put(80, TOP - 1, 43)                 # walker with a ring of fire: shoot it from afar
    s.put(100, TOP - 10, 44)               # wanderer

    # The tunnel: a switch block to bump, turnstiles, a gate of toggle blocks.
    s.fill(110, TOP - 42, 160, TOP - 17, GROUND)   # tunnel roof
    s.put(116, TOP - 12, 21)               # switch block, a hop above the head
    # Turnstiles in a window of the roof turn a quarter with every switch:
    # the player sees the switch act before reaching the gate.
    s.fill(118, TOP - 32, 136, TOP - 20, EMPTY)
    s.put(124, TOP - 26, 58)               # arms right, up, left
    s.put(131, TOP - 26, 59)               # arms right, up, down
    for k in range(3):
        s.put(137, TOP - 4 - 4 * k, 23)    # gate: solid until switched
    s.put(139, TOP - 2, TOKEN)             # behind the gate
    s.ground(141, 142, TOP)

    # Pit under a ghost bridge that the switch made solid.
    for k in range(4):
        s.put(143 + 4 * k, TOP, 22)
    s.ground(159, 230, TOP)
    s.ground(161, 230, TOP)
    s.put(163, TOP - 3, EXTRA_LIFE)
    s.put(175, TOP - 1, 41)                # marksman

    # A shallow basin with a turning platform; a token rides above it.
    s.ground(231, 290, TOP + 10)
    s.put(268, TOP - 17, 62)              # high enough to sweep over the basin floor
    s.put(250, TOP - 10, TOKEN)
    s.ground(291, 380, TOP)
    s.put(296, TOP - 3, EXTRA_LIFE)
    s.put(300, TOP - 1, 42)

    # A pocket under the last stretch, roofed with breakable blocks.
    s.fill(322, TOP + 1, 330, TOP + 5, EMPTY)
    s.fill(322, TOP, 330, TOP, BREAKABLE)
    s.put(326, TOP + 4, TOKEN)
    s.put(345, TOP - 8, 42)
    s.put(366, TOP, GOAL)
    s.ground(381, 382, TOP - 40)
    return s


if __name__ == "__main__":
    s = build()
    check(s, 5, need=(41, 42, 43, 44, 50, 21, 22, 23, 58, 59, 62))
    print(write(s, 10))

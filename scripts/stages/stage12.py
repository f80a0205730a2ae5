"""Stage 12: wheels of fire (theme 6, scroll mode 0).

Arms as bridges: a T of turnstile arms over the first pit, a rocking
platform over the second, two arms meeting over the third, and an arm as a
ledge up a tall wall. Between them turn the fireball wheels around their
invisible hubs, and the machine foes appear: shuttles that stop shots and
break on the player, and at the end a homing machine wrapped in a ring of
fire that cannot be shot down, only outrun to the goal.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from kit_stagesb import *  # noqa: E402,F401,F403

F = 90
HIGH = F - 20


def build():
    s = Stage()
    s.ground(0, 1, 30)
    s.ground(2, 44, F)
    s.put(6, F - 1, PLAYER_START)
    for c in range(12, 36, 3):
        s.put(c, F - 4, COIN)

    # Pit 1: a T of arms (left, right, a post down) as the bridge.
    s.put(57, F, 60)
    s.put(57, F - 12, TOKEN)
    s.ground(70, 134, F)
    s.put(92, F - 1, 69)                   # horizontal shuttle foe
    s.put(118, F - 16, 46)                 # a fireball arc turning over the path

    # Pit 2: a rocking platform, still while the player stands on any arm.
    s.put(152, F, 63)
    s.put(152, F - 5, TOKEN)
    s.ground(166, 199, F)
    s.put(184, F - 4, 68)                  # vertical shuttle foe

    # Pit 3: two arms meet in the middle, their posts hanging down.
    s.put(202, F, 55)
    s.put(226, F, 56)
    s.ground(228, 240, F)

    # A tall wall, climbed from an arm that juts from its face.
    s.ground(241, 330, HIGH)
    s.put(240, F - 9, 61)                  # arms left (the ledge), up and down the face
    s.put(233, F - 12, TOKEN)
    s.put(275, HIGH - 18, 47)              # the great wheel: six spokes of fire
    s.put(275, HIGH - 3, TOKEN)            # under its hub
    s.fill(300, HIGH - 12, 306, HIGH - 11, GROUND)  # a ledge above the run-out
    s.put(303, HIGH - 15, TOKEN)
    s.put(318, HIGH - 30, 70)              # homing machine in its ring: run
    s.put(322, HIGH, GOAL)
    s.ground(331, 332, HIGH - 40)
    return s


if __name__ == "__main__":
    s = build()
    check(s, 5, need=(46, 47, 55, 56, 60, 61, 63, 68, 69, 70))
    print(write(s, 12))

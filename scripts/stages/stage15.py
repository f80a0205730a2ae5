"""Stage 15: the bonus stage (theme 1, scroll mode 0).

A reward for holding all seventy tokens: a sunny playground with coins in
arches and rivers, rapid-fire charms from the first step, tokens strewn
freely, and the best rides of the game one after another: shuttles, a
lift shaft, turning platforms and turnstiles to ride, a rocking platform,
walker droppers to stomp through. A handful of slow walkers to shoot for
fun; no pit is wider than a plain jump, and every ride has solid ground
under it.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from kit_stagesb import *  # noqa: E402,F401,F403

F = 90


def arch(s, c0, c1, top, code=COIN):
    """Coins on an arch from c0 to c1 peaking `top` cells above the floor."""
    for c in range(c0, c1 + 1, 2):
        t = (c - c0) / max(1, c1 - c0)
        s.put(c, F - 3 - round(top * math.sin(math.pi * t)), code)


def build():
    s = Stage()
    s.ground(0, 1, 30)
    s.ground(2, 599, F)
    s.put(6, F - 1, PLAYER_START)
    for c in (14, 18, 22):
        s.put(c, F - 3, RAPID_FIRE)
    arch(s, 26, 60, 12)
    s.put(43, F - 16, TOKEN)
    s.put(70, F - 1, 28)
    s.put(80, F - 1, 28)
    for c in range(64, 96, 2):
        s.put(c, F - 10, COIN)

    # A river of coins over a shallow ditch, a shuttle gliding above it.
    s.fill(100, F, 130, F + 3, EMPTY)
    for c in range(100, 131, 2):
        s.put(c, F + 2, COIN)
    s.put(102, F - 12, 49)
    s.put(115, F, 60)                      # a T of arms spans the ditch, its post in the ditch
    s.put(116, F - 20, TOKEN)

    # A lift shaft up to a sky shelf of coins and a token.
    s.put(150, F - 1, 6)
    s.fill(158, F - 40, 200, F - 39, GROUND)
    for c in range(160, 200, 2):
        s.put(c, F - 42, COIN)
    s.put(196, F - 44, TOKEN)
    s.put(180, F - 1, 19)                  # a walker dropper: stomp the walkers

    # Turning platform and turnstile arms to ride.
    s.put(222, F - 34, 62)                 # sweeps clear over the heads on the floor
    s.put(222, F - 48, TOKEN)
    s.put(275, F - 10, 58)
    arch(s, 255, 285, 18)

    # A rocking platform over a shallow basin full of coins.
    s.fill(300, F, 340, F + 5, EMPTY)
    s.put(320, F, 63)
    for c in range(301, 340, 2):
        for r in (F + 2, F + 4):
            s.put(c, r, COIN)
    s.put(320, F - 8, TOKEN)

    # A square-path platform circling by a stack of coins.
    s.put(360, F - 20, 12)
    for r in range(F - 30, F - 4, 3):
        s.put(380, r, COIN)
    s.put(380, F - 34, TOKEN)
    s.put(420, F - 1, 28)
    arch(s, 430, 480, 14)
    s.put(455, F - 19, EXTRA_LIFE)
    s.put(500, F - 1, 20)                  # the other walker dropper
    arch(s, 505, 545, 10)
    s.put(525, F - 15, TOKEN)
    s.put(570, F, GOAL)
    s.ground(590, 591, 30)
    return s


if __name__ == "__main__":
    s = build()
    assert s.count(PLAYER_START) == 1 and s.count(GOAL) == 1
    print(write(s, 15), s.count(TOKEN), "tokens")

"""Stage 14: the last boss arena.

The arena drifts right with the boss, which bobs between the ceiling and the
low ledges (it turns at any map cell under it) and
answers every hit with a shot at the player. Unlike the first arena, the
ledges come in short broken runs, fireball rings turn above them, and
wanderers cross the air, so the player has to pick where to stand and
keep moving while pouring fire into the boss. One rapid fire waits on the first
high ledge and one extra life on the first low ledge; the other extra lives
sit on high ledges where the rings turn.
"""
from kit_stagesC import *

FLOOR = 54
b = Builder()
b.ground(0, 599, FLOOR)
b.ground(0, 599, 0, 2)
b.start(10, FLOOR)
b.put(56, 14, GOAL)               # the boss: boss stages turn the goal code into it

# Broken ledges: a low tier and a high tier, each jumpable from below.
for c in range(20, 590, 36):
    b.one_way(c, c + 7, FLOOR - 11)
    b.one_way(c + 16, c + 23, FLOOR - 21)
b.put(40, FLOOR - 24, RAPID_FIRE)          # one rapid fire only, on the first high ledge
b.put(24, FLOOR - 14, EXTRA_LIFE)

# Fireball rings turning over the high ledges, from the first screen on.
for c in range(76, 590, 72):
    b.put(c, 14, HUB_SMALL)
for c in range(156, 590, 144):
    b.put(c, FLOOR - 24, EXTRA_LIFE)
# Wanderers that never fire but get in the way of the shots and the jumps.
for c in range(64, 590, 90):
    b.put(c, 20, WANDERER)
print(b.write(14, tokens=0))

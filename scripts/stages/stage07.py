"""Stage 7: the first boss arena.

The arena scrolls slowly to the right once the boss appears, so floor and
ceiling run the whole width and nothing can pin the player against the left
edge: only one-way ledges, which the player can drop through or jump up
through, to dodge the boss and its cannon fire. Rapid fire and extra lives
wait on the ledges along the way.
"""
from kit_stagesA import *

FLOOR7 = 54
b = Builder(floor=FLOOR7)
b.ground(0, 599, FLOOR7)
b.ground(0, 599, 0, 2)
b.start(12)
b.put(50, 12, GOAL)               # the boss (boss stages turn the goal code into it)

# Short one-way ledges in a repeating pattern, low enough to reach with one
# jump from the floor and from each other.
for c in range(24, 560, 40):
    b.one_way(c, c + 9, FLOOR7 - 11)
    b.one_way(c + 20, c + 29, FLOOR7 - 20)
b.put(28, FLOOR7 - 14, RAPID_FIRE)
b.put(48, FLOOR7 - 23, RAPID_FIRE)
for c in range(148, 590, 160):
    b.put(c, FLOOR7 - 23, EXTRA_LIFE)
for c in range(100, 590, 120):
    b.coins(c, c + 6, FLOOR7 - 14)
print(b.write(7, tokens=0))

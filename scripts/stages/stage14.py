"""Stage 14: the last boss arena, the gantry.

The arena drifts right with the boss, which keeps its place on the screen
and bobs between the ceiling and whatever lies under it, firing at the
player about once a second while it rises and answering every hit.

Ideas:
- A solid gantry runs high over the floor: the boss rides above it, out of
  reach, and its shots break on it, so the floor beneath is a covered road.
  Every eighty columns the gantry is broken for fifty-odd: there the boss
  sinks to the floor, and that is the only time it can be hit. The breaks
  show on the screen well before the boss reaches them.
- In a break the cover is gone: hop and fire in short bursts (a long burst
  brings a stream of answers), then jump the answers as they come in level.
- Everything from before comes back at once under the auto-scroll: pits that
  drop out of the world (jumped under the gantry's low ceiling, so with a
  short hop), wanderers crossing the air, fireball arcs turning in the later
  breaks, and at the start a one-way step onto the gantry top, guarded by a
  fireball arc: the high road in the boss's own lane, for a shorter and
  hotter fight.
"""
from kit_stagesC import *

FLOOR = 54
GANTRY = 36                # the boss turns on it: its lowest point is above a standing player's shots
# Breaks in the gantry (first column, width). Each ends while the boss is on its
# way up, so it rises back over the gantry instead of being shut in beneath it.
BREAKS = [(100, 54), (180, 52), (260, 50), (340, 62), (420, 56), (500, 56)]
PITS = [(40, 44), (70, 75), (244, 249), (282, 286), (324, 329), (404, 409), (484, 489)]
RINGS = [(14, 31), (368, 30), (528, 30)]
WANDERERS = [(60, 20), (150, 16), (250, 22), (350, 18)]

b = Builder()
b.ground(0, 599, FLOOR)
b.ground(0, 599, 0, 2)
b.ground(30, 599, GANTRY, GANTRY)
for c0, width in BREAKS:
    b.clear(c0, GANTRY, c0 + width - 1, GANTRY)
# a one-way step at the start leads up onto the gantry: the high road, in the
# boss's lane and in reach of it, for whoever wants a shorter, hotter fight
b.one_way(16, 23, GANTRY + 8)
for c0, c1 in PITS:
    b.clear(c0, FLOOR, c1, ROWS - 1)
for c, r in RINGS:
    b.put(c, r, HUB_SMALL)
for c, r in WANDERERS:
    b.put(c, r, WANDERER)
b.start(10, FLOOR)
b.put(56, 14, GOAL)               # the boss: boss stages turn the goal code into it
print(b.write(14, tokens=0))

"""Stage 7: the first boss arena, the covered walk.

The arena scrolls slowly to the right once the boss appears. A low roof of
stone runs the whole width over the floor, four rows thick, broken every
sixteen columns by a chimney ten columns wide; above it the boss roams
between the roof and a thick ceiling, bouncing off both.

Ideas:
- The roof is the boss's floor and the player's shelter. The boss only
  comes in reach when it dips onto the roof: then jump straight up a
  chimney and fire across the roof top. Every hit answers with a bullet
  aimed at where the player stands when it lands; the roof stops the ones
  that meet stone, so after a volley the player steps under the roof on
  the boss's side and lets the answer rain down the chimney behind. Coins
  hang in the chimneys at the top of the jump, to show where to go up.
- The boss is fought from below, never from its height: its sweeps back to
  the left are fast and pass over the roof, its sweeps to the right are
  slow, and the dips come about every four and a half seconds, so the fight
  has a steady beat of waiting under cover and rising to fire.
- Some chimneys have a one-way sill at the roof top: jumping up through one
  puts the player on the roof, in the boss's lane, where coins and one
  extra life lie for whoever dares between two dips.
"""
from kit_stagesA import *

FLOOR7 = 54
CEILING = 14              # rows 0..14 are rock; the boss turns under them
ROOF = FLOOR7 - 10        # first roof row: the boss turns on it
ROOF_BOTTOM = FLOOR7 - 7  # a standing player's head is just under it
PERIOD, CHIMNEY, FIRST = 16, 10, 4
SILLS = (5, 11, 18, 24, 31)   # chimneys with a one-way sill onto the roof

b = Builder(floor=FLOOR7)
b.ground(0, 599, FLOOR7)
b.ground(0, 599, 0, CEILING)
b.ground(0, 599, ROOF, ROOF_BOTTOM)
for k, c in enumerate(range(FIRST, 600, PERIOD)):
    c1 = min(599, c + CHIMNEY - 1)
    b.clear(c, ROOF, c1, ROOF_BOTTOM)
    if k in SILLS:
        b.one_way(c, c1, ROOF)
        # coins on the roof on both sides of the sill
        b.coins(max(0, c - 5), c - 2, ROOF - 2)
        b.coins(c1 + 2, min(599, c1 + 5), ROOF - 2)
    elif c + 6 < 600:
        b.put(c + 4, ROOF - 8, COIN)
        b.put(c + 6, ROOF - 8, COIN)
# one extra life on the roof, past the middle of the fight
b.put(FIRST + PERIOD * 18 + CHIMNEY + 3, ROOF - 3, EXTRA_LIFE)

b.start(FIRST + PERIOD + 2)
b.put(50, CEILING + 4, GOAL)       # the boss (boss stages turn the goal code into it)
print(b.write(7, tokens=0))

"""Stage 14: the last boss arena, the cloister of stones.

The arena drifts right with the boss, which keeps its place on the screen
and bobs between the vault and whatever lies under it, firing at the
player about once a second while it rises and answering every hit.

Ideas:
- Standing stones rise from the floor at a steady stride. A player tucked
  in on the left of one is sheltered: the boss's shots break on the stone
  unless it is near the top of its swing. To hit back, jump straight up
  from the shelter and fire over the stone while the boss is level with
  the jump; its answers are aimed where the player was and break on the
  stone or pass overhead once the player is back down.
- The stones drift left with the floor, so each shelter only lasts a
  while: before the screen's edge closes in, jump the stone and run to the
  next one, best while the boss is falling and holds its fire.
- A stone under the boss lifts its swing for a moment, so the rhythm of
  the fight changes as the stones go by.
- Halfway, a life waits on a stone's top, in the open: whoever climbs for
  it stands in the line of fire for a moment.
- Wanderers drift through the first stretch and a fireball arc turns high
  over one of the runs between stones.
"""
from kit_stagesC import *

FLOOR = 54
VAULT = 16                 # last solid row of the vault: the top of the boss's swing
STONE_TOP = 42             # twelve rows tall: a full jump clears it, a standing body hides behind it
STONE_W = 3
# A stone every thirty columns: a shelter lasts about eight seconds
STONES = list(range(30, 590, 30))
LIFE_STONE = STONES[6]
LEDGE = 32                 # a one-way perch over the life's stone, in the boss's lane
RINGS = [(9, 32)]
WANDERERS = [(STONES[4] + 15, 26), (STONES[8] + 15, 26)]

b = Builder()
b.ground(0, 599, FLOOR)
b.ground(0, 599, 0, VAULT)
for c in STONES:
    b.ground(c, c + STONE_W - 1, STONE_TOP, FLOOR - 1)
# over the stone with the life, a one-way ledge: no cover (shots and
# bullets pass it), only a perch in the boss's lane
b.one_way(LIFE_STONE - 2, LIFE_STONE + 5, LEDGE)
b.put(LIFE_STONE + 2, LEDGE - 3, EXTRA_LIFE)
for c, r in RINGS:
    b.put(c, r, HUB_SMALL)
for c, r in WANDERERS:
    b.put(c, r, WANDERER)
b.start(10, FLOOR)
b.put(56, 14, GOAL)               # the boss: boss stages turn the goal code into it
print(b.write(14, tokens=0))

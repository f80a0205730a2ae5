"""Stage 14: the last boss arena, the cloister of stones.

The arena drifts right with the boss, which keeps its place on the screen
and bobs between the vault and whatever lies under it, firing at the
player about once a second while it rises and answering every hit.

Ideas:
- Standing stones rise from the floor every thirty-six columns. A player
  tucked in on the left of one is sheltered: the boss's shots break on the
  stone, unless it fires from high up and close by. To hit back, jump
  straight up from the shelter and fire over the stone while the boss swings
  low; its answers are aimed where the player was, so wait for them to
  break on the stone or pass overhead before jumping again.
- The stones drift left with the floor, so each shelter lasts only some
  ten seconds: before the screen's edge pins the player against a stone (and
  squeezes it out of the world), jump the stone once the air over it is
  clear and run to the next one.
- A stone under the boss lifts the bottom of its swing, so the low swings
  come in a changing rhythm as the stones go by.
- Halfway, the sixth stone is a wider altar with a life on the shelf of an
  offering stand: climbing for it means standing in the boss's lane.
  The shelf (shots and bullets pass it) also holds the boss high for a while.
- The opening is under a fireball wheel (stand, do not jump there), and
  wanderers drift over four of the courts between the stones.
- Near the end, a stone's top is the place for a last stand: from up there
  the player's shots are level with the boss's swing, and so are its
  answers.
"""
from kit_stagesC import *

FLOOR = 54
VAULT = 12                 # last solid row of the vault: the top of the boss's swing, high enough
                           # that its shots from up there clear a stone near it
STONE_TOP = 42             # twelve rows tall: a full jump clears it, a standing body hides behind it
STONE_W = 3
# A stone every thirty-six columns: the player moves on about every ten seconds
STONES = list(range(30, 590, 36))
LIFE_STONE = STONES[5]
ALTAR_W = 6
LEDGE = 32                 # a one-way perch over the life's stone, in the boss's lane
RINGS = [(9, 32)]
WANDERERS = [(STONES[k] + 15, 26) for k in (1, 3, 5, 8)]

b = Builder()
b.ground(0, 599, FLOOR)
b.ground(0, 599, 0, VAULT)
for c in STONES:
    b.ground(c, c + STONE_W - 1, STONE_TOP, FLOOR - 1)
# the life's stone is an altar, wide enough to stand on
b.ground(LIFE_STONE, LIFE_STONE + ALTAR_W - 1, STONE_TOP, FLOOR - 1)
# over the altar, an offering stand of one-way poles and a shelf: no cover
# (shots and bullets pass it), only a perch in the boss's lane
b.one_way(LIFE_STONE - 1, LIFE_STONE + ALTAR_W, LEDGE)
for c in (LIFE_STONE, LIFE_STONE + ALTAR_W - 1):
    b.fill(c, LEDGE + 1, c, STONE_TOP - 1, ONE_WAY)
b.put(LIFE_STONE + 3, LEDGE - 3, EXTRA_LIFE)
for c, r in RINGS:
    b.put(c, r, HUB_SMALL)
for c, r in WANDERERS:
    b.put(c, r, WANDERER)
b.start(10, FLOOR)
b.put(56, 14, GOAL)               # the boss: boss stages turn the goal code into it
print(b.write(14, tokens=0))

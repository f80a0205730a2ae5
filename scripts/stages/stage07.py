"""Stage 7: the first boss arena.

The arena scrolls slowly to the right once the boss appears, so floor and
ceiling run the whole width. A deck of one-way ledges runs above the floor
from end to end: the boss roams below it and bounces off it, so it always
flies low enough to be shot from the floor, and the deck is the refuge to
climb to when it comes close (low one-way steps lead up to it; its gaps
let the player drop back down on the boss's other side). Every hit makes
the boss fire back along the floor: short shields hang at head height to
stop those bullets while shots pass beneath them. Rapid fire and extra
lives wait on the deck.
"""
from kit_stagesA import *

FLOOR7 = 54
DECK = FLOOR7 - 22        # the boss's ceiling: it turns back 8 px below it
STEP = FLOOR7 - 8         # one-way steps up to the deck
STEP2 = FLOOR7 - 15
b = Builder(floor=FLOOR7)
b.ground(0, 599, FLOOR7)
b.ground(0, 599, 0, 2)
b.start(12)
b.put(50, DECK + 3, GOAL)          # the boss (boss stages turn the goal code into it)

# The deck: 5-column ledges with 5-column gaps. The boss tests 11 columns
# above its body, so it never finds a gap to rise through.
for c in range(0, 600, 10):
    b.one_way(c, c + 4, DECK)
# Shields: solid blocks at head height (rows the boss never tests), one
# every 40 columns; shots from a player standing behind one fly under it.
for c in range(18, 590, 40):
    b.ground(c, c + 1, FLOOR7 - 8, FLOOR7 - 6)
    b.one_way(c + 8, c + 13, STEP)
    b.one_way(c + 16, c + 21, STEP2)
b.put(26, DECK - 3, RAPID_FIRE)
b.put(46, DECK - 3, RAPID_FIRE)
for c in range(66, 590, 80):
    b.put(c, DECK - 3, EXTRA_LIFE)
for c in range(100, 590, 120):
    b.coins(c, c + 4, DECK - 6)
print(b.write(7, tokens=0))

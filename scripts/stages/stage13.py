"""Stage 13: the dry plain at dusk, which scrolls by itself (theme 3, mode 4).

The last regular stage and the gauntlet of everything. The screen moves
right one pixel a pass and pushes the player along; a player caught more
than 50 px behind its left edge loses life every pass. The screen is slow
and the player is fast, so the route spends its time going up and down,
riding and dealing with things instead of waiting at the right edge: in
the proof the player keeps about 300 px from the left edge on average and
is never pressed against the right one before the screen stops.

Ideas (over stage 12):
- Riding at the screen's pace: horizontal shuttle platforms move one pixel
  a pass like the screen. Two carry the player over the first pits, one
  over a trench full of foes, and three in a row over a long pit, each
  starting its run as the one before ends it.
- Up and down for the time: one-way stairs up to a high plateau and a lift
  down from it, a chimney climbed into an overhang for a token and left by
  the same way, a ladder of one-way platforms up to the sky for another
  and a lift and ledges back down, a deep trench for the last.
- Everything at once: crumbling walls, a gunner, a pacer with a ring of
  fire, a jumper, a turret and a ring emitter in the trench under the
  ride, vertical shuttle foes in the narrow gaps between pillars and a
  horizontal one over them, bobbers by the ladder, a flyer over the last
  climb, and on the cliff top where the screen comes to rest a homing
  machine, a spinner and a charger between the player and the goal.

Tokens: 1 over the bank between the first rides, 2 on the high plateau, 3
up the chimney, 4 at the top of the ladder, 5 at the bottom of the trench.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from kit_stagesC import *  # noqa: E402,F401,F403

F = 100                       # the plain's floor row
HIGH = 60                     # the high plateau
LOW = 110                     # the trenches' floor

b = Builder()
b.ground(0, 1, 40)            # a wall at the world's left end

# --- 0..44: the start. Coins show the screen's pace; blocks and a
# crumbling wall (code 3 breaks at a touch) on the way.
b.ground(2, 46, F)
b.start(8, F)
b.coins(14, 26, F - 3, step=3)
b.put(30, F - 1, PANEL)        # plain blocks (2 and 4 are solid here)
b.put(31, F - 1, SPRING)
b.fill(38, F - 6, 39, F - 1, BREAKABLE)
b.enemy(44, F, GUNNER)

# --- 47..100: two pits crossed on horizontal shuttle platforms that move
# at the screen's pace.
b.put(67, F - 1, MACHINE_51)              # left first: 150 px out and back
b.put(73, F - 14, TOKEN)                  # token 1 over the bank between the rides
b.ground(71, 76, F)
b.put(97, F - 1, MACHINE_51)              # left first
b.coin_arc(80, 98, F - 6, height=4)
b.ground(101, 123, F)

# --- 101..160: one-way stairs up to the high plateau; a bobber rises and
# sinks beside the stairs; a jumper walks the plateau.
for i, r in enumerate(range(F - 10, HIGH, -10)):
    c = 110 if i % 2 == 0 else 118
    b.one_way(c, c + 6, r)
b.ground(124, 160, HIGH)
b.put(136, HIGH - 20, BOBBER)

b.put(142, HIGH - 4, TOKEN)               # token 2 on the plateau
b.coins(130, 140, HIGH - 3, step=2)

# --- 161..214: down a lift and across a trench on a shuttle platform,
# while a pacer with a ring of fire and a jumper walk the floor below.
b.put(162, HIGH + 1, MACHINE_50)          # a lift: down first, 150 px, then up
b.one_way(170, 177, HIGH + 20)            # a ledge at the lift's foot
b.put(179, HIGH + 20, MACHINE_49)         # a ride over the trench, right first
b.one_way(204, 209, HIGH + 20)
b.ground(161, 214, LOW)
b.enemy(186, LOW, PACER_RING)
b.enemy(198, LOW, JUMPER)
b.enemy(206, LOW, TURRET)                  # a turret rolling under the ride: the ride shields
b.put(172, LOW - 1, EMITTER)               # its pulse rings out below the ride
b.ground(210, 230, F - 8)

# --- 215..280: the corridor under a cliff's overhang: a turret rolling
# towards the player (shoot it from afar); a chimney up into the rock to
# token 3.
b.ground(231, 268, F - 8)
b.ground(231, 268, 0, F - 24)             # the overhang

b.clear(238, F - 48, 247, F - 24)         # a chimney up into the rock
b.one_way(238, 242, F - 20)               # steps on alternate sides, so the
b.one_way(243, 247, F - 30)               # way back down is open beside them
b.one_way(238, 242, F - 40)
b.put(240, F - 45, TOKEN)                 # token 3 up the chimney

# --- 269..345: a long pit crossed on three shuttle platforms in a row,
# each arriving as the last one ends its run, while a spinner hovers
# and fires; an extra life over the middle ride.
b.put(289, F - 9, MACHINE_51)             # left first
b.put(295, F - 9, MACHINE_49)             # right first, meets the first
b.put(339, F - 9, MACHINE_51)             # left first, meets the second

b.put(306, F - 20, EXTRA_LIFE)
b.coin_arc(272, 288, F - 12, height=3)

# --- 346..420: pillars over a deep pit, a vertical shuttle foe rising and
# falling in each narrow gap between them, a horizontal one crossing above.
b.ground(346, 366, F - 8)
b.ground(371, 381, F - 8)
b.ground(386, 398, F - 8)
b.ground(367, 370, LOW + 2)               # the gaps' floors, deep down
b.ground(382, 385, LOW + 2)
b.put(367, F - 14, SHUTTLE_V)
b.put(382, F - 14, SHUTTLE_V)
b.put(398, F - 20, SHUTTLE_H)             # a shuttle foe over the last pillar


b.ground(399, 420, F)

# --- 421..474: the bobbers' tower: a ladder of one-way platforms up to
# the sky for token 4, beside a ring-volley bobber and a ringer; a lift and
# ledges back down.
b.ground(421, 474, F)
for r in range(F - 10, 19, -10):          # a ladder of one-way platforms
    b.one_way(430, 442, r)
b.put(436, 16, TOKEN)                     # token 4 at the top of the tower
b.put(452, 30, MACHINE_50)                # the lift down: it sinks first
b.one_way(459, 466, 50)                   # ledges down from the lift's foot
b.one_way(468, 474, 70)
b.one_way(459, 466, 85)
b.put(414, 56, BOBBER_RING)
b.put(466, F - 30, RINGER)

# --- 475..599: a deep trench with token 5 at its bottom, then the last
# climb to the goal on a cliff under a homing machine, a flyer, a spinner
# and a charger.
b.ground(475, 599, F)
b.clear(480, F, 500, ROWS - 1)
b.ground(480, 500, LOW + 4)
b.put(486, LOW + 1, TOKEN)                # token 5 at the trench's bottom
b.one_way(492, 498, LOW - 6)
b.one_way(484, 490, F + 2)
# The goal stands on a high cliff, reached by a ladder of one-way
# platforms while the last foes close in.
for r in range(F - 10, 49, -10):
    b.one_way(540, 552, r)
b.ground(553, 599, 40)
b.put(588, 39, GOAL)
# The last foes wake on the cliff top, where the screen has come to rest.
b.put(596, 4, HOMING_MACHINE)
b.put(590, 6, SPINNER)
b.put(598, 10, CHARGER)
b.put(530, F - 30, FLYER)


b.coins(556, 580, 37, step=4)
print(b.write(13, tokens=5))

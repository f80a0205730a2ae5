"""Stage 4: a deep forest, climbed from the roots to the canopy and back.

New over stage 3:
- Walker droppers that belong to the trees: plain walkers (code 20) creep
  out onto branches and fall onto the path below, block-makers (code 19)
  sit in the canopy and leave crumbling blocks where they get stuck. Small
  walkers cannot be shot on level ground: they are jumped.
- Climbing: a chimney between two trunks is climbed ledge by ledge up to a
  canopy road, and the road comes down again in steps. Climbers follow up
  steps, breakers stomp through, and bombs sit where shooting them showers
  the path with debris unless the player keeps his distance.
- The first real pits under the canopy, and a low root tunnel with a token.
"""
from kit_stages04_06 import *

F = 104          # the forest floor
C = 46           # the canopy road
b = TallBuilder(floor=F)
b.walls()

# --- The roots: a walk in under the trees --------------------------------
b.base(3, 83, F)
b.start(8)
b.coins(16, 28, F - 4)
b.ledge(30, 35, F - 3, 3)           # a fallen log to hop
# A tree on the path: up its left branch, over the top, down its right.
b.trunk(56, 59, F - 20, F - 1)
b.ledge(48, 55, F - 10)
b.ledge(60, 67, F - 12)
b.token(57, F - 24)
b.coin_arc(44, 56, F - 13, height=4)

# --- The chimney: two trunks, ledges stick out of each --------------------
b.trunk(78, 81, F - 56, F - 8)      # left trunk: its roots arch over the way in
# High on the left trunk a branch lets plain walkers out: they walk to the
# trunk, turn and drop off the branch's end
# into the pit below.
b.ledge(70, 77, F - 18)
b.dropper_on(74, F - 18, WALKER_DROP)
# They fall into the pit in front of the chimney: cross between two of them.
b.pit(68, 76)
b.trunk(112, 117, C, BOTTOM)        # right trunk, the canopy road starts on it
b.base(84, 111, F)
b.ledge(82, 91, F - 10)
b.ledge(102, 111, F - 20)
b.ledge(82, 91, F - 30)
b.ledge(102, 111, F - 40)
b.ledge(82, 93, F - 50)
b.ledge(74, 81, F - 56)             # the left trunk's crown
b.token(79, F - 60)                 # on the left trunk's crown
b.coins(96, 100, F - 26)
b.coins(96, 100, F - 46)

# --- The canopy road over the deep forest ---------------------------------
b.ledge(106, 250, C, 4)
for c in (150, 196, 236):           # trunks holding the canopy up
    b.trunk(c, c + 3, C, BOTTOM)
b.coins(122, 136, C - 4)
b.dropper_on(160, C, BLOCKMAKER_DROP)
b.enemy(184, BREAKER, top=C)
b.pit(204, 213, C)                  # a gap in the canopy
b.coin_arc(203, 214, C - 6, height=5)
b.token(208, C - 16)
b.enemy(242, BOMB, top=C)

# --- The way down: branches stepping down the last trees ------------------
b.ledge(251, 266, C + 12)
b.trunk(260, 263, C + 12, BOTTOM)
b.ledge(270, 285, C + 24)
b.trunk(279, 282, C + 24, BOTTOM)
b.ledge(289, 312, C + 36)
b.trunk(293, 296, C + 36, BOTTOM)
b.enemy(309, BOMB, top=C + 36)
b.coins(291, 299, C + 32)

# --- The roots again: a tunnel under the floor, back for a token ----------
b.base(316, 375, F)
b.ledge(316, 330, F - 8, 8)         # the step below the last branch
b.enemy(352, CLIMBER)
b.rock(297, F, 315, BOTTOM)         # the forest floor under the last branch
b.clear(297, F + 2, 372, F + 12)    # the tunnel, its floor at F + 13
b.clear(338, F, 343, F + 1)         # the way down into it
b.put(318, F + 1, WALKER_DROP)      # a hatch in the tunnel's roof
b.token(300, F + 10)
b.coins(302, 312, F + 10)
b.clear(358, F, 372, F + 1)         # the way out, up over a root step
b.ledge(352, 361, F + 7, 6)

# --- The great tree: a second, taller chimney up to the high road ----------
R = b.chimney(380, F, 7)            # the high road's row
b.dropper_on(406, F - 40, BLOCKMAKER_DROP)
b.coins(392, 396, F - 36)
b.coins(392, 396, F - 56)

# --- The high road -----------------------------------------------------------
b.ledge(404, 500, R, 4)
for c in (440, 470):
    b.trunk(c, c + 3, R, BOTTOM)
b.coins(420, 434, R - 4)
b.dropper_on(452, R, WALKER_DROP)
b.ledge(462, 469, R - 12)           # a crown over the road with the last token
b.token(466, R - 16)
b.enemy(490, BOMB, top=R)

# --- Down the last tree to the goal ------------------------------------------
b.trunk(501, 504, R, BOTTOM)
b.trunk(535, 538, R + 6, F - 8)     # its roots arch over the way out
for k, row in enumerate(range(R + 12, F - 10, 12)):
    c0 = 505 if k % 2 == 0 else 525
    b.ledge(c0, c0 + 9, row)
b.base(505, 596, F)
b.enemy(560, BREAKER)
b.coins(545, 565, F - 4, step=3)
b.goal(575)
print(b.write(4))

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
C = b.chimney(82, F, 7)             # the canopy road's row
# High on the left trunk a branch lets plain walkers out: they walk to the
# trunk, turn, drop off the branch's end and fall into the pit in front of
# the chimney: cross between two of them.
b.ledge(70, 77, F - 18)
b.dropper_on(74, F - 18, WALKER_DROP)
b.pit(68, 76)
b.ledge(72, 81, C + 2)              # the left trunk's crown
for r in (F - 26, F - 46, F - 66):
    b.coins(96, 100, r)

# --- West along the canopy, back over the roots, for a token ----------------
b.ledge(3, 72, C - 6, 3)
b.coins(20, 60, C - 10, step=4)
b.enemy(14, BOMB, top=C - 6)
b.token(8, C - 10)
b.one_way(3, 12, C - 14)            # a shelf on the west wall, with coins
b.coins(5, 11, C - 16, step=3)

# --- The canopy road over the deep forest ---------------------------------
M = C + 36                          # the middle road, under the canopy
b.ledge(104, 203, C, 4)
for c in (150, 196):                # trunks holding both roads; the middle
    b.trunk(c, c + 3, C, BOTTOM)    # road passes through their hollows
    b.clear(c, M - 6, c + 3, M - 1)
b.coins(122, 136, C - 4)
b.dropper_on(160, C, BLOCKMAKER_DROP)
b.enemy(184, BREAKER, top=C)
# The canopy ends: its walkers and the player drop to the middle road.
for r in range(C + 6, M - 6, 6):
    b.put(207, r, COIN)

# --- The middle road: west for a token, east over the walkers' gap ----------
b.ledge(118, 293, M)
b.token(122, M - 4)
b.coins(126, 146, M - 4, step=4)
b.enemy(140, CLIMBER, top=M)
b.pit(216, 222, M)                  # the block-makers walk into this gap
b.coin_arc(214, 224, M - 5, height=4)
b.enemy(272, BOMB, top=M)
b.trunk(240, 243, M, F - 1)
b.trunk(280, 283, M, F - 1)

# --- The way down: branches stepping down the last trees ------------------
b.ledge(296, 308, M + 12)
b.trunk(303, 305, M + 12, F - 1)
b.ledge(311, 323, M + 24)

# --- The roots again: a tunnel under the floor, back for a token ----------
b.rock(230, F, 315, BOTTOM)         # the forest floor under the last branches
b.base(316, 375, F)
b.ledge(316, 330, F - 8, 8)         # the step below the last branch
b.enemy(352, CLIMBER)
b.clear(232, F + 2, 372, F + 12)    # the tunnel, its floor at F + 13
b.clear(336, F, 345, F + 1)         # the way down into it
# A bomb guards the token at the tunnel's end: shot from afar, its debris
# breaks on the low roof.
b.enemy(240, BOMB, top=F + 13)
b.token(234, F + 9)
b.coins(250, 330, F + 10, step=5)
b.clear(356, F, 372, F + 1)         # the way out, up over a root step
b.ledge(350, 359, F + 7, 6)

# --- The great tree: a second chimney up to the high road ------------------
R = b.chimney(380, F, 7)            # the high road's row
for r in (F - 36, F - 56):
    b.coins(392, 396, r)

# --- The high road -----------------------------------------------------------
b.ledge(330, 379, R, 4)             # the west end, over the left trunk
b.ledge(404, 500, R, 4)
b.token(334, R - 4)                 # at the road's west end, over the tunnel
b.coins(340, 370, R - 4, step=3)
b.enemy(338, BOMB, top=R)
for c in (440, 470):
    b.trunk(c, c + 3, R, BOTTOM)
b.coins(420, 434, R - 4)
b.dropper_on(450, R, WALKER_DROP)
b.pit(455, 461, R)                  # its walkers walk into this gap
b.ledge(463, 469, R - 12)           # a crown over the road
b.coins(464, 468, R - 14)
b.enemy(496, BOMB, top=R)

# --- Down the last tree to the goal ------------------------------------------
b.trunk(501, 504, R, BOTTOM)
b.trunk(535, 538, R + 6, F - 8)     # its roots arch over the way out
for k, row in enumerate(range(R + 12, F - 10, 12)):
    c0 = 505 if k % 2 == 0 else 525
    b.ledge(c0, c0 + 9, row)
b.base(505, 596, F)

# --- The last climb: up a third chimney to the goal on the treetops --------
T = b.chimney(545, F, 7)
b.ledge(569, 596, T, 4)
for r in (F - 26, F - 46, F - 66):
    b.coins(559, 563, r)
b.enemy(552, CLIMBER)
b.goal(585, top=T)
print(b.write(4))

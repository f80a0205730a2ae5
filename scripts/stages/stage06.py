"""Stage 6: a cave carved through the whole height of the mountain.

The map starts as solid rock and the way is cut into it: halls with rock
hanging from their roofs, two shafts climbed ledge by ledge, a middle and an
upper gallery, a turnstile bridge over a drop to the bottom of the world, a
way back down past a fire bar, a low tunnel and a goal hall near the top.
Rock fills the screen everywhere.

New over stage 5:
- Switch blocks, bumped from below, open the gate blocks on screen and give
  every turnstile of the cave a quarter turn. The switch by the first gate
  opens the way out of hall A but stands the far bridge on end; the one in
  the middle gallery opens the gate to its token and lays the bridge down
  again; the one past the bridge opens the gate beyond it. Every switch sits
  by its gate, so the player bumps it standing at the gate.
- An enemy dropper hangs from the drone chamber's roof and sends shot-proof
  drones while the player climbs two ledges to the chamber's switch.
- The rapid-fire talisman only comes in the drone chamber: the halls before
  it are played with single shots.
And earlier ideas together: two fire bars turning in chambers cut wide
enough for their whole circle (wait for the bar to swing up on the far
side), sinking platforms over a drop with a token over the gap, climbers and
ledge walkers, a bouncer in the drop under the bridge, divers under the
roofs, and plain walkers out of a crack at the drop's edge.
"""
from kit_stages04_06 import *

F = 104          # the low floor
U = 30           # the upper gallery's floor
b = TallBuilder(floor=F)
b.rock(0, 0, COLS - 1, BOTTOM)


def hall(c0, c1, top, height, teeth=True):
    """A cave hall: open from `top`-`height` to `top`-1, rock below and above."""
    b.clear(c0, top - height, c1, top - 1)
    if teeth:
        b.stalactites(c0 + 3, c1 - 3, top - height - 1, every=8, length=(2, 3, 2, 4))


# --- Hall A: the talisman, a switch and a gate ------------------------------
hall(3, 60, F, 22)
b.start(8)
b.ledge(3, 12, F - 12)              # a shelf on the west wall with a token
b.token(10, F - 16)
b.coins(24, 34, F - 4)
b.put(46, F - 14, SWITCH_BLOCK)     # by the gate: bump it from below
b.coins(38, 44, F - 4)
b.s.fill(50, F - 22, 51, F - 1, GATE)
b.enemy(56, LEDGE_WALKER)

# --- Shaft B: seven ledges up to the gallery --------------------------------
a = 62
b.clear(a, U - 12, a + 29, F - 1)
b.clear(61, F - 8, 61, F - 1)       # the way in from the hall
for i in range(7):
    c0 = a if i % 2 == 0 else a + 20
    b.ledge(c0, c0 + 9, F - 10 * (i + 1))
b.ledge(a + 26, a + 29, U)          # the lip of the gallery, a long jump away
for r in (F - 26, F - 46, F - 66):
    b.coins(a + 13, a + 16, r)

# --- The middle gallery, east off the shaft's fourth ledge, for a token ----
M = F - 40                          # level with that ledge
hall(a + 30, 258, M, 16)
b.enemy(150, LEDGE_WALKER, top=M)
b.put(170, M - 10, DIVER)
b.enemy(210, CLIMBER, top=M)
b.coins(100, 250, M - 4, step=6)
b.put(240, M - 12, SWITCH_BLOCK)     # under the roof: it opens the gate
b.s.fill(246, M - 12, 247, M - 1, GATE)
b.token(254, M - 4)

# --- West along the old upper gallery, over hall A, for a token ------------
W = U - 4                           # its floor, a jump above the top ledge
hall(5, a - 1, W, 14)
b.enemy(30, CLIMBER, top=W)
b.coins(14, 50, W - 4, step=4)
b.token(8, W - 4)
b.one_way(5, 14, W - 8)             # a shelf on the west wall, with coins
b.coins(7, 13, W - 10, step=3)

# --- The upper gallery: divers, climbers, the fire bar's chamber ------------
hall(a + 24, 250, U, 12)
b.put(110, U - 10, DIVER)
b.put(190, U - 10, DIVER)
b.coins(96, 112, U - 4)
# A tall chamber with a fire bar turning in its middle.
b.clear(126, 0, 168, U - 1)         # wide enough for the whole circle
b.put(147, 9, FIRE_BAR_CCW)
b.coins(134, 160, U - 4, step=3)
b.enemy(226, CLIMBER, top=U)
# A pocket above the gallery with a token.
b.clear(234, U - 24, 248, U - 9)
b.token(241, U - 19)

# --- The bridge: a turnstile over the drop, a second switch ---------------
b.clear(251, U - 16, 320, U - 1)
b.pit(262, 281, U)
b.put(272, U, TURNSTILE_LR)
# Down in the drop, a shelf on its west wall lets plain walkers out; they
# walk off its end and fall to the bottom under the bridge.
b.ledge(262, 264, U + 14)
b.dropper_on(263, U + 14, WALKER_DROP)
b.enemy(266, BOUNCER, top=U + 30)     # bobs up and down through the drop
b.put(288, U - 12, SWITCH_BLOCK)     # past the bridge, under the roof
b.s.fill(294, U - 16, 295, U - 1, GATE)
b.coins(266, 278, U - 4, step=3)

# --- Down the far shaft --------------------------------------------------------
b.clear(321, U - 12, 360, F - 1)
for k, row in enumerate(range(U + 12, F - 6, 12)):
    c0 = 321 if k % 2 == 0 else 341
    b.ledge(c0, c0 + 12, row)
b.enemy(344, LEDGE_WALKER, top=U + 24)

# --- The low tunnel: sinking platforms over a drop, the drone chamber -------
hall(361, 559, F, 18)
b.put(432, F - 3, RAPID_FIRE)       # the talisman, late: the first halls are played with single shots
# A second fire bar turns in a tall chamber at the foot of the shaft.
b.clear(358, F - 42, 400, F - 1)
b.put(379, F - 20, FIRE_BAR_CCW)
b.rock(354, U - 12, 357, F - 9)     # the shaft's east wall; the way on runs under it
b.pit(389, 424, F)
b.clear(388, F - 26, 429, F - 15)   # a higher vault over the drop
b.put(398, F, SINKER)
b.put(414, F, SINKER)
b.put(404, F - 24, DIVER)           # hangs in the vault over the drop
b.coins(396, 420, F - 8, step=4)
b.token(407, F - 12)
# The drone chamber: its gate opens from a switch under the roof, reached
# over two ledges while the dropper in the roof sends drones.
b.clear(440, F - 34, 500, F - 1)
b.put(480, F - 31, MACHINE_DROP)    # hangs from the chamber's roof
b.ledge(444, 452, F - 8)
b.ledge(456, 467, F - 18)
b.rock(460, F - 34, 463, F - 29)    # a tooth of rock holds the switch
b.put(460, F - 28, SWITCH_BLOCK)
b.s.fill(502, F - 18, 503, F - 1, GATE)
b.enemy(490, CLIMBER)
b.enemy(540, LEDGE_WALKER)

# --- The last shaft, up to the goal hall that runs back west near the top --
a2 = 560
b.clear(a2, 10, a2 + 29, F - 1)
for i in range(7):                  # first ledge on the right, last on the right
    c0 = a2 + 20 if i % 2 == 0 else a2
    b.ledge(c0, c0 + 9, F - 10 * (i + 1))
hall(500, a2 + 5, 26, 16, teeth=False)
b.ledge(a2, a2, 26)             # the goal hall's edge: a long jump from the last ledge
for r in (F - 26, F - 46, F - 66):
    b.coins(a2 + 13, a2 + 16, r)
b.put(530, 14, DIVER)
b.put(a2 + 14, 12, DIVER)            # waits at the top of the shaft
b.enemy(515, CLIMBER, top=26)
b.goal(505, top=26)
print(b.write(6))

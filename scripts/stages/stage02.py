"""Stage 2: a seaside shore of turning things, and a climb up the sea cliff.

New over stage 1:
- fire bars and spiked balls on chains: each is first met where it cannot
  reach a player who keeps to the ground (a bar turning high over the
  beach, a ball sweeping an empty stretch), then where the player has to
  wait for it to swing away and go;
- turnstile arms, standing still: a cross-bar bridge over a pit, a hanging
  post to walk under, and a chain of bridges stepping down from the cliff;
- an extra life on a ledge guarded by a fire bar.
It asks more than stage 1: timed runs past bars on bridges over open pits,
a climb up the sea cliff with a bar turning beside the planks, and a road
along the cliff top that a slow ball sweeps.
"""
from kit_stages01_03 import *

F = FLOOR
b = Builder()
b.edges()
b.start(8)


def bridge(col, row):
    """A turnstile with arms left and right: a platform over cols col-13..col+12."""
    b.put(col, row, TURNSTILE_LR)


# --- the beach: a fire bar turning high overhead -------------------------
b.ground(0, 107)
b.coins(14, 40, F - 4)
b.put(64, F - 31, FIRE_BAR_CW)
b.coins(52, 76, F - 4, step=3)

# --- a pit crossed on a turnstile bridge ----------------------------------
b.chasm(108, 131)
bridge(120, F - 1)
b.coins(109, 130, F - 4, step=3)
b.ground(132, 229)

# --- a spiked ball sweeping an empty stretch; token 1 inside its circle ---
b.put(168, F - 20, BALL_CW)
b.token(168, F - 7)
# A pit with one narrow stone in it: two short, exact hops.
b.chasm(186, 205)
b.ground(194, 197, F - 2)
b.coin_arc(183, 196, F - 6, height=3)
b.coin_arc(195, 208, F - 6, height=3)
b.enemy(209, WALKER)

# --- a hanging post to walk under, then a bar turning in a pit -----------
b.put(214, F - 23, TURNSTILE_UD)
b.coins(208, 220, F - 4, step=3)
b.chasm(224, 247)
bridge(236, F - 1)
b.put(236, F + 2, FIRE_BAR_CCW)
b.ground(248, 299)
b.enemy(480, PACER, top=F - 60)
b.coins(258, 276, F - 4, step=3)

# --- the sea cliff: terraces, then planks beside a turning bar ------------
b.terraces(300, F - 6, 6, 9, 6)                    # rows 94 .. 64, narrow steps
b.ground(354, 371, F - 36)
for k in range(6):
    b.coins(302 + 9 * k, 306 + 9 * k, F - 8 - 6 * k, step=2)
# An extra life on a ledge out over the cliff's foot, behind a fire bar.
b.one_way(288, 299, F - 10)
b.put(286, F - 22, FIRE_BAR_CW)
b.put(294, F - 12, EXTRA_LIFE)
# Planks up from the top terrace, west, with a bar turning in the open.
for k in range(3):
    b.one_way(350 - 10 * k, 365 - 10 * k, F - 44 - 8 * k)
    b.coins(352 - 10 * k, 362 - 10 * k, F - 46 - 8 * k, step=3)
b.put(318, F - 48, FIRE_BAR_CCW)
b.one_way(318, 339, F - 68)                       # the top of the climb, row 32
b.token(320, F - 71)
b.coins(324, 338, F - 70, step=3)

# --- the cliff top road: a slow ball sweeps it ----------------------------
b.one_way(340, 371, F - 68)
b.ground(372, 521, F - 60)                         # the cliff top, row 40
b.ground(515, 521, F - 4)
b.coin_arc(366, 380, F - 70, height=3)
b.put(410, F - 80, BALL_CCW)
b.token(410, F - 66)
b.enemy(440, LEDGE_WALKER, top=F - 60)
b.coins(430, 450, F - 62, step=3)
b.put(490, F - 80, FIRE_BAR_CW)
b.coins(480, 500, F - 62, step=4)
b.ground(494, 501, F - 63, F - 61)
b.token(498, F - 66)

# --- a sea cave inside the cliff: planks wind down past a fire bar --------
b.clear(378, F - 52, 514, F - 5)                  # the cave, rows 48..95
b.clear(505, F - 60, 512, F - 53)                  # a hole in the roof, east
b.one_way(396, 517, F - 42)                        # row 58, walked west
b.one_way(378, 499, F - 30)                        # row 70, walked east
b.one_way(396, 517, F - 18)                        # row 82, walked west
b.put(446, F - 28, FIRE_BAR_CCW)                   # turning between them
b.enemy(430, LEDGE_WALKER, top=F - 4)
b.enemy(490, LEDGE_WALKER, top=F - 4)
b.coins(400, 500, F - 44, step=5)
b.coins(385, 495, F - 32, step=5)
b.coins(400, 510, F - 20, step=5)
b.token(382, F - 8)
b.coins(390, 510, F - 7, step=5)
b.clear(515, F - 14, 521, F - 5)                   # the way out, east

# --- out over the sea on a long bridge, a bar turning under it ------------
b.chasm(522, 579)
bridge(534, F - 4)
bridge(560, F - 4)
b.put(547, F + 6, FIRE_BAR_CW)
b.ground(580, 596)
b.coins(581, 590, F - 4)

b.goal(586)
print(b.write(2))

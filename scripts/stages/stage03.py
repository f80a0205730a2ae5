"""Stage 3: a night forest of tall trunks and the machines left in it.

New over stage 2: riding machines, each first met where a mistake costs
nothing, then where it carries the player over a drop.
- a sinking platform over solid ground, then two over a pit: keep moving;
- a square-path platform that lifts the player to a ledge with a token;
- a ride block that carries the player right over a wide chasm while the
  player stands on it, with coins to hop for on the way;
- a vertical shuttle up the face of a cliff;
- the lift shaft: lifts rise from the bottom of the world one after
  another; step off the cliff onto one as it passes and ride it up the
  shaft to the high road;
- a ride block that rises to a token near the top of the sky, one that
  sinks down a shaft into a deep hollow with a token at the bottom and a
  shuttle out, and one that carries the player back west over the hollow
  past the last token.
It asks more than stage 2: the jumps are made from moving and sinking
platforms, and the lifts have to be met as they come.
"""
from kit_stages01_03 import *

F = FLOOR
b = Builder()
b.edges()
b.start(8)

# --- a sinking platform over solid ground: nothing to lose ---------------
b.ground(0, 73)
b.coins(14, 30, F - 4)
b.put(40, F - 12, SINKER)
b.coins(41, 45, F - 15, step=2)

# --- two sinking platforms over a pit: keep moving ------------------------
b.chasm(74, 120)
b.put(84, F - 2, SINKER)
b.put(102, F - 2, SINKER)
b.coin_arc(76, 86, F - 7, height=3)
b.coin_arc(90, 104, F - 7, height=3)
b.coin_arc(106, 118, F - 7, height=3)
b.ground(121, 213)
b.enemy(140, LEDGE_WALKER)

# --- a square-path platform up to a ledge with token 1 --------------------
b.put(168, F - 20, SQUARE_PATH)
b.ground(186, 205, F - 28, F - 26)                 # a ledge on a trunk
b.ground(194, 197, F - 25)                         # the trunk under it
b.token(200, F - 31)
b.coins(188, 198, F - 30, step=3)

# --- a ride block across a wide chasm --------------------------------------
b.chasm(214, 255)
b.put(214, F, RIDE_RIGHT)
b.coin_arc(218, 232, F - 12, height=3)
b.token(236, F - 10)
b.coin_arc(240, 252, F - 12, height=3)
b.ground(256, 289)
b.enemy(272, LEDGE_WALKER)

# --- a shuttle up the cliff face -------------------------------------------
b.chasm(282, 287)                                  # its well in the ground
b.put(282, F, SHUTTLE_UP)                          # flush with the ground when low
b.ground(288, 339, F - 18)                         # the cliff, row 82
b.coins(290, 336, F - 20, step=4)
b.enemy(320, LEDGE_WALKER, top=F - 18)

# --- the lift shaft ---------------------------------------------------------
b.chasm(340, 352)
b.put(340, 117, LIFT_DROPPER)
b.ground(340, 352, 118)                            # the shaft's floor under the dropper
b.coins(346, 346, F - 50)
b.coins(346, 346, F - 40)
b.coins(346, 346, F - 60)
b.ground(353, 439, F - 66)                         # the high road, row 34

# --- the high road: a ride block up to token 3 near the top of the sky -----
b.coins(356, 376, F - 68, step=4)
b.put(384, F - 72, RIDE_UP)                        # stands on the road
b.ground(392, 405, F - 92, F - 91)                 # a high shelf, row 8
b.ground(392, 393, F - 90, F - 67)                 # hung from a trunk
b.token(400, F - 95)
b.put(404, F - 95, EXTRA_LIFE)
b.enemy(420, LEDGE_WALKER, top=F - 66)

# --- a ride block sinks down a shaft into a deep hollow: token 4 ----------
b.ground(440, 457, F - 66)                         # the road ends in a rock
b.clear(446, F - 66, 451, F + 9)                   # a shaft in it ...
b.put(446, F - 66, RIDE_DOWN)                      # ... closed by the block
b.clear(452, F - 6, 457, F + 9)                    # the shaft opens east at the bottom
b.chasm(458, 485)
b.ground(440, 485, F + 10)                         # the hollow's floor, row 110
b.token(466, F + 6)
b.coins(460, 476, F + 6, step=4)
b.put(479, F + 4, SHUTTLE_UP)                      # the way out, up the east side
b.ground(486, 540, F - 14)                         # row 86

# --- a ride block carries the player back west over the hollow: token 5 ---
b.put(500, F - 20, RIDE_LEFT)                      # stands on the ground
b.token(470, F - 24)
b.coins(476, 496, F - 23, step=4)

# --- down to the goal --------------------------------------------------------
b.ground(541, 596, F)
b.enemy(560, WALKER)
b.coins(545, 557, F - 4, step=3)
b.coins(566, 578, F - 4, step=3)
b.goal(584)
print(b.write(3))

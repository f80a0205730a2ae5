"""Stage 1: a sunny meadow that teaches one thing at a time and forgives.

Ideas, in the order they are met:
- run: a flat first screen with a line of coins; nothing can go wrong;
- jump: a low mound, a short pit, a tall block that needs the key held;
  every pit is short and has a coin arc over it;
- one-way ledges: a stair of planks up to the first token, jumped through
  from below, walked off at the top;
- shoot: two gentle walkers come along the flat; the shots down them and
  their bodies are hopped;
- breakable blocks: a tunnel into a hill, sealed with blocks that give way
  to a touch or a shot, with a token inside;
- the whole height: hill terraces up, a stair of wide planks back west to
  a bridge along the heights, a short stair on to token 3 at the summit,
  the top of a great hill with walkers to shoot, and a cave inside it that
  winds down six levels through breakable walls and over low steps (token
  4 on the second), out into the open and up to the goal, token 5 on a
  plank beside it.
Landings are wide, pits are short, walkers give room, and flat safe ground
follows every test.
"""
from kit_stages01_03 import *

F = FLOOR
b = Builder()
b.edges()
b.start(8)

# --- run: the first screen is flat and safe ------------------------------
b.ground(0, 99)
b.coins(14, 44, F - 4)

# --- jump: a mound, a short pit, a tall block, a second short pit -------
b.ground(78, 85, F - 3)
b.coin_arc(72, 92, F - 6, height=4)
b.chasm(100, 107)
b.coin_arc(95, 113, F - 8, height=5)
b.ground(108, 149)
b.ground(118, 139, F - 7)                           # wide, so a running jump lands on it
b.coins(120, 137, F - 9, step=3)
b.chasm(150, 157)
b.coin_arc(145, 163, F - 8, height=5)

# --- one-way ledges: a plank stair to token 1 -----------------------------
b.ground(158, 289)
# Wide planks that overlap, so a jump straight up always finds the next.
for k in range(5):
    b.one_way(162 + 6 * k, 177 + 6 * k, F - 8 - 8 * k)
    b.coins(164 + 6 * k, 174 + 6 * k, F - 10 - 8 * k, step=3)
b.token(196, F - 43)

# --- shoot: two gentle walkers on the flat -------------------------------
b.enemy(252, WALKER)
b.enemy(284, WALKER)
b.coins(200, 230, F - 4, step=3)

# --- breakable blocks: a hill with a sealed tunnel, token 2 inside -------
b.ground(290, 316, F - 16)
b.tunnel(290, 316, F, 10)
b.breakable(290, F - 10, 292, F - 1)
b.coins(296, 306, F - 3)
b.token(310, F - 4)

# --- the heights: terraces up, a plank stair back left, token 3 on top ---
b.ground(317, 321)
b.terraces(322, F - 6, 5, 12, 6)                   # rows 94, 88, 82, 76, 70
b.ground(370, 384, F - 30)
for k in range(5):
    b.coins(324 + 12 * k, 330 + 12 * k, F - 8 - 6 * k, step=3)
# Planks climb back west from the last terrace to a bridge at row 38.
for k in range(3):
    b.one_way(362 - 10 * k, 377 - 10 * k, F - 38 - 8 * k)
    b.coins(364 - 10 * k, 374 - 10 * k, F - 40 - 8 * k, step=3)
b.one_way(306, 384, F - 62)
# From the bridge's west end a short stair to token 3 at the summit.
b.one_way(294, 311, F - 70)
b.one_way(288, 305, F - 78)
b.one_way(294, 309, F - 86)
b.coins(296, 308, F - 72, step=3)
b.coins(290, 302, F - 80, step=3)
b.token(298, F - 89)
b.coins(310, 382, F - 64, step=4)

# --- the great hill: its top runs east, a cave winds back down inside ----
# The hill's top is row 40; a hole at its east end drops into the first of
# four levels, and each level's floor has a hole at the far end.
b.ground(385, 545, F - 60)
b.coins(388, 406, F - 62, step=3)
b.ground(420, 427, F - 63, F - 61)                       # a mound to hop on top
b.enemy(450, LEDGE_WALKER, top=F - 60)
b.coins(455, 470, F - 62, step=3)
b.breakable(488, F - 66, 489, F - 61)
b.enemy(510, PACER, top=F - 60)
b.coin_arc(520, 536, F - 64, height=3)
# Six levels, 10 rows tall, floors at rows 52, 64, 76, 88, 100 and 112.
for floor in (52, 64, 76, 88, 100, 112):
    b.tunnel(388, 542, floor, 10)
b.clear(535, 40, 542, 41)                          # the way in, east
for k, floor in enumerate((52, 64, 76, 88, 100)):
    c0 = 388 if k % 2 == 0 else 535                # holes alternate west, east
    b.clear(c0, floor, c0 + 7, floor + 1)
b.clear(543, 102, 545, 111)                        # the last level opens east
# Level 1 (westward): coins, a breakable wall, a low step.
b.coins(500, 530, 49, step=3)
b.breakable(470, 42, 471, 51)
b.ground(430, 437, 49, 51)
b.coins(400, 425, 49, step=3)
# Level 2 (eastward): token 4 on a low step.
b.ground(460, 467, 61, 63)
b.token(464, 58)
b.coins(400, 455, 61, step=4)
b.coins(475, 530, 61, step=4)
# Level 3 (westward): two breakable walls and a low step.
b.breakable(505, 66, 506, 75)
b.breakable(440, 66, 441, 75)
b.ground(470, 475, 73, 75)
b.coins(400, 430, 73, step=3)
# Level 4 (eastward): coins over two low steps.
b.ground(430, 435, 85, 87)
b.ground(490, 495, 85, 87)
b.coins(400, 530, 85, step=5)
# Level 5 (westward): a breakable wall.
b.breakable(460, 90, 462, 99)
b.ground(420, 425, 97, 99)
b.coins(470, 530, 97, step=4)
b.coins(400, 450, 97, step=4)
# Level 6 (eastward): coins, then out and up a step into the open.
b.coins(400, 540, 109, step=4)
b.ground(440, 447, 109, 111)
b.breakable(500, 102, 501, 111)
b.ground(543, 553, 112)
b.ground(554, 561, 106)

# --- the goal, with token 5 on a plank ------------------------------------
b.ground(562, 596, F)
b.one_way(566, 575, F - 10)
b.token(573, F - 13)
b.coins(567, 571, F - 12)

b.goal(584)
print(b.write(1))

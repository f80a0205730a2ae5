"""Stage 1: a meadow walk that teaches running, jumping and shooting.

Nothing can go wrong in the first screen. Then one thing at a time: a low
mound, a gentle walker, a narrow pit, one-way ledges, a tunnel sealed with
breakable blocks, a brick to head-butt, stepping stones over a wide pit, and
a full-height breakable wall before the goal.
"""
from kit_stagesA import *

F = FLOOR
b = Builder()
b.edges()
b.start(8)

# First screen: flat and safe, coins to walk through, a low mound to hop.
b.ground(0, 99)
b.coins(18, 34, F - 4)
b.ground(44, 53, F - 3)
b.coin_arc(38, 58, F - 6, height=5)
b.enemy(80, LEDGE_WALKER)

# Pit 1, narrow, with a coin arc to show the jump.
b.coin_arc(97, 111, F - 7, height=6)
b.ground(108, 149)
# One-way ledges up to the first token.
b.one_way(114, 125, F - 9)
b.one_way(121, 132, F - 17)
b.coins(122, 130, F - 19)
b.token(127, F - 22)

# A hill with a tunnel in its foot, sealed by breakable blocks: token 2.
b.ground(150, 185, F - 10)
b.clear(156, F - 7, 171, F - 1)
b.breakable(150, F - 7, 155, F - 1)
b.coins(158, 166, F - 3)
b.token(169, F - 4)
b.enemy(170, LEDGE_WALKER, top=F - 10)

# Flat run with two plain walkers and a brick holding token 3.
b.ground(186, 239)
b.enemy(210, WALKER)
b.enemy(228, PACER)
b.breakable(198, F - 14, 203, F - 14)
b.token(200, F - 15)

# Pit 2: stepping stones of one-way platforms.
b.one_way(248, 254, F - 4)
b.one_way(261, 267, F - 7)
b.coins(249, 253, F - 6)
b.coins(262, 266, F - 9)
b.ground(280, 349)
b.enemy(292, LEDGE_WALKER)

# A stair of one-way ledges to token 4, high above the path.
b.one_way(302, 313, F - 9)
b.one_way(309, 320, F - 18)
b.one_way(302, 313, F - 27)
b.coins(303, 311, F - 29)
b.token(311, F - 32)
b.enemy(340, WALKER)

# Pit 3, a wider jump; token 5 hangs over its middle.
b.coin_arc(346, 366, F - 8, height=5)
b.token(356, F - 13)
b.ground(362, 596)

# A full-height breakable wall: walk or shoot through it.
b.breakable(384, F - 22, 386, F - 1)
b.enemy(400, WALKER)
b.coins(404, 420, F - 4)

b.goal(440)
print(b.write(1))

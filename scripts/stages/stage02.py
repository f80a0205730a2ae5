"""Stage 2: a lagoon shore of turning things.

Fire bars and spiked balls, each first shown where it cannot reach a
player who keeps to the ground, then placed where the player must time a
run past it. Turnstile arms stand still here: a cross-bar bridge over a pit
and a hanging post to duck under.
"""
from kit_stagesA import *

F = FLOOR
b = Builder()
b.edges()
b.start(8)
b.ground(0, 109)
b.coins(16, 30, F - 4)

# A fire bar turning high overhead: harmless on the ground, a lesson to
# jump only when it has passed.
b.put(56, F - 30, FIRE_BAR_CW)
b.coins(46, 66, F - 12, step=4)
b.enemy(90, LEDGE_WALKER)

# Pit with a static turnstile bridge (arms left and right of the pivot).
b.ground(128, 139)
b.put(124, F - 1, TURNSTILE_LR)
b.coins(116, 132, F - 4)

# A spiked ball sweeping the floor: wait for it to swing up.
b.ground(140, 239)
b.put(168, F - 20, BALL_CW)
b.token(168, F - 13)               # token 1 floats inside the ball's circle
b.enemy(200, WALKER)

# A hanging post (turnstile arms up and down), then a fire bar on a pillar
# that guards token 2 and an extra life on a ledge.
b.put(212, F - 22, TURNSTILE_UD)
b.ground(226, 229, F - 4)
b.put(227, F - 5, FIRE_BAR_CCW)
b.one_way(236, 246, F - 12)
b.token(240, F - 14)
b.put(244, F - 14, EXTRA_LIFE)

# A pit crossed on one-way stones, a fire bar turning between them.
b.one_way(252, 258, F - 6)
b.one_way(274, 280, F - 6)
b.coin_arc(259, 273, F - 10, height=4)
b.coins(253, 257, F - 8)
b.ground(290, 369)
b.enemy(320, PACER)

# A spiked ball turning slowly over a high ledge: token 3 under its path.
b.ground(330, 349, F - 8)
b.put(340, F - 40, BALL_CCW)
b.one_way(334, 346, F - 18)
b.token(340, F - 21)
b.coins(352, 366, F - 4)

# Token 4 beyond a gap under a fire bar; token 5 on a high ledge.
b.put(400, F - 30, FIRE_BAR_CCW)
b.coin_arc(370, 388, F - 8, height=5)
b.ground(384, 596)
b.token(392, F - 5)
b.one_way(414, 424, F - 10)
b.one_way(420, 430, F - 20)
b.token(426, F - 24)
b.enemy(440, LEDGE_WALKER)
b.coins(446, 460, F - 4)
b.goal(470)
print(b.write(2))

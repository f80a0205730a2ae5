"""Stage 13: the dry ruins that scroll by themselves.

The screen moves right one pixel a frame and drags the player with it, so
every obstacle has to be cleared at the scroll's pace: nothing here needs a
long wait, and no wall stands higher than one jump from the step before
it, so the player can never
be pinned behind it by the left edge. Walls that are too high to jump are
made of crumbling blocks, which break at a touch in this stage.

The ride: a flat start, pits crossed on shuttles that carry the player at
the scroll's speed, crumbling walls guarded by jumpers and gunners, steps up
to a high road and a lift back down, bobbing pillars over a long pit, a corridor of
turrets and shuttle machines, and a last run under a homing machine to the
goal. Tokens: one on the first shuttle, one behind a crumbling wall, one
on the high road, one over the bobbing pit, one above the turret corridor.
"""
from kit_stagesC import *

F = 100                       # the usual floor row
b = Builder()
b.ground(0, 599, F)
b.ground(0, 1, 40)            # a wall at the world's left end
b.start(8, F)

# 0-60: a flat start; coins show the pace of the scroll.
b.coins(20, 50, F - 3, step=3)
b.put(46, F, 2)               # plain blocks in the floor (codes 2 and 4 are solid here)
b.put(47, F, 4)

# 60-130: two pits crossed on horizontal shuttles, with a jumpable gap between.
b.clear(62, F, 81, ROWS - 1)             # pit 1, 20 cells
b.put(63, F - 1, MACHINE_49)             # shuttle right: 150 px out and back
b.put(70, F - 12, TOKEN)                 # token 1 above the shuttle's path
b.ground(82, 92, F)
b.clear(93, F, 112, ROWS - 1)            # pit 2
b.put(104, F - 1, MACHINE_51)            # shuttle left first
b.coin_arc(93, 112, F - 6, height=5)
b.enemy(88, F, JUMPER)

# 130-200: crumbling walls (touch breaks them) with gunners between.
b.fill(132, F - 6, 134, F - 1, BREAKABLE)
b.enemy(145, F, GUNNER)
b.fill(158, F - 14, 160, F - 1, BREAKABLE)   # too high to jump: break through
b.fill(161, F - 3, 176, F - 1, GROUND)       # a low step behind it
b.put(168, F - 8, TOKEN)                     # token 2 above the step
b.enemy(180, F, JUMPER)
b.fill(188, F - 4, 190, F - 1, PANEL)
b.fill(191, F - 4, 193, F - 1, SPRING)

# 200-270: the high road: steps up, a road along the top, a lift down.
b.ground(206, 262, F - 24)                   # the high plateau
# A player who misses the steps is pushed against the plateau's face: the
# face is crumbling at the bottom, over a low tunnel right through it.
b.clear(206, F - 6, 262, F - 1)
b.fill(206, F - 6, 208, F - 1, BREAKABLE)
b.one_way(194, 201, F - 10)                  # two steps up to it
b.one_way(200, 205, F - 18)
b.put(230, F - 30, TOKEN)                    # token 3 on the high road
b.coins(212, 250, F - 28, step=4)
b.enemy(240, F - 24, PACER_RING)             # a pacer with a fireball ring on the road
b.put(258, F - 28, EXTRA_LIFE)
b.put(264, F - 30, MACHINE_50)               # a lift down off the road (or just drop)

# 270-350: a long pit with bobbing pillars to hop across.
b.clear(266, F, 335, ROWS - 1)
for i, c in enumerate(range(270, 334, 12)):
    b.one_way(c, c + 7, F - 4 - 4 * (i % 2))
b.put(285, F - 24, BOBBER)                   # bobbing, harmless to look at, hurts to touch
b.put(310, F - 24, BOBBER)
b.put(301, F - 18, TOKEN)                    # token 4, a risky hop above the stones

# 350-430: the machine corridor: a low ceiling, turrets and shuttle machines.
b.ground(350, 430, F - 40, F - 22)           # a low ceiling over the corridor
b.enemy(365, F, TURRET)
b.put(380, F - 20, SHUTTLE_V)
b.put(398, F - 6, SHUTTLE_H)
b.enemy(412, F, TURRET)
b.one_way(372, 392, F - 12)                  # runs on under the chimney
b.clear(388, F - 32, 394, F - 22)            # a chimney in the ceiling
b.one_way(388, 394, F - 24)
b.put(391, F - 28, TOKEN)                    # token 5 up the chimney

# 430-520: flyers and rings over stepped ground.
b.fill(440, F - 4, 470, F - 1, GROUND)
b.fill(455, F - 8, 470, F - 5, GROUND)
b.put(450, F - 30, SPINNER)
b.put(468, F - 30, FLYER)
b.put(480, F - 20, RINGER)
b.put(495, F - 26, BOBBER_RING)
b.put(505, F - 6, EMITTER)
b.put(520, F - 40, CHARGER)
b.coins(474, 510, F - 3, step=3)

# 520-600: the last run under a homing machine, to the goal.
b.put(535, F - 45, HOMING_MACHINE)
b.put(560, F - 1, GOAL)
b.ground(592, 599, 40)                       # the world's right end
print(b.write(13, tokens=5))

"""Stage 5: a starlit night sky of flyers.

Rapid fire waits at the start. Bouncers rise and sink over pits, a homing
flyer backs off when the player gets close, a drifter flees and drops
diggers, and ceiling divers hang under overhangs waiting to drop.
"""
from kit_stagesA import *

F = FLOOR
b = Builder()
b.edges()
b.start(8)
b.ground(0, 99)
b.put(30, F - 3, RAPID_FIRE)
b.coins(36, 50, F - 4)

# A bouncer over a pit: cross while it is up.
b.enemy(80, BOUNCER, top=F - 12)
b.coin_arc(96, 114, F - 8, height=5)
b.ground(112, 199)
b.token(104, F - 14)

# Ceiling divers under an overhang.
b.ground(140, 190, F - 24, F - 18)
b.put(150, F - 16, DIVER)
b.put(176, F - 16, DIVER)
b.coins(146, 184, F - 4, step=3)
b.token(186, F - 3)

# A homing flyer over open ground.
b.ground(200, 299)
b.put(260, F - 30, HOMER)
b.one_way(226, 236, F - 10)
b.one_way(240, 250, F - 19)
b.token(245, F - 23)

# A drifter over a field of one-way ledges; it drops diggers when chased.
b.put(330, F - 26, DRIFTER)
b.one_way(306, 318, F - 8)
b.ground(300, 309)
b.ground(322, 399)
b.put(380, F - 22, BOUNCER)
b.put(360, F - 3, EXTRA_LIFE)

# Last pit: bouncers and a diver over the goal road.
b.coin_arc(398, 414, F - 8, height=5)
b.token(406, F - 14)
b.put(406, F - 28, BOUNCER)
b.ground(414, 596)
b.ground(430, 470, F - 24, F - 18)
b.put(450, F - 16, DIVER)
b.token(466, F - 3)
b.put(480, F - 30, HOMER)
b.goal(500)
print(b.write(5))

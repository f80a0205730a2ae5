"""Stage 3: a night works of machines.

Each machine is met first over solid ground, then over a pit: a sinking
platform, a square-path platform, a vertical shuttle up to a high ledge,
ride blocks that move only while stood on, and a lift shaft whose lifts
rise from the bottom of the world.
"""
from kit_stagesA import *

F = FLOOR
b = Builder()
b.edges()
b.start(8)
b.ground(0, 79)
b.coins(16, 30, F - 4)

# Sinking platform over ground: step on it and ride it down, harmless.
b.put(50, F - 14, SINKER)
b.coins(51, 54, F - 17)

# Sinking platforms across a pit: keep moving.
b.put(86, F - 2, SINKER)
b.put(100, F - 2, SINKER)
b.ground(112, 159)
b.enemy(130, LEDGE_WALKER)

# A ride block going right over a wide pit; token 1 above its path.
b.put(160, F, RIDE_RIGHT)
b.token(180, F - 10)
b.ground(206, 259)

# A vertical shuttle beside a cliff: ride it up to the high road.
b.put(224, F - 6, SHUTTLE_UP)
b.ground(232, 300, F - 20)
b.enemy(260, WALKER, top=F - 20)
b.token(296, F - 23)
b.put(290, F - 23, EXTRA_LIFE)

# Lift shaft: lifts rise from the bottom; ride one up and step off right.
b.put(305, 117, LIFT_DROPPER)
b.ground(320, 349, F - 30)
b.ground(320, 349, F)
b.clear(320, F - 29, 349, F - 1)
b.ground(320, 322, F - 29, F - 1)
b.coins(326, 344, F - 34)
b.token(340, F - 33)

# A square-path platform over the last pit: it goes right, down, left, up.
b.put(352, F - 40, SQUARE_PATH)
b.ground(392, 460)
b.ground(392, 460, F - 30, F - 29)

# Ride blocks up and down to a token in a pit alcove, then left back out.
b.put(400, F - 36, RIDE_UP)
b.ground(404, 406, F - 44, F - 41)
b.token(410, F - 48)
b.put(430, F - 35, RIDE_DOWN)
b.put(445, F - 35, RIDE_LEFT)
b.token(449, F - 3)
b.ground(461, 596)
b.enemy(480, WALKER)
b.goal(500)
print(b.write(3))

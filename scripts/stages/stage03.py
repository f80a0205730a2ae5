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
b.coins(326, 344, F - 34)
b.token(340, F - 33)

# A square-path platform over the last pit: it goes right, down, left, up.
b.put(352, F - 40, SQUARE_PATH)
b.ground(380, 440, F - 30, F - 29)

# Ride blocks: one rises to a ledge with a token, one sinks to the floor,
# one carries the player back left under the bridge to the last token.
b.put(396, F - 36, RIDE_UP)
b.ground(404, 414, F - 52, F - 51)
b.token(410, F - 55)
b.put(442, F - 36, RIDE_DOWN)
b.ground(380, 596)
b.put(466, F - 6, RIDE_LEFT)
b.token(386, F - 3)
b.enemy(490, WALKER)
b.goal(510)
print(b.write(3))

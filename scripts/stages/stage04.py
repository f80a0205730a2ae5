"""Stage 4: a deep forest full of small walkers.

Walker droppers hang from ledges and feed little creatures down onto the
path: jump them, they cannot be shot on level ground. Block-makers turn
into breakable blocks when they get stuck. Climbers follow up steps, a
breaker stomps through, and a sitting bomb bursts into debris when shot.
The second bomb waits on a ledge above the path, for a player who keeps
his fire low.
"""
from kit_stagesA import *

F = FLOOR
b = Builder()
b.edges()
b.start(8)
b.ground(0, 139)
b.coins(16, 30, F - 4)

# A plain-walker dropper on a ledge above the path.
b.ground(60, 66, F - 22, F - 20)
b.put(63, F - 23, WALKER_DROP)
b.coins(76, 90, F - 10, step=3)
b.token(63, F - 26)
b.one_way(54, 72, F - 11)

# Climbers over a staircase.
b.ground(100, 139, F - 2)
b.ground(112, 139, F - 4)
b.ground(124, 139, F - 6)
b.enemy(132, CLIMBER, top=F - 6)
b.ground(140, 199, F - 6)
b.enemy(170, CLIMBER, top=F - 6)

# A block-maker dropper between two walls: it leaves breakable blocks.
b.ground(200, 269)
b.ground(212, 213, F - 8)
b.ground(240, 241, F - 8)
b.put(226, F - 30, BLOCKMAKER_DROP)
b.one_way(220, 232, F - 16)
b.token(226, F - 19)

# A bomb on a ledge: shoot it from below and duck away from the debris.
b.ground(270, 299)
b.ground(284, 299, F - 10)
b.enemy(290, BOMB, top=F - 10)
b.token(296, F - 14)

# Pit with a breaker walking on the far side.
b.coin_arc(300, 314, F - 8, height=5)
b.ground(312, 420)
b.enemy(340, BREAKER)
b.put(330, F - 24, WALKER_DROP)
b.ground(328, 332, F - 23, F - 21)
# The second bomb sits on a ledge above the path, out of the line of fire
# from the floor: shooting it there showers the path with debris.
b.ground(354, 372, F - 20, F - 19)
b.enemy(361, BOMB, top=F - 20)
b.token(380, F - 12)
b.one_way(376, 386, F - 9)

# Last stretch: a dropper pair and a climber guard token 5 on the steps.
b.ground(400, 420, F - 4)
b.ground(404, 420, F - 8)
b.token(418, F - 11)
b.put(430, F - 24, BLOCKMAKER_DROP)
b.ground(428, 432, F - 23, F - 21)
b.ground(421, 596)
b.enemy(450, CLIMBER)
b.coins(456, 470, F - 4)
b.goal(490)
print(b.write(4))

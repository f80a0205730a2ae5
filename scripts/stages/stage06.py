"""Stage 6: a dark keep of gates and switches, and everything met so far.

A switch block bumped from below opens the gates on screen and gives every
turnstile a quarter turn: the first one opens the way but turns the bridge
ahead into a post, the second turns it back into a bridge. Then the earlier families return
together, and a machine dropper keeps sending shot-proof drones at the end.
"""
from kit_stagesA import *

F = FLOOR
b = Builder()
b.edges()
b.start(8)
b.ground(0, 139)
b.coins(16, 30, F - 4)

# First gate: bump the switch, the wall of gate blocks vanishes.
b.put(50, F - 13, SWITCH_BLOCK)
b.s.fill(72, F - 40, 73, F - 1, GATE)
b.ground(72, 73, 0, F - 41)
b.coins(49, 53, F - 18)
b.enemy(100, LEDGE_WALKER)

# A pit with a turnstile bridge. The first switch also turned it into a post;
# the second switch turns it back into a bridge. Every bump gives it a
# quarter turn, so the near-side switch can always put the bridge back.
b.put(128, F - 13, SWITCH_BLOCK)
b.put(152, F - 1, TURNSTILE_LR)
b.ground(164, 239)
b.token(152, F - 16)

# A gate in front of a token alcove, opened by a switch on a ledge.
b.ground(180, 200, F - 12, F - 11)
b.put(186, F - 24, SWITCH_BLOCK)
b.one_way(180, 192, F - 12)
b.s.fill(206, F - 8, 207, F - 1, GATE)
b.ground(206, 220, F - 14, F - 9)
b.token(214, F - 4)
b.ground(219, 220, F - 8, F - 1)
b.ground(240, 259)

# Review: fire bar over a pit with one-way stones, walkers, a diver.
b.one_way(266, 272, F - 6)
b.put(278, F - 34, FIRE_BAR_CCW)
b.one_way(284, 290, F - 6)
b.ground(296, 400)
b.ground(310, 340, F - 24, F - 18)
b.put(320, F - 16, DIVER)
b.one_way(298, 308, F - 12)
b.put(336, F - 25, WALKER_DROP)
b.token(332, F - 28)
b.enemy(360, CLIMBER)
b.put(380, F - 2, SINKER)
b.ground(386, 400, F - 14)
b.token(394, F - 17)

# Sinkers over a pit, a bouncer, then the drone dropper's corridor.
b.put(410, F - 2, SINKER)
b.put(424, F - 2, SINKER)
b.put(418, F - 20, BOUNCER)
b.ground(436, 596)
b.put(470, F - 40, MACHINE_DROP)
b.ground(466, 474, F - 39, F - 37)
b.put(490, F - 3, RAPID_FIRE)
b.token(510, F - 10)
b.one_way(504, 516, F - 7)
b.goal(540)
print(b.write(6))

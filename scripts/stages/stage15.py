"""Stage 15: the bonus stage, the reward for all seventy tokens (theme 1, mode 0).

A festival ground under the first stage's sky, a playground of every
machine and bar rather than a test: two rapid-fire pickups at the start,
coins wherever the player looks, six tokens just for the fun of it. The
first half keeps its dips floored; the last part climbs into the sky over
open air, the one place a slip costs the run.

Ideas (over stage 14, and over the stage's first cut):
- Play with every gimmick: a turning platform and a rocking pair over a
  coin dip, a switch block that opens a treasure room, turns a frame of
  turnstiles (every arm code once) and makes a ghost stair solid, a wheel
  of fireballs over coins, an invisible walker's pen, a turn block on show.
- The far half: a carousel of turning platforms and a rocking garden over
  floored dips, a second wheel turning high over them, a second switch
  that undoes the first, a steep ghost stair over open air to a perch, and
  a tower of four lifts, each rising and sinking by itself, up to the goal
  on the summit.
"""
from kit_stagesC import *

F = 100
b = Builder()
b.ground(0, 599, F)
b.ground(0, 1, 40)
b.start(6, F)
b.put(14, F - 1, RAPID_FIRE)
b.put(18, F - 1, RAPID_FIRE)
b.coins(24, 40, F - 2)
b.coin_arc(42, 56, F - 2, height=8)
b.put(48, F - 12, TOKEN)

# 60-120: a coin dip (it has a floor, and steps out at both ends) under a
# turning platform and a rocking pair.
b.clear(62, F, 117, F + 5)
b.fill(62, F + 3, 63, F + 5, GROUND)        # steps down and back up
b.fill(116, F + 3, 117, F + 5, GROUND)
for c in range(66, 114, 3):
    b.put(c, F + 4, COIN)
b.put(76, F - 26, TURNING_PLATFORM)          # pivot of a platform turning through the air, clear of the floor
b.put(100, F - 16, ROCKING_PAIR)             # two platforms rocking about one pivot, over the dip
b.coin_arc(66, 86, F - 34, height=6)
b.coin_arc(92, 112, F - 22, height=6)
b.put(100, F - 28, TOKEN)

# 120-200: the switch. Bump it from below: the gate of toggle blocks opens
# into the treasure room, the ghost blocks beside it turn solid as a stair,
# and every turnstile along the road turns a quarter.
b.put(128, F - 12, MACHINE_21)               # switch block, bumped from below
b.coins(124, 134, F - 3, step=2)
b.ground(140, 175, F - 20, F - 12)           # the treasure room: a roof to climb over
b.fill(140, F - 11, 143, F - 9, GROUND)      # and walls down to door height
b.fill(172, F - 11, 175, F - 9, GROUND)
for r in (F - 8, F - 4):
    b.put(140, r, MACHINE_23)                # doors: solid until switched
    b.put(172, r, MACHINE_23)
for r in range(F - 10, F - 1, 3):
    for c in range(146, 170, 3):
        b.put(c, r, COIN)
b.put(158, F - 4, EXTRA_LIFE)
for c in range(180, 196, 5):
    b.put(c, F - 4 - (c - 180) // 2, MACHINE_22)   # ghost stair, solid after a switch
b.put(186, F - 22, TOKEN)

# 200-290: a frame of turnstiles, every arm code once, turning a quarter at
# each switch. Their arms are ten cells long, so the pivots sit high enough
# to walk under whichever way the arms point; perches at both ends hold a
# token and coins.
for i, code in enumerate(range(54, 62)):
    c = 206 + 9 * i
    b.put(c, F - 22, code)
    b.put(c, F - 28, COIN)
    b.put(c + 4, F - 3, COIN)
b.one_way(189, 194, F - 12)                  # a perch just left of the frame
b.one_way(284, 289, F - 12)
b.put(286, F - 16, TOKEN)
b.coins(189, 194, F - 14)
b.put(249, F - 4, MACHINE_22)               # a ghost block: solid after a switch, to hop

# 280-330: a fireball wheel turning over coins, and the invisible walker's pen.
b.put(300, F - 36, HUB_LARGE)                # its fireballs pass just over the player's head
for c in range(284, 320, 3):
    b.put(c, F - 3, COIN)
b.coin_arc(288, 312, F - 8, height=6)        # these take a jump timed between fireballs
b.clear(322, F, 333, F + 5)                  # the pen, under a solid bridge
b.fill(322, F + 5, 333, F + 5, GROUND)
b.fill(322, F, 333, F, GROUND)
b.put(327, F + 1, INVISIBLE)
b.fill(321, F + 1, 321, F + 4, GROUND)
b.fill(334, F + 1, 334, F + 4, GROUND)

# 335-360: the turn block on show on its plinth.
b.fill(340, F - 2, 345, F - 1, GROUND)
b.put(341, F - 6, MACHINE_27)                # sits on the plinth: nothing can bump it
b.coin_arc(346, 356, F - 2, height=6)

# 362-420: the carousel: two turning platforms over a meadow dip (it has
# a floor), coins in the air where the platforms carry the player.
b.clear(364, F, 418, F + 4)
b.fill(364, F + 4, 418, F + 4, GROUND)
for c in (374, 402):
    b.put(c, F - 28, TURNING_PLATFORM)       # high enough to sweep clear over the dip
    b.coin_arc(c - 10, c + 10, F - 46, height=4, step=2)
for c in range(366, 417, 3):
    b.put(c, F + 2, COIN)
b.put(388, F - 56, TOKEN)

# 419-492: the rocking garden: two rocking pairs end to end over a dip
# with a floor; standing on either holds both still, stepping off lets
# them turn. Wait on the bank for them to come level, jump up and walk.
b.clear(428, F, 492, F + 4)
b.fill(428, F + 4, 492, F + 4, GROUND)
b.put(452, F - 20, ROCKING_PAIR)
b.put(480, F - 20, ROCKING_PAIR)
b.coin_arc(444, 488, F - 32, height=6, step=3)
b.put(466, F - 34, EXTRA_LIFE)
b.put(470, 40, HUB_LARGE)                    # a second wheel turning high over the garden

# 493-549: the second switch: bump it and every turnstile of the stage
# turns a quarter, and the ghost blocks of the steep stair to the high
# perch turn back (leave it alone while the stair is wanted).
b.put(495, F - 12, MACHINE_21)
b.clear(507, F, 543, ROWS - 1)               # the ghost stair climbs over open air
for i, c in enumerate(range(506, 543, 8)):
    b.put(c + (1 if i == 0 else 0), F - 6 - 11 * i, MACHINE_22)    # spaced and steep: each hop has to be judged
b.one_way(548, 551, F - 62)
b.coins(547, 550, F - 65, step=2)
b.put(548, F - 70, TOKEN)

# 550-599: a tower of lifts over open air up to the goal: each rises
# 150 px and sinks back; ride one up, step across to the next.
LIFT = 13
b.clear(552, F, 593, ROWS - 1)               # the tower stands over open air
b.put(552, F - 20, 50)                       # the first lift starts at the top and sinks first
b.ground(560, 563, F - 20)                   # narrow ledges: stop on them
b.put(564, F - 20, LIFT)
b.ground(572, 575, F - 39)
b.put(576, F - 39, LIFT)
b.ground(584, 587, F - 58)
b.put(588, F - 58, LIFT)
b.ground(594, 599, F - 77)                   # the summit
b.put(594, F - 78, GOAL)
b.coins(583, 586, F - 61, step=3)
b.coins(544, 550, F - 3, step=3)
print(b.write(15))

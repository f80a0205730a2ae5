"""Stage 10: the ruin machines at night (theme 13, scroll mode 0).

From a low plain (a cave under it) up a cliff on a shuttle, along a high
road over a pit and a ruined tower, up a lift to a broken bridge high over
a chasm, down ledge by ledge into a sunken hall whose machines have to be
woken, up ghost stairs and through a gate, across a second chasm on a
turning platform, over ghost stepping stones, and up three shuttles past a
second switch and a walled doorway to the goal's rock high above the
terrace.

Ideas (over stage 9):
- The ruin machines: a switch block hangs under a ledge in the sunken hall.
  One bump swaps every toggle block of the stage at once: the blinking
  ghost stairs turn solid and lead out of the hall, the gate in the tunnel
  above opens, and the turnstile in the hall takes a quarter turn: the arm
  that walled off the hall's far end lifts, and its other arm swings level,
  a shelf with a token over it, reached by a jump back from the stairs.
  The same bump wakes ghost stepping stones over the low road's pit and
  walls up the terrace's doorway; a second switch at the top of a ruined
  stair turns them back, so the doorway opens again behind it.
- Vertical shuttles and lifts: the way up the cliffs is a machine to wait
  for at the foot of its well and ride to the top; one rises beside the
  tower to the broken bridge.
- The turning platform: one long arm swinging round over a chasm. It turns
  slowly and stands almost still while someone stands on it: wait for it to
  come level with the ledge, step on, run to its hub and jump for the far
  side. The switch reverses its turn as well.
- The ring enemies: walkers circled by fire (shot from afar; a ring bursts
  outward when its walker falls, so let the burst pass), a marksman whose
  aim circles the player, bobbing sentries, wanderers over the bridge and
  the low road.
- Breakable stones roof a pocket under the low road: walk on them, fall in
  for the token and jump out.

Tokens: 1 in the cave under the plain, 2 on the wall past the broken
bridge, 3 over the turnstile's arm in the sunken hall, 4 on a step down
the chasm's far cliff, 5 in the pocket under the breakable stones.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from kit_stagesb import *  # noqa: E402,F401,F403

# Codes by name.
SWITCH_BLOCK, GHOST_BLOCK, GATE_BLOCK = 21, 22, 23   # ghost: passable until switched; gate: solid until switched
SHUTTLE_DOWN = 50                                    # vertical shuttle, down first then up, 150 px
MARKSMAN, SENTRY, RING_WALKER, WANDERER = 41, 42, 43, 44
ARMS_RIGHT_UP_LEFT, ARMS_RIGHT_UP_DOWN = 58, 59      # turnstiles
TURNING_PLATFORM = 62                                # one arm of 15 points, 198 px long

NEED = (3, 21, 22, 23, 41, 42, 43, 44, 50, 58, 59, 62, 64)

PLAIN = 96      # the plain's floor row
ROAD = 77       # the high road's floor row
BRIDGE = 35     # the broken bridge over the high road
HALL = 108      # the sunken hall's floor row
LOW_ROAD = 94   # the road past the chasm, far below the platform's hub
TERRACE = 76    # the terrace past the chasm
MID_LEDGE = 58  # a ledge between the terrace and the goal
GOAL_LEDGE = 40 # the goal's ledge high over the terrace


def shuttle_well(s, col, top_floor, bottom_floor):
    """A vertical shuttle that starts level with the top floor (its top a
    cell above it) and sinks 150 px to the bottom floor; a shallow well
    under it keeps its foot off the ground at the bottom of its run."""
    s.put(col + 1, top_floor - 1, SHUTTLE_DOWN)
    s.fill(col, bottom_floor, col + 7, bottom_floor + 6, EMPTY)
    s.ground(col, col + 7, bottom_floor + 7)


def build():
    s = Stage()
    s.ground(0, 1, 20)                             # the world's left end

    # --- The plain (2..63): a broken pillar, a hole down into a low cave
    # where token 1 lies, steps back up, and a sentry bobbing over the path
    # (pass under it while it is up, or shoot it as it comes down).
    s.ground(2, 63, PLAIN)
    s.put(6, PLAIN - 1, PLAYER_START)
    s.coin_arc(8, 14, PLAIN - 3, height=2, step=3)
    s.ground(15, 18, PLAIN - 5)                    # a broken pillar to hop
    s.fill(22, PLAIN, 52, PLAIN + 13, EMPTY)       # a hollow in the plain ...
    s.fill(28, PLAIN, 40, PLAIN + 3, GROUND)       # ... roofed in the middle: the cave
    s.coins(24, 26, PLAIN + 11, step=2)
    s.put(34, PLAIN + 11, TOKEN)                   # token 1 in the cave
    s.ground(45, 48, PLAIN + 9)                    # steps back up to the plain
    s.ground(49, 52, PLAIN + 4)
    s.put(58, PLAIN - 6, SENTRY)

    # --- The first shuttle (64..71) up the cliff to the high road.
    shuttle_well(s, 64, ROAD, PLAIN)
    s.ground(72, 199, ROAD)

    # --- The high road (72..199): a walker in a ring of fire on open
    # ground, a pit with another beyond it (shoot them from afar and let
    # their bursts fly by), a ruined
    # tower, and beyond it a wall the road cannot pass: a lift beside the
    # tower climbs to a broken bridge high over the road, with a gap to jump
    # under a wanderer and token 2 on the wall's top. From there the way
    # down into the sunken hall is a drop from ledge to ledge.
    s.put(78, ROAD - 4, EXTRA_LIFE)
    s.put(103, ROAD - 2, RING_WALKER)              # the first ring of fire, on open ground
    s.coins(80, 92, ROAD - 3, step=4)
    s.fill(106, ROAD, 128, ROWS - 1, EMPTY)        # pit A
    s.coin_arc(104, 129, ROAD - 4, height=8, step=4)
    s.put(132, ROAD - 2, RING_WALKER)
    s.ground(136, 141, ROAD - 8)                   # the tower's steps, a gap between them
    s.ground(146, 149, ROAD - 16)
    s.ground(150, 157, ROAD - 24)                  # the tower
    s.coins(151, 156, ROAD - 27, step=5)
    s.put(159, BRIDGE - 2, SHUTTLE_DOWN)           # sinks to the tower's top and climbs back
    s.fill(158, ROAD, 190, ROWS - 1, EMPTY)        # the chasm under the bridge
    s.ground(191, 199, BRIDGE)                     # the wall
    s.fill(166, BRIDGE, 170, BRIDGE + 2, GROUND)   # the broken bridge: a span,
    s.fill(179, BRIDGE, 182, BRIDGE + 2, GROUND)   # a pier between two gaps, and the wall
    s.coin_arc(170, 179, BRIDGE - 3, height=3, step=3)
    s.coin_arc(180, 189, BRIDGE - 3, height=3, step=3)
    s.put(180, BRIDGE - 14, WANDERER)
    s.put(196, BRIDGE - 4, TOKEN)                  # token 2 on the wall's top
    s.fill(200, 64, 212, 66, GROUND)               # a ledge on the wall's far side
    s.coins(202, 210, 61, step=4)

    # --- The sunken hall (200..299): the road ends over it; a ledge hangs
    # from its left wall with the switch block under its end; a turnstile
    # walls off token 3 until the switch turns it; ghost stairs by the right
    # wall lead back up once they are solid.
    s.ground(200, 299, HALL)
    s.fill(200, HALL - 19, 218, HALL - 14, GROUND) # the hanging ledge
    s.put(200, HALL - 12, SWITCH_BLOCK)                   # against the wall, a hop above the head
    s.coins(206, 218, HALL - 3, step=4)
    s.put(250, HALL - 14, ARMS_RIGHT_UP_DOWN)             # down arm: a wall to the floor; turned: a T
    s.put(258, HALL - 18, TOKEN)                        # token 3 over its right arm, reached from the stairs
    s.coins(256, 262, HALL - 3, step=3)            # coins behind the down arm
    s.put(236, HALL - 6, SENTRY)                   # a sentry pacing between the wall and the arm
    for c, r in [(268, HALL - 6), (276, HALL - 12), (284, HALL - 18), (292, HALL - 24)]:
        s.put(c + 2, r, GHOST_BLOCK)               # the ghost stairs, a block a step
    s.ground(300, 355, ROAD)                       # the road again at the top of the stairs,
    s.fill(300, ROAD, 305, ROAD + 2, EMPTY)        # a threshold a cell at a time
    for k in range(3):
        s.row_of(300 + 2 * k, 301 + 2 * k, ROAD + 3 - k, GROUND)

    # --- The tunnel (306..346) with its gate, opened by the switch below.
    # A window in its roof shows a second turnstile answering the switch.
    s.fill(306, 39, 346, ROAD - 7, GROUND)         # the tunnel's roof
    s.fill(312, 40, 340, 68, EMPTY)                # the window
    s.put(326, 54, ARMS_RIGHT_UP_LEFT)
    s.put(330, ROAD - 6, GATE_BLOCK)
    s.put(330, ROAD - 3, GATE_BLOCK)
    s.put(352, ROAD - 2, MARKSMAN)                 # a marksman past the tunnel

    # --- The chasm (357..416) with the turning platform: its hub over the
    # middle, its arm reaching 25 cells; the ledges stand clear of its sweep.
    s.put(385, ROAD - 1, TURNING_PLATFORM)
    s.coin_arc(388, 408, ROAD - 4, height=9, step=4)
    s.coin_arc(390, 412, ROAD - 15, height=4, step=4)  # the jump from the hub

    # --- The low road (417..480): the landing, a pit crossed on stepping
    # stones of ghost blocks, the pocket under breakable stones with token 5,
    # a wanderer before the second shuttle.
    s.ground(417, 480, LOW_ROAD)
    s.ground(409, 416, LOW_ROAD + 10)              # a step down the far cliff
    s.put(412, LOW_ROAD + 6, TOKEN)                # token 4 on it
    s.fill(426, LOW_ROAD, 462, ROWS - 1, EMPTY)    # pit C, too wide to jump ...
    for c in (433, 446, 459):
        s.put(c, LOW_ROAD - 1, GHOST_BLOCK)        # ... but for stepping stones the switch woke
    s.fill(463, LOW_ROAD + 1, 472, LOW_ROAD + 6, EMPTY)
    s.row_of(463, 472, LOW_ROAD, BREAKABLE)
    s.put(467, LOW_ROAD + 5, TOKEN)                # token 5 in the pocket
    s.put(470, LOW_ROAD - 24, WANDERER)

    # --- The second shuttle (481..488) up to the terrace. The goal stands
    # behind a gatehouse whose doorway the ghost blocks now wall up: a second
    # switch block, at the top of a ruined stair under the gatehouse's arch,
    # turns them back to ghosts.
    shuttle_well(s, 481, TERRACE, LOW_ROAD)
    s.ground(489, 599, TERRACE)
    s.fill(492, TERRACE, 505, ROWS - 1, EMPTY)     # a pit at the foot of the stair,
    s.put(500, TERRACE - 1, GHOST_BLOCK)           # with a stepping stone in it
    s.coin_arc(492, 508, TERRACE - 6, height=5, step=4)
    s.ground(506, 511, TERRACE - 8)                # the ruined stair, narrow steps
    s.ground(514, 519, TERRACE - 16)
    s.ground(522, 527, TERRACE - 24)
    s.fill(508, 28, 547, 33, GROUND)               # the arch over it ...
    s.fill(536, 28, 547, TERRACE - 16, GROUND)     # ... and the gatehouse
    s.put(524, TERRACE - 40, SWITCH_BLOCK)         # a jump above the stair's top, out of reach from below
    for r in range(TERRACE - 15, TERRACE - 1, 3):
        s.put(540, r, GHOST_BLOCK)                 # the doorway, walled since the first switch
    s.put(531, TERRACE - 6, SENTRY)
    # Two more shuttles lift the player from behind the gatehouse, one
    # after the other, to the ledge of the goal high above the terrace.
    shuttle_well(s, 556, MID_LEDGE, TERRACE)
    s.ground(564, 575, MID_LEDGE)
    s.coins(566, 572, MID_LEDGE - 3, step=3)
    shuttle_well(s, 576, GOAL_LEDGE, MID_LEDGE)
    s.ground(584, 599, GOAL_LEDGE)
    s.ground(590, 599, GOAL_LEDGE - 6)             # the goal's rock, a step up
    s.put(590, GOAL_LEDGE - 7, GOAL)
    return s


if __name__ == "__main__":
    s = build()
    check(s, 5, need=NEED)
    print(write(s, 10))

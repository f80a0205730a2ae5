"""Stage 12: wheels over the lake (theme 6, scroll mode 0).

The hardest regular stage but one, played over open water and using its
height: from the shore up a tower of wheels to a high road of pillars, down
by lifts to the lake and a hill's tunnel, and up a cliff to the goal. Every
rest spot is a pillar top, a bar or a machine.

Ideas (over stage 11):
- Inside the wheel: a fireball wheel hurts only at its rim. Four small
  wheels turn round bars of arms; the player walks in through the gap,
  waits in the safe middle and walks out when the gap comes round to the
  far side. Three of them stand one above the other as a tower climbed
  right, left and right again.
- Still while you touch an arm: rocking pairs turn only while the player
  touches no rotating object, all in step. Two end to end make a bridge
  when level; a jump for the token above them lets both turn further.
- Posts over the lake: the last climb is a lift up from the rocking
  pair, a hop to a post two cells wide and two full jumps, each nearly
  as high as a jump goes, onto posts two cells wide. On the way down the
  stones are narrow too: two cells to land on past the arm's post, two
  to wait on beside the lifts, and a standing full jump from the last one
  to a stone whose near edge is where that jump comes down and whose far
  end the fourth wheel's rim sweeps: too short is the lake, too long the
  fire.
- Fire bars over the lake: on the way down and again on the last climb a
  fire bar turns in the open air above the jumps, slow enough to read from
  the stone below it. Waiting for it to swing past is safe, since the stone
  lies beyond its reach; jumping while it hangs over the gap is not. They
  come after the wheels, once the player has learnt to watch a turning
  thing before moving.
- Down the well: the goal waits at the foot of a well in the cliff top,
  so the drop to it leaves the homing machine far above.
- The machines: three pistons (vertical shuttles) under an overhang, out
  of step so they are passed one at a time; a horizontal shuttle that runs
  the bridge under the great wheel and has to be jumped; lifts down to the
  lake; a shuttle in a tunnel too low to jump it, waited out in a pocket of
  the roof; and at the cliff top a homing machine whose ring of fire sweeps
  the last steps. Shuttles and homing machines cannot be shot down.

Tokens: 1 between the pistons, 2 over the second rocking pair, 3 at the far
end of the tower's arms, 4 under the great wheel's hub, 5 in the tunnel's
pocket.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from kit_stagesb import *  # noqa: E402,F401,F403

# Codes by name.
HUB_SMALL, HUB_LARGE = 46, 47
SHUTTLE_V, SHUTTLE_H, HOMING = 68, 69, 70
ARM_RIGHT_DOWN, ARM_LEFT_DOWN = 55, 56          # two arms each
ARM_T, ARM_UP_DOWN_LEFT = 60, 61                # three arms each
ARM_PAIR = 52                                   # right and left: a straight bar
ROCKING_PAIR = 63
FIRE_BAR_CW, FIRE_BAR_CCW = 7, 8
LIFT_UP = 13                                    # a platform that rises 150 px and sinks back

NEED = (46, 47, 55, 56, 60, 61, 63, 68, 69, 70)
SHORE = 88      # the shore's floor row
ROAD = 40       # the high road's floor row
LOW = 96        # the low road's floor row
WELL_FLOOR = 115  # the floor of the goal's well


def pillar(s, c0, c1, top):
    """A stone pillar standing in the lake from row `top` to the bottom."""
    s.ground(c0, c1, top)


def build():
    s = Stage()
    s.ground(0, 1, 20)                             # the world's left end

    # --- The shore (0..64): the start under a cliff's overhang, where two
    # vertical shuttles drop from the rock to the floor and climb back:
    # pistons to pass one at a time (the middle one has a longer stroke, so
    # they drift apart); token 1 waits in the safe spot between them.
    s.ground(2, 64, SHORE)
    s.ground(2, 9, 40)                             # the cliff ...
    s.fill(10, 62, 60, 70, GROUND)                 # ... and its overhang
    s.fill(26, 71, 36, 72, GROUND)                 # lower over the first and last
    s.fill(50, 71, 60, 72, GROUND)                 # pistons: shorter strokes
    s.put(13, SHORE - 1, PLAYER_START)
    s.coin_arc(16, 26, SHORE - 2, height=3)
    s.put(30, 73, SHUTTLE_V)
    s.put(42, 72, SHUTTLE_V)
    s.put(54, 74, SHUTTLE_V)
    s.put(49, SHORE - 3, TOKEN)                    # token 1 between the pistons

    # --- The arm bridge (65..104): a T of arms over the first water.
    s.put(85, SHORE, ARM_T)
    s.coins(76, 94, SHORE - 3, step=3)
    s.ground(109, 128, SHORE - 12)                 # a bank a jump higher, its edge just where the jump comes down

    # --- Two rocking pairs end to end (129..188). They turn together and
    # stand still together: walk them while they are level; a jump for the
    # token lets both turn a little further under the player.
    s.put(144, SHORE - 12, ROCKING_PAIR)
    s.put(173, SHORE - 12, ROCKING_PAIR)           # end to end when level
    s.put(172, SHORE - 26, TOKEN)                  # token 2 over the second pivot
    s.ground(197, 213, SHORE)                      # the landing past the pairs starts where the jump comes down

    # --- The wheel tower (214..262): three bars one above the other, each
    # through a small wheel, each wheel entered and left level with its bar.
    # Up a stepped cliff on the right, then leftwards through the middle
    # wheel to an arm, up two arms on the left and rightwards through the
    # top wheel to the road.
    for row in (SHORE, SHORE - 22, SHORE - 44):
        s.put(229, row, ARM_PAIR)
        s.put(228, row - 2, HUB_SMALL)
    s.ground(243, 247, SHORE)                      # the cliff's steps
    s.ground(248, 251, SHORE - 11)
    s.ground(252, 262, ROAD - 4)
    s.fill(252, SHORE - 42, 256, SHORE - 23, EMPTY)    # a cave level with the middle bar
    s.put(215, SHORE - 22, ARM_LEFT_DOWN)          # arms leading on from the middle bar
    s.put(194, SHORE - 33, ARM_RIGHT_DOWN)
    s.put(215, SHORE - 44, ARM_LEFT_DOWN)          # ... and to the top bar
    s.put(196, SHORE - 37, TOKEN)                  # token 3 at the far end of the arms

    # --- The high road (247..367) under the great wheel, swept by a
    # horizontal shuttle that has to be jumped.
    pillar(s, 273, 296, ROAD - 3)                  # the road dips between two
    pillar(s, 351, 366, ROAD - 3)                  # pillars to a bridge of bars
    s.put(310, ROAD, ARM_PAIR)                     # (so that the wheel's rim swings
    s.put(336, ROAD, ARM_PAIR)                     # through open air below them)
    s.put(324, 24, HUB_LARGE)
    s.put(326, ROAD - 12, TOKEN)                   # token 4 under its hub
    s.put(298, ROAD - 4, SHUTTLE_H)
    s.coins(274, 290, ROAD - 7, step=4)
    s.coins(354, 364, ROAD - 7, step=4)

    # --- The way down (368..446): an arm standing in the water, its post
    # to be jumped clear, then stepping stones down to the low road.
    s.put(381, 56, ARM_UP_DOWN_LEFT)
    pillar(s, 400, 401, 64)                        # a narrow stone beyond the arm's post
    s.put(402, 83, LIFT_UP)                        # a lift that comes up to the stone
    pillar(s, 411, 412, 83)                        # and sinks to the next one,
    s.put(416, 102, LIFT_UP)                       # a second lift down to the lake
    pillar(s, 424, 426, 102)                       # short: a standing jump from it
    pillar(s, 445, 448, LOW)                       # a full jump away, from the very edge
    s.put(436, 60, FIRE_BAR_CW)                    # swinging through that jump from the far side
    s.coin_arc(368, 390, 54, height=5)

    # --- A fourth small wheel round a bar at the foot of the hill (447..476).
    s.put(462, LOW, ARM_PAIR)
    s.put(461, LOW - 3, HUB_SMALL)

    # --- The low road (475..522): a hill with a tunnel too low to jump a
    # horizontal shuttle in; a pocket in its roof to let it pass below.
    s.ground(475, 522, LOW)
    s.ground(477, 522, 52)
    s.fill(477, 84, 522, LOW - 1, EMPTY)
    s.fill(477, LOW - 4, 479, LOW - 1, GROUND)     # sills at both mouths
    s.fill(484, LOW - 4, 485, LOW - 1, GROUND)     # and one inside, so the shuttle turns short of the mouth
    s.fill(520, LOW - 5, 522, LOW - 1, GROUND)     # turn the shuttle back
    s.fill(488, 74, 505, 83, EMPTY)                # the pocket: a hole up ...
    s.fill(498, 84, 505, 84, GROUND)               # ... and a floor beside it
    s.put(502, 81, TOKEN)                          # token 5 in the pocket
    s.put(510, LOW - 4, SHUTTLE_H)
    s.coins(481, 487, LOW - 3, step=3)

    # --- The last run (523..599): over a rocking pair, up a lift and over
    # three posts to the goal, where a homing machine wakes and sweeps the last
    # steps with its ring of fire; it cannot be shot, only outrun.
    s.put(540, LOW - 4, ROCKING_PAIR)
    # The cliff is broken into narrow posts standing in the lake: the first
    # rise is a lift waited for at the pair's end and left by a hop to a
    # post two cells wide, then two more posts as narrow, each a full jump up and across, so a
    # jump let go early falls short and one held too long runs off the far side.
    s.put(554, 93, LIFT_UP)
    s.put(556, 36, FIRE_BAR_CW)                    # sweeping the air of the first two posts' jumps
    for i, c0 in enumerate((561, 570, 579)):
        s.ground(c0, c0 + 1, 75 - 13 * i)
    s.ground(585, 599, ROAD)
    s.coins(583, 589, ROAD - 3, step=3)
    # The goal waits at the foot of a well in the cliff top: a drop leaves
    # the homing machine far above, and it cannot come down in time to
    # reach the player at the goal.
    s.fill(591, ROAD, 597, WELL_FLOOR - 1, EMPTY)
    for row in range(ROAD + 6, WELL_FLOOR - 8, 10):
        s.put(594, row, COIN)
    s.put(591, WELL_FLOOR - 1, GOAL)
    s.put(599, 20, HOMING)
    return s


if __name__ == "__main__":
    s = build()
    check(s, 5, need=NEED)
    print(write(s, 12))

"""Stage 11: the block layout again, harder (theme 21, scroll mode 1).

Both worlds are climbs. Each starts in a low corridor at the left and
widens step by step to a tall hall at the right end of the map: the first
world fills the lower right of the map, the second (upside down) the upper
left, and each one's tall end lies over the other's low start.

Ideas over stage 8:
- The turn block hangs in the air over the last pit of the first climb:
  the world turns in the middle of the jump that bumps it, and the player
  falls through a hole in the roof into the second world's corridor.
- Fast wanderers hover over pits, changing course at random and now and
  then heading for the player, so no two crossings are the same.
- Rolling turrets fire at the player every tenth of a second while in
  range; their bullets go slower than a run and stop at rock. They roll
  on the floor of a trench below the path and shoot up through the gaps
  the player has to jump, so the jumps over them are taken under fire.
- A roof hangs low over a gap in the high road: a jump there bumps its
  head and comes down short unless it is taken close to the edge, and a
  wanderer waits in the gap to be shot first.
- The second trench has no bridge at all: the longest jump of the stage,
  taken from the last steps before the edge.
- The floor of the crawl crumbles under a low roof where no jump is high
  enough to be a rest.
"""

from kit_stages08_11 import *  # noqa: F401,F403

FLOOR_ROW = 18
# Ceiling row of each fifth of each world, counted from its left end. A
# fifth of one world lies under the mirror fifth of the other; where the two
# roofs share a row, that row goes to the taller end of the climb.
FIRST_CEILINGS = (14, 12, 10, 7, 5)
SECOND_CEILINGS = (14, 12, 10, 7, 5)


def band(h, ceilings):
    """A climbing band: ground below FLOOR_ROW, a ceiling that steps up every
    twenty block columns, walls at both ends."""
    f = h.fill
    for i, top in enumerate(ceilings):
        c0, c1 = 20 * i, 20 * i + 19
        f(c0, top, c1, top, "#")
        f(c0, top + 1, c1, FLOOR_ROW - 1, ".")
        if i:
            f(c0, top, c0, ceilings[i - 1], "#")  # the step in the roof
    f(0, FLOOR_ROW, 99, 19, "#")
    f(0, ceilings[0], 0, FLOOR_ROW - 1, "#")
    f(99, ceilings[-1], 99, FLOOR_ROW - 1, "#")


def first_half():
    a = Half()
    f = a.fill
    band(a, FIRST_CEILINGS)
    # The low corridor: panels over pits, a rest in the second.
    f(7, 18, 9, 19, ".")
    f(7, 18, 9, 18, "P")
    f(11, 18, 18, 19, ".")
    f(11, 18, 13, 18, "P")
    f(14, 18, 14, 19, "#")
    f(15, 18, 18, 18, "P")
    # A spring by a wall; panel-capped pillars over a pit with a wanderer.
    f(22, 18, 22, 18, "S")
    f(23, 15, 25, 17, "#")
    f(28, 18, 35, 19, ".")
    f(30, 17, 30, 17, "P")
    f(30, 18, 30, 19, "#")
    f(33, 16, 33, 16, "P")
    f(33, 17, 33, 19, "#")
    # A raised floor, and a turret's trench under a bridge of panels with a
    # gap: its fire comes up through the gap and the holes the run leaves.
    f(40, 16, 43, 17, "#")
    f(44, 16, 46, 16, "P")
    f(50, 16, 52, 16, "P")
    f(53, 16, 61, 17, "#")
    # A spring up to the ledges; a well between two of them, with a
    # wanderer over it and a token and a spring at the bottom; panels over a
    # drop.
    f(61, 16, 61, 16, "S")
    f(62, 11, 65, 17, "#")
    f(66, 18, 79, 19, ".")
    f(66, 18, 67, 19, "#")
    f(67, 18, 67, 18, "S")
    f(68, 11, 72, 17, "#")
    f(73, 11, 73, 11, "P")
    f(76, 11, 79, 17, "#")
    # Down into the tall hall, where wanderers hover over a pit with a
    # panel-capped pillar; two rides up its far side, and the turn block
    # hangs over the last pit under a hole in the roof.
    f(80, 14, 80, 17, "#")
    f(81, 16, 81, 17, "#")
    f(83, 18, 87, 19, ".")
    f(85, 18, 85, 19, "#")
    f(85, 17, 85, 17, "P")
    f(89, 18, 89, 18, "S")
    f(90, 14, 91, 17, "#")
    f(91, 14, 91, 14, "S")
    f(92, 10, 94, 17, "#")
    f(95, 11, 98, 19, ".")
    f(96, FIRST_CEILINGS[-1], 98, FIRST_CEILINGS[-1], ".")

    a.on_floor(2, 18, PLAYER_START)
    a.on_floor(5, 18, 28)
    a.put(26, 14, 45, 2, 2)
    a.token_on(25, 15)
    a.put(31, 14, 45, 2, 2)
    a.on_floor(38, 18, 30)
    a.on_floor(48, 18, 67)
    a.token_on(56, 16)
    a.on_floor(59, 16, 30)
    a.put(66, 10, 45, 2, 2)
    a.token_on(66, 18)
    a.on_floor(78, 11, 29)
    a.put(96, 6, 27, 5, 1)
    a.put(84, 14, 45, 2, 2)
    a.put(87, 11, 45, 2, 2)
    return a


def second_half():
    b = Half()
    f = b.fill
    band(b, SECOND_CEILINGS)
    f(1, SECOND_CEILINGS[0], 3, SECOND_CEILINGS[0], ".")  # the hole the player falls through
    # The landing corridor: a pit of panels, blocks to hop along under the
    # low roof, another pit of panels.
    f(8, 18, 10, 19, ".")
    f(8, 18, 10, 18, "P")
    f(12, 18, 12, 19, ".")
    f(14, 18, 14, 19, ".")
    f(17, 18, 19, 19, ".")
    f(17, 18, 19, 18, "P")
    # Three wanderers over panel-capped pillars; a spring by a wall with a
    # token on top.
    f(22, 18, 31, 19, ".")
    f(24, 18, 24, 19, "#")
    f(24, 17, 24, 17, "P")
    f(27, 17, 27, 19, "#")
    f(27, 16, 27, 16, "P")
    f(30, 18, 30, 19, "#")
    f(30, 17, 30, 17, "P")
    f(33, 18, 33, 18, "S")
    f(34, 15, 37, 17, "#")
    # A crawl under a low roof over crumbling floor, out to a raised floor
    # and the long jump over a turret's trench.
    f(40, 11, 47, 15, "#")
    f(42, 18, 49, 19, ".")
    f(42, 18, 44, 18, "P")
    f(45, 18, 45, 19, "#")
    f(46, 18, 49, 18, "P")
    f(51, 16, 52, 17, "#")
    f(58, 16, 65, 17, "#")
    # A ride up to the high road: a gap over the drop under a roof that
    # hangs low, a wanderer waiting in it; a well between two pillars with a
    # token and a spring at the bottom.
    f(65, 16, 65, 16, "S")
    f(66, 12, 71, 17, "#")
    f(70, 18, 84, 19, ".")
    f(74, 12, 76, 17, "#")
    f(70, 8, 74, 9, "#")
    f(77, 18, 78, 19, "#")
    f(78, 18, 78, 18, "S")
    f(79, 12, 80, 17, "#")
    # Down into the tall hall onto a panel-capped pillar in the pit across
    # its floor, two rides up its far side, panels over the last pit, and a
    # step off them down to the goal room, which keeps a low roof so that
    # the goal rests there until the turn.
    f(81, 18, 83, 19, ".")
    f(82, 17, 82, 17, "P")
    f(82, 18, 82, 19, "#")
    f(84, 18, 84, 18, "S")
    f(85, 13, 86, 17, "#")
    f(86, 13, 86, 13, "S")
    f(87, 8, 89, 17, "#")
    f(90, 8, 91, 8, "P")
    f(90, 9, 91, 19, ".")
    f(94, 10, 98, 10, "#")

    b.coins(5, 10, 16)
    b.put(23, 14, 45, 2, 2)
    b.put(28, 14, 45, 2, 2)
    b.put(26, 13, 45, 2, 2)
    b.token_on(37, 15, turned=True)
    b.on_floor(55, 18, 67)
    b.put(72, 11, 45, 2, 2)
    b.token_on(77, 18, turned=True)
    b.on_floor(22, 18, 30)
    b.coins(87, 89, 7, dr=3)
    b.on_floor(96, 18, 29)
    return b


def build():
    # The goal rests on the roof of the goal room until the turn, then drops
    # onto the floor of that room at the far end of the second world.
    return join(first_half(), second_half(), goal=(17, 40))


if __name__ == "__main__":
    s = build()
    check(s, 5, need=(GROUND, PANEL, SPRING, COIN, 27, 28, 29, 30, 45, 67))
    print(write(s, 11))

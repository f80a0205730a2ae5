"""Stage 8: the first block-layout stage (theme 21, scroll mode 1).

The map holds two worlds, one on top of the other. The first is the lower
half of the map, played the right way up from the left end to the right; the
second is the upper half, hanging upside down over the player's head all
the way, and it is where the stage ends.

Ideas, one at a time:
- Panels crack under the feet and fall away: first over a shallow trench
  where a fall costs nothing, then over a real pit, then under a low road
  that must be run, then as caps on pillars that sink one block when they go.
- Springs call up a lift that rides slowly to the ceiling: over a wall, up
  to a viaduct, a cliff and a pedestal; a token waits above the top of one
  ride for the player who stays on a little longer.
- A defeated enemy keeps its body a while and blocks the way: hop over it.
- The turn switch stands on a pedestal at the right end under a hatch in
  the roof. Stepping on it turns the world over, and the player drops
  through the hatch into the second world, which starts back at the left.
- The second world asks the same again, harder: a crawl under a low roof
  over crumbling floor, panel-capped pillars, walkers floating over a pit,
  a high road with a gap to drop into for a token, and a spring in the gap
  to come back up.
"""

from kit_stages08_11 import *  # noqa: F401,F403

# Ground top row of both worlds, their ceiling row and the hatch column.
FLOOR_ROW, CEILING, HATCH = 18, 10, 96


def band(h):
    """A world's band: the ceiling row, seven rows of air, ground below,
    walls at both ends."""
    f = h.fill
    f(0, CEILING, 99, CEILING, "#")
    f(0, CEILING + 1, 99, FLOOR_ROW - 1, ".")
    f(0, FLOOR_ROW, 99, 19, "#")
    f(0, CEILING + 1, 0, FLOOR_ROW - 1, "#")
    f(99, CEILING + 1, 99, FLOOR_ROW - 1, "#")


def first_half():
    a = Half()
    f = a.fill
    band(a)
    # The start stands on a raised floor; panels over a shallow trench.
    f(1, 17, 15, 17, "#")
    f(8, 17, 10, 17, "P")
    f(8, 18, 10, 18, ".")
    # A spring by a wall three blocks high; a token on top.
    f(12, 17, 12, 17, "S")
    f(13, 14, 14, 16, "#")
    # The first real pit under a panel bridge.
    f(17, 18, 19, 19, ".")
    f(17, 18, 19, 18, "P")
    # A step, then pillars over a wide pit under a lower roof (the second
    # world's climb rises over it).
    f(20, CEILING, 37, 12, " ")
    f(20, 13, 37, 13, "#")
    f(19, CEILING, 19, 13, "#")
    f(38, CEILING, 38, 13, "#")
    f(23, 17, 25, 17, "#")
    f(26, 18, 37, 19, ".")
    f(28, 17, 28, 19, "#")
    f(31, 17, 32, 19, "#")
    f(35, 17, 35, 19, "#")
    # A viaduct: the high road with a token, the low road a crawl over panels.
    f(39, 18, 39, 18, "S")
    f(40, 14, 53, 14, "#")
    f(40, 15, 40, 17, "#")
    f(53, 15, 53, 17, "#")
    f(44, 18, 49, 19, ".")
    f(44, 18, 49, 18, "P")
    # A tall hall: a spring by a cliff, and on the cliff a spring under a
    # shelf high on the far wall, with a token.
    f(54, 4, 63, 4, "#")
    f(53, 5, 53, CEILING, "#")
    f(54, 5, 63, CEILING, ".")
    f(64, 4, 64, CEILING, "#")
    f(56, 18, 56, 18, "S")
    f(57, 14, 63, 17, "#")
    f(59, 14, 59, 14, "S")
    f(60, 8, 63, 8, "#")
    f(64, 18, 64, 18, "S")
    f(66, 14, 67, 17, "#")
    f(70, 14, 71, 17, "#")
    f(74, 14, 76, 17, "#")
    # Down to a ledge; a pit, an island with a walker, a runway of panels
    # with a gap in it.
    f(77, 17, 79, 17, "#")
    f(80, 17, 82, 19, ".")
    f(83, 17, 84, 17, "#")
    f(85, 18, 90, 19, ".")
    f(85, 18, 86, 18, "P")
    f(89, 18, 90, 18, "P")
    # The last tower: two rides up to the pedestal of the turn switch,
    # under a hatch in the roof.
    f(90, 6, 90, CEILING, "#")
    f(91, 6, 98, 6, "#")
    f(91, 7, 98, CEILING, ".")
    f(92, 18, 92, 18, "S")
    f(93, 14, 93, 17, "#")
    f(93, 14, 93, 14, "S")
    f(94, 9, 98, 17, "#")
    f(HATCH, 9, HATCH, 9, "T")
    f(HATCH, 6, HATCH, 6, ".")

    a.on_floor(2, 17, PLAYER_START)
    a.on_floor(6, 17, 28)
    a.token_on(14, 14)
    a.on_floor(25, 17, 29)
    a.on_floor(50, 14, 30)
    a.token_on(44, 14)
    for bc in range(41, 53, 2):
        a.put(bc, 13, COIN, 2, 3)
    for r in range(14, 18):
        a.put(56, r, COIN, 2, 2)
    a.token_on(62, 8)
    for r in range(9, 14):
        a.put(59, r, COIN, 2, 2)
    a.on_floor(62, 14, 36)
    a.on_floor(84, 17, 30)
    a.coins(85, 90, 16, dr=3, step=4)
    for r in range(14, 18):
        a.put(92, r, COIN, 2, 2)
    for r in range(10, 14):
        a.put(93, r, COIN, 2, 2)
    return a


def second_half():
    b = Half()
    f = b.fill
    band(b)
    # The landing under the first world's last tower, and the hatch in its
    # roof the player falls through.
    f(1, CEILING - 1, 9, 12, " ")
    f(1, 13, 9, 13, "#")
    f(99 - HATCH, 13, 99 - HATCH, 13, ".")
    # A platform between two pits.
    f(9, 18, 10, 19, ".")
    f(11, 17, 13, 17, "#")
    f(14, 18, 15, 19, ".")
    # A long panel bridge with a rest and a gap.
    f(17, 18, 26, 19, ".")
    f(17, 18, 19, 18, "P")
    f(20, 18, 20, 19, "#")
    f(21, 18, 22, 18, "P")
    f(25, 18, 26, 18, "P")
    # A spring relay over a wall; a token on top.
    f(28, 18, 28, 18, "S")
    f(29, 15, 30, 17, "#")
    f(30, 15, 30, 15, "S")
    f(31, 13, 33, 17, "#")
    # A crawl under a low roof over crumbling floor (the first world's tall
    # hall hangs over its roof).
    f(35, CEILING - 1, 45, 14, " ")
    f(35, 15, 47, 15, "#")
    f(35, CEILING, 35, 14, "#")
    f(46, CEILING, 47, 14, "#")
    f(39, 18, 47, 19, ".")
    f(39, 18, 42, 18, "P")
    f(43, 18, 43, 19, "#")
    f(44, 18, 47, 18, "P")
    # Pillars capped with panels over a wide pit.
    f(50, 18, 58, 19, ".")
    f(51, 17, 52, 17, "P")
    f(51, 18, 52, 19, "#")
    f(55, 16, 56, 16, "P")
    f(55, 17, 56, 19, "#")
    f(58, 17, 58, 17, "P")
    f(58, 18, 58, 19, "#")
    # A spring by a pit: ride it up and leap across onto a ledge too high
    # to jump to; shoot the walker pacing the ledge as the lift comes level.
    f(62, 18, 63, 19, ".")
    f(61, 18, 61, 18, "S")
    f(64, 15, 70, 17, "#")
    # The big climb in three rides (over the first world's low roof), then
    # the high road: a panel over a pocket, a gap with a token and a spring
    # down in it.
    f(61, 6, 80, 9, " ")
    f(62, 6, 79, 6, "#")
    f(62, 7, 79, CEILING, ".")
    f(61, 6, 61, CEILING, "#")
    f(80, 6, 80, CEILING, "#")
    f(70, 15, 70, 15, "S")
    f(71, 12, 72, 17, "#")
    f(72, 12, 72, 12, "S")
    f(73, 9, 75, 17, "#")
    f(76, 13, 76, 13, "P")
    f(76, 18, 76, 18, "S")
    f(77, 13, 79, 17, "#")
    f(80, 18, 80, 18, "S")
    f(81, 13, 83, 17, "#")
    # Down the steps to the goal.
    f(84, 14, 85, 17, "#")
    f(86, 16, 87, 17, "#")
    f(90, 18, 94, 19, ".")
    f(90, 18, 91, 18, "P")

    b.coins(2, 7, 16)
    b.on_floor(7, 18, 30)
    b.coins(17, 26, 17, dr=0)
    b.token_on(33, 13, turned=True)
    b.coins(39, 47, 17, dr=1, step=4)
    b.on_floor(67, 15, 30)
    b.coins(62, 63, 14, dr=3)
    for r in range(12, 15):
        b.put(70, r, COIN, 3, 2)
    for r in range(9, 12):
        b.put(72, r, COIN, 3, 2)
    b.put(80, 17, TOKEN, 3, 0)
    b.on_floor(82, 13, 30)
    return b


def build():
    # The goal rests on the roof of the first world until the turn, then
    # drops onto the ground at the far end of the second.
    return join(first_half(), second_half(), goal=(12, 20))


if __name__ == "__main__":
    s = build()
    check(s, 5, need=(GROUND, PANEL, SPRING, ONE_WAY, COIN, 28, 29, 30, 36))
    print(write(s, 8))

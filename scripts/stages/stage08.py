"""Stage 8: the first block-layout stage (theme 21, scroll mode 1).

The way out lies on the ceiling. The first half teaches the block furniture
one piece at a time: panels that crack under the feet (first over a shallow
trench, then over a real pit), springs that call up a lift, and at the end
of a dead-end corridor the world-turn switch. The second half is painted
upright and reflected into the roof of the first; after the turn it is the
floor, the first half hangs overhead, and the goal waits in a low garage.
"""

from kit_stagesb import *  # noqa: F401,F403


def first_half():
    """Block rows 10..19, columns 0..49; the floor's top is block row 16."""
    p = Picture(10, 0, 10, 50)
    p.floor(0, 49, 16)
    p.set(0, 10, "#", 0, 15)              # the world's left wall
    p.set(7, 16, "P", 9)                   # panels over a shallow trench
    p.set(7, 17, ".", 9)
    p.set(18, 16, "S")                     # spring before a wall too tall to jump
    p.set(19, 13, "#", 21, 15)
    p.set(24, 16, ".", 27, 19)             # a real pit ...
    p.set(24, 16, "P", 27)                 # ... under a crumbling bridge
    p.set(37, 16, "S")                     # spring by a high ledge (detour)
    p.set(38, 12, "#", 40)
    p.set(43, 16, "T")                     # the world-turn switch, under the landing
    p.set(44, 10, "#", 49, 15)             # dead end: only the switch goes on
    return p


def second_half():
    """As it stands after the turn: block rows 10..19, columns 50..99."""
    p = Picture(10, 50, 10, 50)
    p.floor(50, 99, 16)
    p.set(50, 10, "#", 54, 15)             # rock behind the landing place
    p.set(99, 10, "#", 99, 15)             # the world's right wall
    p.set(61, 16, ".", 64, 19)             # pit under a panel bridge
    p.set(61, 16, "P", 64)
    p.set(69, 16, "S")                     # spring by a four-block wall
    p.set(70, 12, "#", 71, 15)
    p.set(74, 16, ".", 80, 19)             # stepping stones that crumble
    p.set(75, 16, "P")
    p.set(78, 16, "P")
    p.set(87, 15, "#")                     # stairs to a raised spring
    p.set(88, 14, "#", 88, 15)
    p.set(89, 14, "S")
    p.set(89, 15, "#")
    p.set(90, 11, "#", 91)                 # the high ledge
    p.set(94, 13, "#", 98)                 # garage roof
    return p


def build():
    first, second = Stage(), Stage()
    first_half().paint(first)
    second_half().paint(second)

    first.put(*cell(2, 16, 0, -1), PLAYER_START)
    for bc in (4, 5, 6):
        first.put(*cell(bc, 16, 2, -3), COIN)
    first.put(*cell(12, 16, 1, -1), 28)       # slow walkers to shoot; they never
    first.put(*cell(31, 16, 1, -1), 28)       # fall, so none rains into the
    first.put(*cell(41, 16, 1, -1), 28)       # turned world
    first.put(*cell(20, 13, 1, -3), TOKEN)    # top of the first spring wall
    for bc in (24, 25, 26, 27):
        first.put(*cell(bc, 15, 2, 0), COIN)  # over the crumbling bridge
    first.put(*cell(39, 12, 1, -3), TOKEN)    # the high ledge by the second spring

    for bc in (56, 57, 58):
        second.put(*cell(bc, 16, 2, -3), COIN)
    second.put(*cell(66, 16, 2, -1), 29)
    second.put(*cell(70, 12, 3, -3), TOKEN)   # top of the four-block wall
    second.put(*cell(73, 16, 2, -1), 30)
    second.put(*cell(76, 14, 5, 0), TOKEN)    # over the gap between the stones
    second.put(*cell(84, 16, 2, -1), 36)
    second.put(*cell(90, 11, 3, -3), TOKEN)   # on the high ledge
    for bc in (94, 95, 96):
        second.put(*cell(bc, 16, 2, -3), COIN)

    # The goal rests on the garage roof before the turn (out of reach, in the
    # rock of the ceiling) and falls onto the garage floor after it.
    return join_halves(first, second, goal=(18, 37))


if __name__ == "__main__":
    s = build()
    check(s, 5, need=(PANEL, SPRING, ONE_WAY))
    print(write(s, 8))

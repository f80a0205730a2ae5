"""Stage 11: the block layout again, harder (theme 21, scroll mode 1).

The same two-sided world as stage 8, now with longer crumbling bridges,
springs that must be ridden past enemies, and no floor switch: the world
turns when the player bumps a turn block hanging over the last pit, so the
jump that reaches it must be made over open air. New foes: the fast
wanderer and the rolling turret. The turret waits behind the spot where the
turned world drops the player, so its bullets (slower than a run) chase a
player who keeps moving; beside the crumbling stepping stones it would leave
no way through.
"""

from kit_stagesb import *  # noqa: F401,F403


def first_half():
    """Block rows 10..19, columns 0..49; the floor's top is block row 16."""
    p = Picture(10, 0, 10, 50)
    p.floor(0, 49, 16)
    p.set(0, 10, "#", 0, 15)
    p.set(6, 16, ".", 11, 19)              # a long crumbling bridge over a pit
    p.set(6, 16, "P", 11)
    p.set(15, 16, "S")                     # spring beside a wall
    p.set(16, 13, "#", 17, 15)
    p.set(18, 13, "P", 21)                 # panels on the wall's far side, high up
    p.set(18, 14, ".", 21, 19)             # ... over a deep pit
    p.set(22, 16, "#", 22, 16)
    p.set(27, 15, "#", 28, 15)             # a step
    p.set(29, 14, "#", 30, 15)
    p.set(31, 16, ".", 36, 19)             # pit with stepping stones
    p.set(32, 16, "P")
    p.set(35, 16, "P")
    p.set(40, 16, ".", 43, 19)             # the last pit, under the turn block
    p.set(44, 10, "#", 49, 15)             # dead end
    return p


def second_half():
    """As it stands after the turn: block rows 10..19, columns 50..99."""
    p = Picture(10, 50, 10, 50)
    p.floor(50, 99, 16)
    p.set(50, 10, "#", 51, 15)
    p.set(99, 10, "#", 99, 15)
    p.set(60, 16, ".", 65, 19)             # wide pit, panel bridge with a gap
    p.set(60, 16, "P", 62)
    p.set(64, 16, "P", 65)
    p.set(69, 16, "S")
    p.set(70, 12, "#", 71, 15)
    p.set(72, 14, "#", 73, 15)
    p.set(76, 16, ".", 83, 19)             # stones again, wider apart
    p.set(78, 16, "P")
    p.set(81, 16, "P")
    p.set(87, 15, "#", 88, 15)
    p.set(89, 16, "S")
    p.set(90, 12, "#", 91, 15)
    p.set(94, 13, "#", 98)                 # garage roof
    return p


def build():
    first, second = Stage(), Stage()
    first_half().paint(first)
    second_half().paint(second)

    first.put(*cell(2, 16, 0, -1), PLAYER_START)
    for bc in (6, 7, 8, 9, 10, 11):
        first.put(*cell(bc, 15, 2, 0), COIN)
    first.put(*cell(14, 16, 1, -1), 28)
    first.put(*cell(20, 13, 1, -3), TOKEN)    # on the high panels: cross them fast
    first.put(*cell(25, 14, 0, 0), 45)        # fast wanderer
    first.put(*cell(29, 14, 1, -3), TOKEN)
    # The turn block hangs over the last pit; a jump from its rim bumps it.
    first.put(*cell(41, 13, 2, 2), 27)

    second.put(*cell(56, 16, 2, -3), COIN)
    second.put(*cell(53, 16, 2, -1), 67)      # rolling turret behind the landing
    second.put(*cell(63, 15, 2, 0), TOKEN)    # over the gap in the bridge
    second.put(*cell(67, 16, 2, -1), 29)
    second.put(*cell(72, 14, 2, -3), TOKEN)
    second.put(*cell(75, 16, 2, -1), 30)
    second.put(*cell(90, 12, 3, -3), TOKEN)
    for bc in (94, 95, 96):
        second.put(*cell(bc, 16, 2, -3), COIN)

    return join_halves(first, second, goal=(18, 37))


if __name__ == "__main__":
    s = build()
    check(s, 5, need=(PANEL, SPRING, 27, 45))
    print(write(s, 11))

"""Building blocks shared by stages 8-15.

Block-layout stages (scroll mode 1) are painted from small text pictures in
which one character is one 6x6-cell block; the turn switch makes the world
stand on its head, so the second half of such a stage is painted upright and
then point-reflected into the map, exactly as the turn will reflect it back.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from stagekit import *  # noqa: E402,F401,F403

BLOCK = 6
BLOCK_ROWS, BLOCK_COLS = ROWS // BLOCK, COLS // BLOCK

# Block picture legend.
BLOCK_CODES = {
    ".": EMPTY,
    "#": GROUND,
    "P": PANEL,
    "B": BREAKABLE,
    "S": SPRING,
    "T": ONE_WAY,  # every code-5 block of a block-layout stage is a turn switch
}

HERE = os.path.dirname(os.path.abspath(__file__))
STAGE_DIR = os.path.join(HERE, "..", "..", "data", "stages")


def paint_blocks(stage, picture, top_block_row=0, left_block_col=0):
    """Paints a picture of block characters; spaces leave blocks untouched."""
    for br, line in enumerate(picture):
        for bc, ch in enumerate(line):
            if ch == " ":
                continue
            code = BLOCK_CODES[ch]
            r0 = (top_block_row + br) * BLOCK
            c0 = (left_block_col + bc) * BLOCK
            stage.fill(c0, r0, c0 + BLOCK - 1, r0 + BLOCK - 1, code)


class Picture:
    """A block picture being drawn: `rows` x `cols` blocks whose top-left is
    block (`top`, `left`) of the stage, all empty to start with."""

    def __init__(self, top, left, rows, cols):
        self.top, self.left = top, left
        self.grid = [["." for _ in range(cols)] for _ in range(rows)]

    def set(self, bc0, br0, ch, bc1=None, br1=None):
        """Sets the inclusive rectangle of stage block columns bc0..bc1 and
        rows br0..br1 (default: one block) to the character `ch`."""
        bc1 = bc0 if bc1 is None else bc1
        br1 = br0 if br1 is None else br1
        for br in range(br0, br1 + 1):
            for bc in range(bc0, bc1 + 1):
                self.grid[br - self.top][bc - self.left] = ch

    def floor(self, bc0, bc1, top_row, ch="#"):
        self.set(bc0, top_row, ch, bc1, self.top + len(self.grid) - 1)

    def paint(self, stage):
        paint_blocks(stage, ["".join(r) for r in self.grid], self.top, self.left)


def cell(block_col, block_row, dc=0, dr=0):
    """Cell (col, row) of a block corner plus an offset in cells."""
    return block_col * BLOCK + dc, block_row * BLOCK + dr


def turned(stage):
    """The point reflection the world turn applies to the map."""
    out = Stage()
    for r in range(ROWS):
        for c in range(COLS):
            out.cells[ROWS - 1 - r][COLS - 1 - c] = stage.cells[r][c]
    return out


def overlay(base, top):
    """Copies every nonzero cell of `top` into `base`; overlaps are a design fault."""
    for r in range(ROWS):
        for c in range(COLS):
            v = top.cells[r][c]
            if v:
                if base.cells[r][c] and base.cells[r][c] != v:
                    raise ValueError(f"both halves paint cell ({c}, {r})")
                base.cells[r][c] = v


def join_halves(first, second, goal):
    """A turn stage: the first half as drawn, the second half point-reflected
    into the ceiling (the turn brings it back upright), rock everywhere right
    of the first half in both worlds, and the goal cell."""
    s = Stage()
    overlay(s, first)
    overlay(s, turned(second))
    for br in range(BLOCK_ROWS):
        for bc in range(50, BLOCK_COLS):
            if not any(s.get(c, r) for r in range(br * 6, br * 6 + 6)
                       for c in range(bc * 6, bc * 6 + 6)):
                paint_blocks(s, ["#"], br, bc)
    s.put(*goal, GOAL)
    return s


def stand(stage, col, floor_row, code):
    """Puts a spawn or pickup code so that it stands on the floor whose top is
    `floor_row` (an enemy spawns 20 px above its cell and settles)."""
    stage.put(col, floor_row - 1, code)


def check(stage, tokens=5, need=()):
    """The rules every stage keeps: one start, one goal, its token count."""
    assert stage.count(PLAYER_START) == 1, "one player start"
    assert stage.count(GOAL) == 1, "one goal or boss"
    assert stage.count(TOKEN) == tokens, f"{stage.count(TOKEN)} tokens, want {tokens}"
    missing = set(need) - stage.codes_used()
    assert not missing, f"codes missing: {sorted(missing)}"


def write(stage, number):
    path = os.path.join(STAGE_DIR, f"moji{number - 1}.txt")
    stage.write(path)
    return path

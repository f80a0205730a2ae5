"""Turn stages 8 and 11, drawn whole.

A turn stage is one map that holds two worlds. The first half is played as
the map stands; the turn switch (or turn block) stands the world on its
head, and from then on the second half is played in the point reflection of
the map. Both halves are therefore drawn the way the player sees them, as
pictures of 20 x 100 blocks (one character is one 6x6-cell block), and the
second one is reflected into the map. A block the first half leaves blank
(a space) is free for the second half; a block neither half draws becomes
rock. Where both halves draw a block they must agree: that is the shaft the
player falls through when the world turns.

Pickups and enemies are put by block and cell offset in the picture's own
orientation; the second half's are reflected with its blocks, so after the
turn they stand where the picture shows them.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from stagekit import *  # noqa: E402,F401,F403

BLOCK = 6
BROWS, BCOLS = ROWS // BLOCK, COLS // BLOCK  # 20 x 100

ART = {
    ".": EMPTY,
    "#": GROUND,
    "P": PANEL,
    "S": SPRING,
    "T": ONE_WAY,  # every code-5 block of a block-layout stage is a turn switch
}
ENEMY_CODES = set(range(27, 48)) | set(range(67, 75)) | {99, 100}

HERE = os.path.dirname(os.path.abspath(__file__))
STAGE_DIR = os.path.join(HERE, "..", "..", "data", "stages")


class Half:
    """One world of a turn stage: a block picture and what stands in it."""

    def __init__(self, art=None):
        if art is None:
            art = "\n".join([" " * BCOLS] * BROWS)
        lines = [l for l in art.strip("\n").split("\n")]
        if len(lines) != BROWS:
            raise ValueError(f"{len(lines)} picture rows, want {BROWS}")
        self.grid = []
        for i, l in enumerate(lines):
            if len(l) > BCOLS:
                raise ValueError(f"picture row {i} has {len(l)} blocks")
            l = l.ljust(BCOLS)
            for ch in l:
                if ch != " " and ch not in ART:
                    raise ValueError(f"unknown block {ch!r} in picture row {i}")
            self.grid.append(list(l))
        self.items = []  # (col, row, code) in this half's own cells

    def block(self, bc, br):
        return self.grid[br][bc]

    def fill(self, bc0, br0, bc1, br1, ch):
        """Blocks bc0..bc1 x br0..br1 (inclusive) become `ch`."""
        if ch != " " and ch not in ART:
            raise ValueError(f"unknown block {ch!r}")
        for br in range(br0, br1 + 1):
            for bc in range(bc0, bc1 + 1):
                self.grid[br][bc] = ch

    def art(self):
        return "\n".join("".join(r) for r in self.grid)

    def put(self, bc, br, code, dc=0, dr=0):
        """An item in block (bc, br) at cell offset (dc, dr) from its corner."""
        self.items.append((bc * BLOCK + dc, br * BLOCK + dr, code))

    def on_floor(self, bc, floor_br, code, dc=1, facing="left"):
        """The start or an enemy standing on the floor whose top block row is
        floor_br. An enemy appears 20 px above its cell: one put in the last
        row above the floor overlaps the floor and turns right as it settles,
        one put a row higher sets off to the left."""
        self.put(bc, floor_br, code, dc, -2 if code != PLAYER_START and facing == "left" else -1)

    def token_on(self, bc, floor_br, dc=1, turned=False):
        """A token resting on a floor. After the turn pickups are drawn two
        cells up and left of their cell, so a turned token sits two cells lower."""
        self.put(bc, floor_br, TOKEN, dc + (2 if turned else 0), -4 + (2 if turned else 0))

    def coins(self, bc0, bc1, br, dr=2, step=3, dc=1):
        """A row of coins through blocks bc0..bc1 of block row br."""
        for c in range(bc0 * BLOCK + dc, bc1 * BLOCK + BLOCK, step):
            self.items.append((c, br * BLOCK + dr, COIN))


def reflect_cell(col, row):
    return COLS - 1 - col, ROWS - 1 - row


def join(first, second, goal):
    """The map of a turn stage: the first half as drawn, the second reflected,
    rock wherever neither draws, and the goal cell (map coordinates)."""
    blocks = [["#"] * BCOLS for _ in range(BROWS)]
    owner = [[""] * BCOLS for _ in range(BROWS)]
    for br in range(BROWS):
        for bc in range(BCOLS):
            a = first.block(bc, br)
            b = second.block(BCOLS - 1 - bc, BROWS - 1 - br)
            if a != " " and b != " " and a != b:
                raise ValueError(f"block ({bc}, {br}): first half draws {a!r}, second {b!r}")
            ch = a if a != " " else b
            if ch != " ":
                blocks[br][bc] = ch
                owner[br][bc] = ("1" if a != " " else "") + ("2" if b != " " else "")
    s = Stage()
    for br in range(BROWS):
        for bc in range(BCOLS):
            code = ART[blocks[br][bc]]
            if code:
                s.fill(bc * BLOCK, br * BLOCK, bc * BLOCK + BLOCK - 1, br * BLOCK + BLOCK - 1, code)
    for half, flip in ((first, False), (second, True)):
        for col, row, code in half.items:
            c, r = reflect_cell(col, row) if flip else (col, row)
            if s.get(c, r):
                what = "another item" if s.get(c, r) in (COIN, TOKEN) or s.get(c, r) >= 18 else "a solid cell"
                raise ValueError(f"item {code} at ({col}, {row}) sits on {what}")
            s.put(c, r, code)
    s.put(*goal, GOAL)
    s.blocks, s.owner = blocks, owner
    return s


def show(s, turned=False):
    """The joined map as block characters (the second world when turned)."""
    rows = []
    for br in range(BROWS):
        line = ""
        for bc in range(BCOLS):
            b = (BCOLS - 1 - bc, BROWS - 1 - br) if turned else (bc, br)
            line += s.blocks[b[1]][b[0]]
        rows.append(line)
    return "\n".join(rows)


def check(stage, tokens=5, need=()):
    """The rules every stage keeps: one start, one goal, its token count."""
    assert stage.count(PLAYER_START) == 1, "one player start"
    assert stage.count(GOAL) == 1, "one goal"
    assert stage.count(TOKEN) == tokens, f"{stage.count(TOKEN)} tokens, want {tokens}"
    missing = set(need) - stage.codes_used()
    assert not missing, f"codes missing: {sorted(missing)}"


def write(stage, number):
    path = os.path.join(STAGE_DIR, f"moji{number - 1}.txt")
    stage.write(path)
    return path

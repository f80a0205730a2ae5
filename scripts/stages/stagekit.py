"""Small kit for writing stage maps as code.

A stage is 120 rows x 600 columns of map codes; the game reads it as text,
one symbol per 8x8 cell, each row ended by a line end. Stage scripts build a
Stage, paint it with the helpers below and call write().

The map size and the code names come from the game's own list of them,
src/core/codes.h, read when this module loads: map_code("coin") is the code
the game calls code::coin, so a code is named in one place for both.
"""

import os
import re

SYMBOLS = "0123456789:abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ[]^_`{|}~!#$%&"

_CODES_H = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src", "core", "codes.h")
_CONSTANT = re.compile(r"^inline constexpr int (\w+) = (\d+);")


def _read_codes(path):
    """The map size and the map codes that the header lists by name."""
    sizes, codes, in_codes = {}, {}, False
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if line == "// begin map codes":
                in_codes = True
            elif line == "// end map codes":
                in_codes = False
            m = _CONSTANT.match(line)
            if not m:
                # A code written any other way would be missed here and named
                # only on the game's side.
                if in_codes and line and not line.startswith("//"):
                    raise RuntimeError(f"unreadable map code line in {path}: {line}")
                continue
            if in_codes:
                codes[m.group(1)] = int(m.group(2))
            elif m.group(1) in ("map_rows", "map_cols"):
                sizes[m.group(1)] = int(m.group(2))
    if not codes or "map_rows" not in sizes or "map_cols" not in sizes:
        raise RuntimeError(f"no map codes or map size in {path}")
    return sizes, codes


_SIZES, _NAMED = _read_codes(_CODES_H)


def map_code(name):
    """The map code the game names `name` (its name in src/core/codes.h)."""
    if name not in _NAMED:
        raise KeyError(f"no map code named {name!r} in {_CODES_H}")
    return _NAMED[name]


ROWS, COLS = _SIZES["map_rows"], _SIZES["map_cols"]

# Codes that stage scripts use by name.
EMPTY, GROUND, PANEL, BREAKABLE, SPRING, ONE_WAY, LIFT_DROPPER = (
    map_code(n) for n in ("empty", "ground", "panel", "breakable", "spring", "one_way", "lift_dropper"))
COIN, EXTRA_LIFE, TOKEN, RAPID_FIRE = (map_code(n) for n in ("coin", "extra_life", "token", "rapid_fire"))
GATE, PLAYER_START, GOAL = (map_code(n) for n in ("gate", "player_start", "goal"))


def symbol(code):
    if not 0 <= code < len(SYMBOLS):
        raise ValueError(f"no symbol for map code {code}")
    return SYMBOLS[code]


def code_of(ch):
    i = SYMBOLS.find(ch)
    return i if i >= 0 else 0


class Stage:
    def __init__(self):
        self.cells = [[0] * COLS for _ in range(ROWS)]

    def inside(self, col, row):
        return 0 <= col < COLS and 0 <= row < ROWS

    def put(self, col, row, code):
        if not self.inside(col, row):
            raise IndexError(f"cell ({col}, {row}) is outside the stage")
        symbol(code)
        self.cells[row][col] = code

    def get(self, col, row):
        return self.cells[row][col] if self.inside(col, row) else 0

    def fill(self, col0, row0, col1, row1, code):
        """Fills the inclusive rectangle col0..col1 x row0..row1."""
        for r in range(min(row0, row1), max(row0, row1) + 1):
            for c in range(min(col0, col1), max(col0, col1) + 1):
                self.put(c, r, code)

    def ground(self, col0, col1, top, bottom=ROWS - 1, code=GROUND):
        """Solid ground from row `top` down to `bottom` over col0..col1."""
        self.fill(col0, top, col1, bottom, code)

    def row_of(self, col0, col1, row, code):
        self.fill(col0, row, col1, row, code)

    def coins(self, c0, c1, row, step=2):
        """A row of coins from c0 to c1."""
        for c in range(c0, c1 + 1, step):
            self.put(c, row, COIN)

    def coin_arc(self, c0, c1, row, height=6, step=2):
        """Coins on a jump-shaped arc from (c0, row) over to (c1, row)."""
        n = max(1, c1 - c0)
        for c in range(c0, c1 + 1, step):
            t = (c - c0) / n
            self.put(c, row - round(4 * height * t * (1 - t)), COIN)

    def count(self, code):
        return sum(r.count(code) for r in self.cells)

    def codes_used(self):
        return {c for r in self.cells for c in r if c}

    def text(self):
        return "".join("".join(SYMBOLS[c] for c in r) + "\n" for r in self.cells)

    def write(self, path):
        with open(path, "w", newline="\n") as f:
            f.write(self.text())

    @staticmethod
    def read(path):
        s = Stage()
        with open(path) as f:
            lines = f.read().split("\n")
        for r in range(min(ROWS, len(lines))):
            for c, ch in enumerate(lines[r][:COLS]):
                s.cells[r][c] = code_of(ch)
        return s

"""Building blocks for stages 4-6: terrain that uses the map's full height.

The first-stage kit (kit_stagesA) lays one floor along the bottom band; these
three stages climb trees, hang in a night sky and wind through a cave, so they
need rock in every shape: ledges that stick out of a trunk, ceilings with
rock hanging from them, shafts, and pits that open all the way to the bottom
of the world so that they read as pits.

Rows grow downwards. `top` is always the first solid row of a floor: the
player stands with its feet on it, its body filling rows top-6 .. top-1.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from kit_stagesA import *  # noqa: F401,F403,E402
from kit_stagesA import Builder  # noqa: E402
from stagekit import ROWS, COLS, GROUND, EMPTY  # noqa: E402

BOTTOM = ROWS - 1


class TallBuilder(Builder):
    """A Builder with helpers for terrain at any height."""

    def walls(self, left_end=2, right_start=COLS - 3):
        """World-edge walls the full height of the map: the high roads reach
        the top rows, so a wall that stopped at row 40 could be jumped."""
        self.s.ground(0, left_end, 0)
        self.s.ground(right_start, COLS - 1, 0)

    def rock(self, c0, r0, c1, r1):
        self.s.fill(c0, r0, c1, r1, GROUND)

    def ledge(self, c0, c1, top, thick=2):
        """A slab of rock (a branch, a shelf) with its walking surface at `top`."""
        self.s.fill(c0, top, c1, top + thick - 1, GROUND)

    def base(self, c0, c1, top):
        """Ground from `top` down to the bottom of the world."""
        self.s.fill(c0, top, c1, BOTTOM, GROUND)

    def pit(self, c0, c1, top=0):
        """An opening from `top` to the bottom of the world."""
        self.s.fill(c0, top, c1, BOTTOM, EMPTY)

    def ceiling(self, c0, c1, bottom, top=0):
        """Rock from `top` down to `bottom` (inclusive): a roof over the way."""
        self.s.fill(c0, top, c1, bottom, GROUND)

    def stalactites(self, c0, c1, bottom, every=7, length=(3, 5, 2, 4)):
        """Short rock teeth hanging under a ceiling whose lowest row is
        `bottom`, two cells wide, `every` columns apart."""
        k = 0
        for c in range(c0, c1 - 1, every):
            n = length[k % len(length)]
            k += 1
            self.s.fill(c, bottom + 1, c + 1, bottom + n, GROUND)

    def trunk(self, c0, c1, top, bottom):
        """A tree-like column of rock."""
        self.s.fill(c0, top, c1, bottom, GROUND)

    def token_count(self):
        from stagekit import TOKEN
        return self.s.count(TOKEN)

    def dropper_on(self, col, top, code):
        """A walker dropper standing on ground whose top row is `top`.

        Its cell is two rows above the ground: its 16-pixel box then rests on
        the ground, and the walkers it lets out land on the ground instead of
        sinking into it (one row above, they would snap into the top row and
        turn on the spot forever)."""
        self.s.put(col, top - 2, code)

    def chimney(self, a, top, ledges, arch=True):
        """A climb between two trunks: ledges `a`..`a`+9 off the left trunk and
        `a`+20..`a`+29 off the right one, ten rows apart, the first ten rows
        above the floor `top` and the last one on the left. The right trunk
        carries a road `ledges`*10+8 rows above the floor whose lip reaches
        back to `a`+24; the road's row is returned. With `arch` the left
        trunk ends eight rows above the floor so the way in passes under it."""
        road = top - 10 * ledges - 8
        self.trunk(a - 4, a - 1, top - 10 * ledges - 6, top - 8 if arch else top - 1)
        self.trunk(a + 30, a + 35, road, BOTTOM)
        self.base(a, a + 29, top)
        for i in range(ledges):
            c0 = a if i % 2 == 0 else a + 20
            self.ledge(c0, c0 + 9, top - 10 * (i + 1))
        return road

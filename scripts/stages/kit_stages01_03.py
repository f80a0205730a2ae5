"""Shapes of the first three stages, on top of kit_stagesA.

The first stages climb and dip over the whole height of the map, so most
shapes here are about levels: terraces that step a hill up or down, a
tunnel cut into a hill's foot, a chasm that goes down to the bottom of the
world so it reads as a pit, and a stair of one-way ledges.

Rows grow downwards; `top` is the first solid row, the player stands on it.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from kit_stagesA import *  # noqa: E402,F401,F403
from kit_stagesA import Builder as _Builder  # noqa: E402


class Builder(_Builder):
    def terraces(self, c0, top0, steps, width, rise, end_top=None):
        """Steps of hill ground, each `width` columns deep and `rise` rows
        higher (negative rise steps down), starting at column c0 at row top0.
        Returns (next column, top of the last step)."""
        c, top = c0, top0
        for _ in range(steps):
            self.ground(c, c + width - 1, top)
            c += width
            top -= rise
        return c, top + rise

    def chasm(self, c0, c1):
        """An open pit from the surface to the bottom of the world."""
        self.clear(c0, 0, c1, ROWS - 1)

    def tunnel(self, c0, c1, floor_top, height):
        """A passage `height` rows tall cut into solid ground above floor_top."""
        self.clear(c0, floor_top - height, c1, floor_top - 1)

    def ledge_stair(self, c0, top, steps, width, rise, shift):
        """One-way ledges, each `rise` rows above the last and `shift`
        columns to the side (negative: to the left). Returns the last
        ledge's (first column, row)."""
        c, row = c0, top
        for _ in range(steps):
            self.one_way(c, c + width - 1, row)
            last = (c, row)
            c += shift
            row -= rise
        return last

    def walker_on(self, col, code, top):
        self.enemy(col, code, top=top)

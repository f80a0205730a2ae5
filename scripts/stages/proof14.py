"""Play plan that proves stage 14: the boss beaten.

Stand near the start facing the boss and fire without pause: the boss drops
to the floor at the end of every fall, into the stream of shots.
Run from the worktree after building: python3 scripts/stages/proof14.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from drive import *  # noqa: E402,F401,F403

plan = [("hold", 0, 5), ("hold", RIGHT, 10), ("shoot", 0, 600)]

if __name__ == "__main__":
    masks = plan_inputs(14, plan, verbose=False)
    print(record(14, masks, "stage14"))

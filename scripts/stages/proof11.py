"""Play plan that proves stage 11: five tokens and the goal.

Run from the worktree after building: python3 scripts/stages/proof11.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from drive import *  # noqa: E402,F401,F403

X = lambda v: (lambda s: s['player_x'] >= v)
S0 = lambda s: s['player_state'] == 0
LANDED = lambda s: s['player_state'] == 0 or s['player_y'] > 800

# First half: the walker before the spring, the spring up to the high panels
# (token 1), the fast wanderer shot from a standing jump, two running jumps
# onto the step, back left for token 2, then the stepping stones.
plan = [
    ("hold", 0, 5),
    ("until", firing(RIGHT), X(560), 300),
    ("until", firing(0), lambda s: s['kills'] >= 1, 200),
    ("until", RIGHT, X(700), 100),
    ("until", RIGHT, lambda s: s['player_state'] == 4, 80),
    ("until", 0, lambda s: s['player_y'] <= 560, 300),
    ("until", RIGHT, X(1160), 200),
    ("until", 0, S0, 30),
    ("until", firing(JUMP), lambda s: s['kills'] >= 2, 40),
    ("until", 0, S0, 40),
    ("hold", RIGHT | JUMP, 19), ("until", RIGHT, S0, 60),
    ("hold", RIGHT | JUMP, 19), ("until", RIGHT, S0, 60),
    ("until", LEFT, lambda s: s['tokens'] >= 2, 60),
    ("until", 0, S0, 30),
    ("hold", RIGHT | JUMP, 10),
    ("until", RIGHT, lambda s: s['player_state'] == 0 or s['player_x'] >= 1540, 60),
    ("until", 0, LANDED, 60),
    ("hold", RIGHT | JUMP, 12),
    ("until", RIGHT, lambda s: s['player_x'] >= 1690 or s['player_state'] == 0, 60),
    ("until", 0, LANDED, 60),
    ("hold", RIGHT | JUMP, 12),
    ("until", RIGHT, lambda s: s['player_x'] >= 1790 or s['player_state'] == 0, 60),
    ("until", 0, LANDED, 60),
]

# The turn: a running jump from the rim of the last pit bumps the turn block.
plan2 = [
    ("until", RIGHT, X(1905), 100),
    ("hold", RIGHT | JUMP, 10),
    ("until", RIGHT, lambda s: s['world_turned'] == 1, 40),
    ("until", 0, S0, 120),
]

# Second half: across the panel bridge, hopping its gap for token 3; the
# spring over the wall onto the step (token 4); over the pacing walker
# straight from the step onto the stones; the second spring onto the tall
# wall (token 5) and down into the garage to the goal.
plan3 = [
    ("until", RIGHT, X(2980), 100),
    ("hold", RIGHT | JUMP, 6),
    ("until", RIGHT, lambda s: s['player_x'] >= 3200 and s['player_state'] == 0, 80),
    ("until", firing(RIGHT), X(3290), 100),
    ("until", RIGHT, lambda s: s['player_state'] == 4, 60),
    ("until", 0, lambda s: s['player_y'] <= 500, 300),
    ("until", RIGHT, X(3465), 100),
    ("until", 0, S0, 60),
    ("until", RIGHT, lambda s: s['tokens'] >= 4, 60),
    ("until", RIGHT, X(3530), 60),
    ("hold", RIGHT | JUMP, 16),
    ("until", RIGHT, lambda s: s['player_x'] >= 3752 or s['player_state'] == 0, 60),
    ("until", 0, LANDED, 60),
    ("hold", RIGHT | JUMP, 14),
    ("until", RIGHT, lambda s: s['player_x'] >= 3896 or s['player_state'] == 0, 60),
    ("until", 0, LANDED, 60),
    ("hold", RIGHT | JUMP, 16),
    ("until", firing(RIGHT), lambda s: s['player_x'] >= 4040 or s['player_state'] == 0, 60),
    ("until", firing(0), LANDED, 60),
    ("until", RIGHT, X(4140), 60),
    ("hold", RIGHT | JUMP, 10),
    ("until", RIGHT, lambda s: s['player_state'] == 4, 80),
    ("until", 0, lambda s: s['player_y'] <= 520, 300),
    ("until", RIGHT, lambda s: s['tokens'] >= 5, 100),
    ("until", RIGHT, lambda s: s['player_state'] == 5, 300),
    ("hold", 0, 320),
]

if __name__ == "__main__":
    masks = plan_inputs(11, plan + plan2 + plan3, verbose="-v" in sys.argv)
    print(record(11, masks, "stage11"))

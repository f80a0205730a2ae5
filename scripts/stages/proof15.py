"""Play plan that proves stage 15: the goal reached (the bonus stage leaves
its tokens free).

Run from the worktree after building: python3 scripts/stages/proof15.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from drive import *  # noqa: E402,F401,F403

X=lambda v: (lambda s: s['player_x']>=v)
S0=lambda s:s['player_state']==0
def hop(x, hold=19, mask=RIGHT):
    return [("until",firing(RIGHT),X(x),3000),("hold",mask|JUMP,hold),("until",mask,S0,80)]
plan=[("hold",0,5)]+hop(1020)+hop(2380)+hop(2660)+[("until",firing(RIGHT),lambda s:s['player_state']==5,3000),("hold",0,320)]


if __name__ == "__main__":
    masks = plan_inputs(15, plan, verbose=False)
    print(record(15, masks, "stage15"))

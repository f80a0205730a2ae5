"""Play plan that proves stage 8: five tokens and the goal.

Run from the worktree after building: python3 scripts/stages/proof08.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from drive import *  # noqa: E402,F401,F403

X=lambda v: (lambda s: s['player_x']>=v)
plan=[("hold",0,5),
 ("until",firing(RIGHT),X(820),400),
 ("until",RIGHT,lambda s:s['player_state']==4,60),
 ("until",0,lambda s:s['player_y']<=570,300),
 ("until",RIGHT,X(1300),300),
]
plan2=[
 ("until",firing(RIGHT),X(1700),300),
 ("until",0,lambda s:True,1),
 ("until",RIGHT,X(1778),60),
 ("until",0,lambda s:s['player_state']==4,80),
 ("until",0,lambda s:s['player_y']<=520,300),
 ("until",RIGHT,X(1900),100),
 ("until",firing(RIGHT),lambda s:s['world_turned']==1,300),
 ("hold",0,60),
]
plan3=[
 ("until",0,lambda s:s['player_state']==0,80),
 ("until",firing(RIGHT),X(3305),400),
 ("until",0,lambda s:s['player_state']==4,80),
 ("until",0,lambda s:s['player_y']<=520,300),
 ("until",RIGHT,X(3470),100),
]
plan4=[("until",firing(0),lambda s:s['player_state']==0,80),("shoot",0,30),("until",RIGHT,X(3515),60),("hold",0,3)]
S0=lambda s:s['player_state']==0
plan5=[("hold",RIGHT|JUMP,12),("hold",RIGHT,10),("until",RIGHT,S0,40),
       ("hold",RIGHT|JUMP,16),("hold",RIGHT,10),("until",RIGHT,S0,40),
       ("hold",RIGHT|JUMP,18),("until",RIGHT,lambda s:s['player_state']==0 or s['player_y']>800,60),
       ("until",firing(RIGHT),X(4110),400),("hold",RIGHT|JUMP,16),("until",RIGHT,S0,60),
       ("hold",RIGHT|JUMP,16),("until",RIGHT,S0,60),("until",RIGHT,X(4275),40),
       ("until",0,lambda s:s['player_state']==4,80),("until",0,lambda s:s['player_y']<=478,300),
       ("until",RIGHT,X(4440),100),("until",0,S0,100),("until",RIGHT,lambda s:s['player_state']==5,200),("hold",0,320)]


if __name__ == "__main__":
    masks = plan_inputs(8, plan + plan2 + plan3 + plan4 + plan5, verbose=False)
    print(record(8, masks, "stage08"))
